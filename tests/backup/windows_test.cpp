/*
 * Drives the two backup windows as a user would, by keys, clicks and queued answers, and checks
 * the messages, the files and the progress strip. The copy itself is finished when the press on a
 * drive returns; the strip then runs on a timer, and the closing message comes only after it.
 * Refusals and failures must therefore show no strip. Two replacement disks, each in force while
 * its object lives, make a write fail or limit the room on the drive. An answer has to be queued
 * before the press, as the question is asked within it.
 */
#include "backup/saved_shop.h"
#include "backup/windows/windows.h"
#include "support/driver.h"

#include <QElapsedTimer>
#include <QTest>

namespace korvale::backup {
namespace {

// The messages are compared character by character, so the padding and the spelling belong to
// them.
const QString backupDone = "               Sauvegarde términée avec succés           ";
const QString restoreQuestion =
    "Attention : la récuperation de la base de données écrasera la base actuelle. Voulez-vous continuer  ?";

/// The real disk, which notes the pointer at every write and makes the writes of one file fail.
class WatchedDisk : public dbf::Disk {
public:
    explicit WatchedDisk(std::string failing) : failing_(std::move(failing)) { dbf::useDisk(this); }
    // Gives the real disk back, so the object must go out of scope before files are checked
    // undisturbed.
    ~WatchedDisk() override { dbf::useDisk(nullptr); }

    void write(const dbf::File& file, std::int64_t offset, std::string_view bytes) override
    {
        const QCursor* pointer = QGuiApplication::overrideCursor();
        // Noted before the failure is thrown, so the failing write is counted too. Without an
        // override cursor the pointer is null and the write counts as not busy.
        busy.push_back(pointer && pointer->shape() == Qt::WaitCursor);
        if (file.path().filename() == failing_)
            throw dbf::Error(file.path(), "disque plein");
        Disk::write(file, offset, bytes);
    }

    std::vector<bool> busy; ///< at each write
private:
    std::string failing_;
};

/// The real disk, where the drive D has only this much room left, in allocation units of this size.
class CrampedDisk : public dbf::Disk {
public:
    CrampedDisk(dbf::Path drive, Room room) : drive_(std::move(drive)), room_(room) { dbf::useDisk(this); }
    ~CrampedDisk() override { dbf::useDisk(nullptr); }

    Room room(const dbf::Path& folder) override
    {
        // Paths are compared by their beginning, so the limit holds for the backup folder in the
        // drive as well as for the drive itself.
        return folder.native().starts_with(drive_.native()) ? room_ : Disk::room(folder);
    }

private:
    dbf::Path drive_;
    Room room_;
};

class BackupWindows : public SavedShop {
protected:
    // Drive D has a caption of its own, the other letters share one.
    static QString question(const QString& letter)
    {
        return (letter == "D" ? "Chemin de sauvgarde" : "Information!!!!!!") +
               (":   La sauvegarde sera éffectuée dans  " + letter) +
               ":\\DONNEESVELMAR. Voulez-vous conffirmer la sauvegarde?";
    }

    // Returns what was said since the messages were last asked for, which without a failure is the
    // question alone, as the strip is still running.
    static Texts pressDrive(Driver& w, const QString& letter, bool answer = true)
    {
        w.answer(answer);
        w.press(letter + ":\\");
        return w.messages();
    }

    // Waits at most ten seconds for the strip to go, then collects what its end has said.
    static Texts afterStrip(Driver& w)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isShown("strip"); }, 10'000));
        return w.messages();
    }
};

// Each pair of Enters first opens the drives and then chooses D, with no mouse needed.
TEST_F(BackupWindows, SavesAndRestoresByKeyboard)
{
    Driver w(addWindows, "sauv", books);
    w.snapshot();
    const Files before = live(nineteen);
    QElapsedTimer clock;
    clock.start();
    w.answer(true);
    w.type("\n\n");
    EXPECT_EQ(w.messages(), Texts({question("D")}));
    // The files are already complete while the strip has yet to run.
    EXPECT_EQ(filesIn(saved), before);

    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isShown("segment9"); }));
    // The segments light up one after the other: the ninth is there, the first has stayed and the
    // sixteenth is still to come.
    EXPECT_TRUE(w.isShown("segment1") && !w.isShown("segment16"));
    w.snapshot("-strip");
    // A drive pressed while the strip runs is ignored: neither a question nor a warning about E is
    // among the messages below.
    w.press("E:\\");
    EXPECT_EQ(afterStrip(w), Texts({"Information: " + backupDone}));
    EXPECT_GE(clock.elapsed(), 1600);

    trade();
    w.key(Qt::Key_Left);
    w.key(Qt::Key_Left);
    w.answer(true);
    w.type("\n\n");
    // As with the backup, the tables are back before the strip has got far.
    EXPECT_EQ(live(nineteen), before);
    EXPECT_FALSE(w.isShown("segment9"));
    w.snapshot("-restore");
    EXPECT_EQ(afterStrip(w),
              Texts({restoreQuestion, "Information:                Récuperation términée avec succés           "}));
}

