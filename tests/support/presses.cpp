/*
 * Presses a button while pairs of file calls fail, and checks that what the user is told agrees
 * with what is then found. A first press with a working disk gives the state to reach; each later
 * round starts from the same saved folder with a new window. The failing disk lives only around
 * the press, so filling the window and reading the state use the plain one. toldBy turns the
 * messages into the verdict that chooses which checks a round makes.
 */
#include "support/presses.h"

#include "support/failing_disk.h"

#include <QScopeGuard>

namespace korvale {

Told toldBy(const Texts& messages)
{
    const QString all = messages.join('\n');
    // Doubt is looked for first, so it wins when both texts are present; no message at all counts
    // as Recorded.
    if (all.contains("Impossible de savoir"))
        return Told::Undecided;
    return all.contains("L'opération n'a pas abouti") ? Told::NotRecorded : Told::Recorded;
}

SavedFolder::SavedFolder(dbf::Path folder) : folder_(std::move(folder))
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
        if (entry.is_regular_file())
            files_[entry] = contentOf(entry);
}

void SavedFolder::restore() const
{
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        std::filesystem::remove_all(entry);
    for (const auto& [path, bytes] : files_) {
        std::filesystem::create_directories(path.parent_path());
        setContent(path, bytes);
    }
}

namespace {

/// What a list says of a row that it could not read as it painted it.
const QString listNotPainted = "La lecture de la liste n'a pas abouti.";

/// Presses the button, answering its question should it ask it, and gives the messages but the question.
Texts pressed(Driver& w, const Press& press)
{
    if (!press.question.isEmpty())
        w.answer(true);
    w.press(press.button);
    Texts messages = w.messages();
    // When the question did not come, as after an early failure, the answer prepared above is
    // still unused and must not serve a later one.
    if (!messages.removeOne(press.question))
        w.forgetAnswers();
    return messages;
}

bool usable(const Hands& w, const QString& button)
{
    return w.isOpen() && w.isShown(button) && w.isEnabled(button);
}

} // namespace

Outcomes pressWithTwoFailingCalls(const dbf::Path& folder, const Press& press, const std::function<Texts()>& state)
{
    const SavedFolder start(folder);
    Outcomes outcomes;
    {
        Books running(folder);
        Driver w(press.addWindows, press.window, running);
        press.fill(w);
        const Texts before = state();
        EXPECT_EQ(pressed(w, press), Texts());
        outcomes.after = state();
        // Without a change, a recorded press could not be told from one that left things alone.
        EXPECT_NE(outcomes.after, before);
    }
    const Texts& after = outcomes.after;
    std::set<Told> kinds;
    const auto restore = qScopeGuard([&] { start.restore(); });
    // A press of 12 file calls runs rounds 0 to 12: round 12 reaches no failing call, so
    // hasFailed() is false and the loop ends after checking it as a plain press.
    for (int call = 0, failed = true; failed; ++call) {
        SCOPED_TRACE(testing::Message() << "call " << call);
        start.restore();
        Books running(folder);
        Driver w(press.addWindows, press.window, running);
        press.fill(w);
        const Texts before = state();
        Texts messages;
        {
            const FailingDisk disk(folder, call, FailingDisk::Fault::TwoCalls);
            messages = pressed(w, press);
            failed = disk.hasFailed();
        }
        const std::string said = messages.join('\n').toStdString();
        const Told told = toldBy(messages);
        kinds.insert(told);
        EXPECT_THAT(said, testing::Not(testing::AnyOf(testing::HasSubstr(".new"), testing::HasSubstr(".undo"))));
        const Texts found = state();
        if (told == Told::Recorded) {
            EXPECT_EQ(found, after);
            EXPECT_FALSE(usable(w, press.button)) << said;
            // A list painted afterwards may say alone that it could not be read: it says nothing of the document.
            Texts aboutTheDocument = messages;
            aboutTheDocument.removeIf([](const QString& told) { return told.contains(listNotPainted); });
            if (!aboutTheDocument.isEmpty()) {
                // "la facture N° 1" gives "La facture N° 1 est enregistr": the text stops before
                // the ending, which changes with the gender.
                QString recorded = press.document + " est enregistr";
                recorded[0] = recorded[0].toUpper();
                EXPECT_THAT(said, testing::HasSubstr(recorded.toStdString()));
                outcomes.failedAfterCommit += messages;
            }
            continue;
        }
        if (told == Told::NotRecorded)
            EXPECT_EQ(found, before) << said;
        else
            EXPECT_THAT(said, testing::HasSubstr(press.document.toStdString()));
        EXPECT_THAT((std::vector{before, after}), testing::Contains(found)) << said;
        if (testing::Test::HasFailure())
            return outcomes;

        EXPECT_TRUE(usable(w, press.button));
        // The failing disk is gone, so this press must succeed, unless the window is in doubt:
        // then it must say so again and change nothing.
        const Told again = toldBy(pressed(w, press));
        EXPECT_EQ(again, told == Told::Undecided ? Told::Undecided : Told::Recorded);
        EXPECT_EQ(state(), told == Told::Undecided ? found : after);
    }
    EXPECT_EQ(kinds, (std::set{Told::Recorded, Told::NotRecorded, Told::Undecided}));
    return outcomes;
}

} // namespace korvale
