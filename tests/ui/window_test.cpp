#include "support/driver.h"
#include "ui/fields.h"

#include <QTest>

namespace korvale {
namespace {

/// Each field enables the next; an amount above 100 is refused, and one of 13, 14 or 15 meets a failure.
class Sample : public BaseWindow {
public:
    explicit Sample(Texts& log) : BaseWindow("ESSAI")
    {
        auto* name = new TextField("name", 5);
        auto* box = new Picker("box", box::both);
        auto* amount = new MoneyField("amount", 3);
        auto* list = new List<Whole>("list", {{"N", [](Whole n) { return n; }}});
        auto* save = addButton("SAVE", Role::Confirm, [&] { log << "save"; });
        addButton("ANNULER", Role::Cancel, [&] { log << "cancel"; });
        setBody(down({form({{"NOM", name}, {"CAISSE", box}, {"MONTANT", amount}}), list}));
        disable(box, amount, save);
        name->onLeave([=, &log] {
            log << "name";
            enable(box);
        });
        box->onLeave([=, &log] {
            log << "box";
            enable(amount);
        });
        amount->onLeave([=, &log] {
            log << "amount";
            if (amount->value() == 13_dh)
                throw dbf::Error("san.dbf", "écriture impossible");
            if (amount->value() == 14_dh)
                throw std::bad_alloc();
            if (amount->value() == 15_dh)
                throw std::out_of_range("vector");
            if (amount->value() > 100_dh)
                return refuse("Attention", "<b>trop</b>");
            if (amount->value() == 7_dh)
                list->fill(std::vector<Whole>{4, 5});
            enableIf(!amount->isZero(), save);
        });
        list->onPick([&](Whole n) { log << "pick " + digits(n); });
    }
};

class Kit : public testing::Test {
protected:
    Texts log;
    Driver w{std::make_unique<Sample>(log)};
};

TEST_F(Kit, LeavingRunsTheRuleOnceAndThenChoosesTheNextControl)
{
    w.type("ali\t");
    EXPECT_EQ(w.focus(), "box");
    w.choose("box", "CAISSE");
    EXPECT_EQ(log, Texts({"name"}));
    w.type("\n\n");
    EXPECT_EQ(w.focus(), "amount") << "Enter never lands on a button that discards";
    w.type("12,5");
    w.press("SAVE");
    EXPECT_EQ(log, Texts({"name", "box", "amount", "amount", "save"}));
    EXPECT_EQ(w.text("amount"), "12.50");

    w.click("name");
    w.type("b");
    EXPECT_EQ(w.text("name"), "b") << "entering a field selects its text";
    log.clear();
    QTest::mouseClick(w.window()->findChild<QLabel*>(), Qt::LeftButton);
    EXPECT_EQ(log, Texts({"name"}));
}

TEST_F(Kit, MessagesAndOtherWindowsAreNotLeaving)
{
    tell("a", "b");
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    w.window()->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(w.messages(), Texts({"a: b"}));
    EXPECT_EQ(log, Texts());
    EXPECT_EQ(w.focus(), "name");
}

TEST_F(Kit, ARefusalKeepsTheFocusButNeverTraps)
{
    w.type("\n\n50\n");
    w.enter("amount", "101");
    EXPECT_EQ(w.focus(), "amount");
    w.click("SAVE");
    w.press("ANNULER");
    EXPECT_EQ(log.mid(3), Texts({"amount", "amount", "amount", "cancel"}));
    w.click("amount");
    w.click("name");
    EXPECT_EQ(w.focus(), "name");
    w.click("amount");
    w.key(Qt::Key_Backtab);
    EXPECT_EQ(w.focus(), "box");
    w.click("amount");
    w.press("RETOUR");
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(w.messages(), Texts(6, "Attention: <b>trop</b>"));
}

TEST_F(Kit, AFailureIsToldAndKeepsWhatWasTyped)
{
    const std::pair<QString, QString> failures[] = {{"13", "Fichier san.dbf : écriture impossible."},
                                                    {"14", "Mémoire insuffisante."},
                                                    {"15", "Erreur inattendue : vector"}};
    w.type("\n\n");
    for (const auto& [amount, told] : failures) {
        w.enter("amount", amount);
        EXPECT_EQ(w.messages(), Texts({"Erreur: L'opération n'a pas abouti.\n\n" + told}));
        EXPECT_EQ(w.focus(), "amount");
        EXPECT_EQ(w.text("amount"), amount + ".00");
    }
}

TEST_F(Kit, TheFooterGoesWithItsLastButton)
{
    QWidget* footer = w.find("RETOUR")->parentWidget();
    for (const char* button : {"SAVE", "ANNULER", "RETOUR"})
        w.find(button)->hide();
    EXPECT_FALSE(footer->isVisible());
    w.find("ANNULER")->show();
    EXPECT_TRUE(footer->isVisible());
}

TEST(Layout, FormsStackedInOneColumnLineTheirControlsUp)
{
    QWidget window;
    auto* shortCaption = new TextField("a", 5);
    auto* longCaption = new TextField("b", 5);
    auto* beside = new TextField("c", 5);
    window.setLayout(across({down({group("Un", form({{"N°", shortCaption}})),
                                   group("Deux", form({{"N° DE NOUVEAU CHEQUE", longCaption}}))}),
                             group("Trois", form({{"N°", beside}}))}));
    window.show();
    alignStackedForms(&window);
    // How far a field stands from the left edge of its group.
    const auto indent = [](QWidget* field) {
        return field->mapTo(field->window(), QPoint()).x() -
               field->parentWidget()->mapTo(field->window(), QPoint()).x();
    };
    EXPECT_EQ(shortCaption->mapTo(&window, QPoint()).x(), longCaption->mapTo(&window, QPoint()).x());
    EXPECT_LT(indent(beside), indent(shortCaption)) << "a form in another column keeps its own captions' width";
}

TEST_F(Kit, EnterPicksARowEscDoesNothingAndAltRCloses)
{
    w.type("\n\n7\n");
    w.key(Qt::Key_Down);
    w.type("\n");
    w.pick("list", "4");
    EXPECT_EQ(log.mid(3), Texts({"pick 5", "pick 4"}));
    w.key(Qt::Key_Escape);
    w.window()->close();
    EXPECT_TRUE(w.isOpen());
    w.key(Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isOpen(); }));
}