TEST_F(BackupWindows, TheBackgroundHidesTheDrivesAndThePanelDoesNot)
{
    Driver w(addWindows, "sauv", books);
    const auto shown = [&] { return std::pair(w.isShown("backupDrives"), w.isShown("restoreDrives")); };
    const auto pointAt = [&](QPoint at) { QTest::mouseMove(w.window()->windowHandle(), at); };
    EXPECT_EQ(shown(), std::pair(false, false));
    w.press("SAUVEGARDE");
    EXPECT_EQ(shown(), std::pair(true, false));
    w.press("RECUPERATION");
    pointAt({16, w.window()->height() / 2});
    EXPECT_EQ(shown(), std::pair(false, true));
    // Ten pixels further left lies the background instead of the panel. The drives go, but the
    // focus stays on the button that opened them.
    pointAt({6, w.window()->height() / 2});
    EXPECT_EQ(shown(), std::pair(false, false));
    EXPECT_EQ(w.focus(), "RECUPERATION");
}

TEST_F(BackupWindows, NeitherARefusalNorAFailureStartsTheStrip)
{
    const dbf::Path drives = folder.path() / "drives";
    create_directory(drives / "F");
    // A plain file stands where the folder of the backup should be, so F is reported like the
    // drives that are not there at all.
    setContent(drives / "F/DONNEESVELMAR", "a file");
    Driver w(addWindows, "sauv", books);
    w.press("SAUVEGARDE");
    EXPECT_EQ(pressDrive(w, "D", false), Texts({question("D")}));
    for (const QString letter : {"E", "F", "H", "I", "J"})
        EXPECT_EQ(pressDrive(w, letter), Texts({question(letter), "Avertissement:               Lecteur " + letter +
                                                                      ":\\ non trouvé!!!!!!                 "}));
    EXPECT_FALSE(exists(drives / "E"));

    w.press("RECUPERATION");
    // Three cases in a row: no backup folder, an empty one with the question declined, and an
    // empty one with the question accepted. The last names the first table of the list, as that is
    // where the check stops.
    EXPECT_EQ(pressDrive(w, "D"),
              Texts({restoreQuestion, "Avertissement:           Bases données introuvables!!!!!!!!!!         "}));
    ASSERT_TRUE(create_directory(saved));
    EXPECT_EQ(pressDrive(w, "D", false), Texts({restoreQuestion}));
    EXPECT_THAT(pressDrive(w, "D").last().toStdString(),
                testing::HasSubstr("La table cat du dossier " + saved.string() + " : absente de la sauvegarde"));
    EXPECT_FALSE(w.isShown("strip"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(BackupWindows, ACopyRunsUnderTheBusyPointerAndAFailureNamesItsFile)
{
    Driver w(addWindows, "sauv", books);
    w.press("SAUVEGARDE");
    {
        // The fault hits the new file of the sixteenth table in the list, under the name it has
        // before the backup is complete.
        const WatchedDisk disk("nom.dbf.nouveau");
        const Texts said = pressDrive(w, "D");
        ASSERT_EQ(said.size(), 2u);
        EXPECT_THAT(said[1].toStdString(),
                    testing::HasSubstr("La table nom du dossier " + saved.string() + " : disque plein"));
        EXPECT_THAT(said[1].toStdString(), testing::Not(testing::HasSubstr("nouveau")));
        // With at least one write for each table up to the failing one, sixteen is the least to
        // expect; none of them may run without the busy pointer.
        EXPECT_GE(disk.busy.size(), 16u);
        EXPECT_EQ(std::ranges::count(disk.busy, false), 0);
    }
    EXPECT_FALSE(w.isShown("strip"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The new files written before the failure have been taken away again.
    EXPECT_EQ(filesIn(saved), Files());
    // Longer than the 1600 ms a strip lasts, so a message from a strip started by mistake would
    // have come by now.
    QTest::qWait(1800);
    EXPECT_EQ(w.messages(), Texts());
}

TEST_F(BackupWindows, ADriveMustHoldTheNewBackupBesideTheOld)
{
    Driver w(addWindows, "sauv", books);
    w.press("SAUVEGARDE");
    const auto backUpWith = [&](std::int64_t free, std::int64_t unit) {
        const CrampedDisk disk(folder.path() / "drives/D", {free, unit});
        return pressDrive(w, "D");
    };
    const QString notEnough = "Avertissement: Le lecteur D:\\ n'a pas assez de place : la sauvegarde ";
    // Each of the nineteen small tables takes one allocation unit of the drive: sticks of 64 Go and more use 128 Ko.
    const struct {
        std::int64_t unit;
        // The need is rounded up and the room down, so the two figures differ even when one byte
        // is lacking. 19 x 32 Ko is 608 Ko against 607; 19 x 128 Ko is 2432 Ko, or 2,375 Mo, shown
        // as 2,4 against 2,3.
        QString figures;
    } drives[] = {{32 * 1024, "demande 608 Ko d'espace libre et il n'en reste que 607 Ko."},
                  {128 * 1024, "demande 2,4 Mo d'espace libre et il n'en reste que 2,3 Mo."}};
    for (const auto& [unit, figures] : drives) {
        const std::int64_t needed = 19 * unit;
        EXPECT_EQ(backUpWith(needed - 1, unit), Texts({question("D"), notEnough + figures}));
        EXPECT_EQ(filesIn(saved), Files());
        EXPECT_FALSE(w.isShown("strip"));
    }
    constexpr std::int64_t unit = 128 * 1024;
    constexpr std::int64_t needed = 19 * unit;
    // Exactly the room needed is enough.
    backUpWith(needed, unit);
    EXPECT_EQ(afterStrip(w), Texts({"Information: " + backupDone}));
    const Files first = live(nineteen);
    EXPECT_EQ(filesIn(saved), first);

    trade();
    const QString notTwo = "Avertissement: Le lecteur D:\\ n'a pas la place de deux sauvegardes : la nouvelle ";
    const QString oldStays = " L'ancienne sauvegarde reste en place jusqu'à ce que la nouvelle soit complète.";
    // The space taken by the old backup is not counted as free, because the old files stay until
    // the new ones are complete. The message says so, and the old files are still there
    // afterwards.
    EXPECT_EQ(backUpWith(needed - 1, unit), Texts({question("D"), notTwo + drives[1].figures + oldStays}));
    EXPECT_EQ(filesIn(saved), first);
    backUpWith(needed, unit);
    EXPECT_EQ(afterStrip(w), Texts({"Information: " + backupDone}));
    EXPECT_EQ(filesIn(saved), live(nineteen));
}

TEST_F(BackupWindows, ClosingDuringTheStripLeavesTheBackupAndSaysNoMore)
{
    Driver w(addWindows, "sauvquit", books);
    w.snapshot();
    pressDrive(w, "D");
    w.press("ANNULER");
    EXPECT_FALSE(w.isOpen());
    // The timer of the strip must end with its window, otherwise its closing message would appear
    // within this wait.
    QTest::qWait(1800);
    EXPECT_EQ(w.messages(), Texts());
    // This window saves the shorter list, without the two extra tables.
    EXPECT_EQ(filesIn(saved), live(seventeen));
}

TEST_F(BackupWindows, TheQuitQuestionEndsTheWindowOrTheProgram)
{
    BaseWindow menu("menu");
    menu.show();
    // The refusal comes first: once the answer is yes, the menu is closed too and could not serve
    // for another round.
    for (const bool quit : {false, true}) {
        Driver w(addWindows, "sauvquit", books);
        pressDrive(w, "D");
        // Queued only now, as it is meant for the question after the strip and not for the one
        // that `pressDrive()` has already answered.
        w.answer(quit);
        EXPECT_EQ(afterStrip(w),
                  Texts({"Fermeture: " + backupDone, "Fermeture: VOULEZ VOUS VRAIMENT QUITTER L'APPLICATION  ?"}));
        EXPECT_FALSE(w.isOpen());
        EXPECT_EQ(menu.isVisible(), !quit);
    }
}

} // namespace
} // namespace korvale::backup