TEST_F(Kit, FieldsTakeOnlyWhatCanBeStored)
{
    w.type("éΩ€abcd\n\n-12345.678");
    EXPECT_EQ(w.texts({"name", "amount"}), Texts({"é€abc", "123.67"}));
}

TEST(Dates, FollowTheRegionalOrderWithAFourDigitYear)
{
    struct Case {
        const char* locale;
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{"C", "05032026", "05/03/2026"},
                          {"fr_MA", "5/3/2026", "05/03/2026"},
                          {"en_US", "03052026", "03/05/2026"},
                          {"de_DE", "5/3/2026", "05.03.2026"},
                          {"sv_SE", "20260305", "2026-03-05"},
                          {"C", "05/03/26", ""},
                          {"C", "30022026", ""}}) {
        SCOPED_TRACE(c.typed);
        QLocale::setDefault(QLocale(c.locale));
        struct Dated : BaseWindow {
            DateField* date = new DateField("date");
            Dated() : BaseWindow("") { setBody(date); }
        };
        Driver w(std::make_unique<Dated>());
        w.type(c.typed + QString('\n'));
        const bool valid = *c.shown;
        EXPECT_EQ(static_cast<Dated*>(w.window())->date->value(), valid ? QDate(2026, 3, 5) : QDate());
        EXPECT_EQ(w.messages().size(), valid ? 0 : 1);
        if (valid) {
            EXPECT_EQ(w.text("date"), c.shown);
        }
    }
}

} // namespace
} // namespace korvale
