#include "support/driver.h"
#include "ui/fields.h"

#include <QTabBar>
#include <QTabWidget>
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
        auto* save = addButton("&SAVE", Role::Confirm, [&] { log << "save"; });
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
            if (amount->value() == 8_dh)
                list->fill(std::vector<Whole>{1, 2, 3});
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
    w.type("12,5\n");
    w.press("SAVE");
    EXPECT_EQ(log, Texts({"name", "box", "amount", "amount", "save"}));
    EXPECT_EQ(w.text("amount"), "12.50");

    w.click("name");
    w.type("b");
    EXPECT_EQ(w.text("name"), "b") << "entering a field selects its text";
}

TEST_F(Kit, AClickOnWhatCannotTakeTheFocusLeavesItWhereItIs)
{
    w.type("ali");
    for (const char* nothing : {"SAVE", "amount"}) {
        w.click(nothing);
        EXPECT_EQ(w.focus(), "name") << nothing << " is disabled";
    }
    QTest::mouseClick(w.window()->findChild<QLabel*>(), Qt::LeftButton);
    QTest::mouseClick(w.find("RETOUR")->parentWidget(), Qt::LeftButton, {}, {4, 4});
    EXPECT_EQ(w.focus(), "name");
    EXPECT_EQ(log, Texts()) << "nor is any of these leaving";
    w.type("\t");
    EXPECT_EQ(w.focus(), "box");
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
    EXPECT_EQ(log.mid(3), Texts({"amount", "amount", "cancel"})) << "ANNULER runs no rule";
    EXPECT_EQ(w.text("amount"), "50.00") << "and puts back what the rule last accepted";
    w.click("amount");
    w.click("name");
    EXPECT_EQ(w.focus(), "name");
    w.click("amount");
    w.key(Qt::Key_Backtab);
    EXPECT_EQ(w.focus(), "box");
    w.click("amount");
    w.press("RETOUR");
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(w.messages(), Texts(2, "Attention: <b>trop</b>"));
}

TEST_F(Kit, AButtonThatGoesOnFirstRunsTheRulesThatHaveNotAcceptedTheirFields)
{
    w.type("\n\n50\n");
    // Refused, then left by a click on the list below: the amount still holds what its rule refused.
    w.enter("amount", "101");
    w.click("list");
    EXPECT_EQ(w.messages(), Texts(2, "Attention: <b>trop</b>"));
    w.click("SAVE");
    EXPECT_EQ(w.messages(), Texts({"Attention: <b>trop</b>"}));
    EXPECT_EQ(w.focus(), "amount");
    // Typed and never left: Alt+S presses SAVE without leaving the amount.
    w.key(Qt::Key_A, Qt::ControlModifier);
    w.type("60");
    w.key(Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.endsWith("save"); }));
    EXPECT_EQ(log.mid(3), Texts({"amount", "amount", "amount", "amount", "save"}));
    EXPECT_EQ(w.text("amount"), "60.00");
    w.click("amount");
    w.type("102");
    w.key(Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.size() > 8; }));
    QTest::qWait(100);
    EXPECT_EQ(log.mid(8), Texts({"amount"})) << "no save after a refusal";
    EXPECT_EQ(w.messages(), Texts({"Attention: <b>trop</b>"}));
}

TEST_F(Kit, EnterOnAListActsOnlyOnALitRow)
{
    w.type("\n\n8\n");
    auto* list = qobject_cast<QTableView*>(w.find("list"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, {10, list->viewport()->height() - 4});
    EXPECT_EQ(w.focus(), "list");
    w.type("\n");
    EXPECT_EQ(log.mid(3), Texts()) << "a click below the rows lights none";
    w.key(Qt::Key_Down);
    w.type("\n");
    EXPECT_EQ(log.mid(3), Texts({"pick 2"})) << "the arrows light one";
}

TEST_F(Kit, AFailureIsToldAndKeepsWhatWasTyped)
{
    const std::pair<QString, QString> failures[] = {{"13", "La table san : écriture impossible."},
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

TEST_F(Kit, ADoubleClickActsOnlyOnTheRecordPressedOn)
{
    w.type("\n\n8\n");
    w.click("amount");
    w.type("7");
    // The first press leaves the amount, whose rule lists 4 and 5 in place of 1, 2 and 3.
    w.doubleClick("list", 1);
    EXPECT_EQ(log.mid(3), Texts({"amount"})) << "5 took the place of 2";
    w.type("\n");
    EXPECT_EQ(log.mid(4), Texts()) << "nor does Enter take the row that the second press lit";
    w.doubleClick("list", 1);
    EXPECT_EQ(log.mid(4), Texts({"pick 5"}));

    // A rule that puts the same records back leaves the pick alone.
    w.click("amount");
    w.type("7");
    w.doubleClick("list", 0);
    EXPECT_EQ(log.mid(5), Texts({"amount", "pick 4"}));
}

/// Operators and lots above a quantity, as in every entry of a line, on the first of two pages.
class Lines : public BaseWindow {
public:
    explicit Lines(Texts& log) : BaseWindow("LIGNES")
    {
        auto* lots = new List<Whole>("lots", {{"LOT", [](Whole n) { return n; }}});
        auto* quantity = new WholeField("quantity");
        auto* ready = new Button("PRET", [&] { log << "ready"; });
        auto* operators = new FamilyBar([=, &log](const QString& family) {
            log << family;
            quantity->clear();
            startAt(quantity);
        });
        addButton("NOUVEAU", Role::Start, [&] { log << "new"; });
        addButton("ANNULER", Role::Cancel, [&] { log << "cancel"; });
        auto* pages = new QTabWidget;
        pages->addTab(panel(down({operators, lots, quantity, ready})), "Page1");
        pages->addTab(panel(down({label("Facture"), slack})), "Page2");
        setBody(pages);
        lots->fill(std::vector<Whole>{1, 2});
        lots->onPick([=, &log](Whole lot) {
            log << "lot " + digits(lot);
            quantity->clear();
            startAt(quantity);
        });
        quantity->onLeave([=, &log] {
            log << "quantity";
            if (quantity->value() > 5)
                return refuse("ATTENTION", "QUANTITE NON VALIDE..............");
            // As the rate of a line asks about a deficit, without a refusal of its own.
            if (quantity->value() == 4 && !ask("ATTENTION", "DEFICIT ?"))
                focusOn(quantity);
        });
    }
};

TEST(Refusals, AreSaidOnceAndStartingOverNeverRepeatsThem)
{
    Texts log;
    Driver w(std::make_unique<Lines>(log));
    w.pick("lots", "1");
    w.type("9\n");
    EXPECT_EQ(w.messages(), Texts({"ATTENTION: QUANTITE NON VALIDE.............."}));
    for (const char* button : {"NOUVEAU", "ANNULER"}) {
        w.click("quantity");
        w.type("9");
        w.press(button);
        EXPECT_EQ(w.text("quantity"), "0") << button << " puts back what the rule accepted";
    }
    for (const auto pressOperator : {+[](Hands& w) { w.click("JAWAL"); }, +[](Hands& w) { w.key(Qt::Key_F2); }}) {
        w.click("quantity");
        w.type("9\n");
        pressOperator(w);
        EXPECT_EQ(w.messages(), Texts({"ATTENTION: QUANTITE NON VALIDE.............."}));
        EXPECT_EQ(w.focus(), "quantity");
    }
    w.type("9\n");
    auto* tabs = w.window()->findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(tabs->currentIndex(), 1) << "the page is shown";
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    w.click("quantity");
    w.type("9\n");
    w.pick("lots", "2");
    EXPECT_EQ(log, Texts({"lot 1", "quantity", "new", "cancel", "quantity", "JAWAL", "quantity", "MEDITEL", "quantity",
                          "quantity", "lot 2"}));
    EXPECT_EQ(w.messages(), Texts(2, "ATTENTION: QUANTITE NON VALIDE..............")) << "each said once";
    EXPECT_EQ(w.focus(), "quantity");

    // A pick above a quantity that was not refused leaves it first, as any click elsewhere does.
    log.clear();
    w.type("3");
    w.pick("lots", "1");
    EXPECT_EQ(log, Texts({"quantity", "lot 1"}));
    w.type("9\n\n");
    EXPECT_EQ(w.messages(), Texts(2, "ATTENTION: QUANTITE NON VALIDE..............")) << "Enter is no start";
}

TEST(Refusals, AButtonThatGoesOnRunsTheRuleAndANonIsARefusal)
{
    Texts log;
    Driver w(std::make_unique<Lines>(log));
    w.pick("lots", "1");
    w.type("9");
    w.click("PRET");
    EXPECT_EQ(w.messages(), Texts({"ATTENTION: QUANTITE NON VALIDE.............."}));
    w.key(Qt::Key_A, Qt::ControlModifier);
    w.type("4");
    w.answer(false);
    w.click("PRET");
    w.answer(true);
    w.press("PRET");
    EXPECT_EQ(w.messages(), Texts(2, "ATTENTION: DEFICIT ?"));
    EXPECT_EQ(log, Texts({"lot 1", "quantity", "quantity", "quantity", "ready"})) << "PRET waits for a Oui";

    log.clear();
    w.pick("lots", "2");
    w.answer(false);
    w.type("4\n");
    w.pick("lots", "1");
    EXPECT_EQ(w.messages(), Texts({"ATTENTION: DEFICIT ?"})) << "the pick after a Non asks nothing";
    EXPECT_EQ(log, Texts({"lot 2", "quantity", "lot 1"}));
}

/// Types at a person's pace, with a longer pause at each blank than Qt's own search allows.
void typeSlowly(Hands& w, const QString& text)
{
    w.setPace(40);
    for (const QChar c : text) {
        w.type(c);
        if (c == ' ')
            QTest::qWait(450);
    }
}

TEST(Picker, TakesANameTypedWithItsBlanks)
{
    struct Case {
        const char* typed;
        const char* picked;
    };
    for (const auto& [typed, picked] : {Case{"tazi et fils", "TAZI ET FILS"},
                                        {"Tazi Et", "TAZI ET FILS"},
                                        {"TAZI", "TAZI"},
                                        {"  alami k ", "ALAMI KARIM"},
                                        {"alami ", "ALAMI"},
                                        {"tazi e", "TAZI ET FILS"}}) {
        SCOPED_TRACE(typed);
        struct Names : BaseWindow {
            Picker* names = new Picker("rnom", {"ALAMI KARIM", "ALAMI", "TAZI ET FILS", "TAZI"});
            TextField* after = new TextField("after", 5);
            Texts chosen;
            Names() : BaseWindow("")
            {
                setBody(down({names, after}));
                // As some windows do, the choice and the leaving have one rule, which a typed name runs once.
                names->onChoose([this] { chosen << names->value(); });
                names->onLeave([this] { chosen << names->value(); });
            }
        };
        Driver w(std::make_unique<Names>());
        auto* window = static_cast<Names*>(w.window());
        typeSlowly(w, typed);
        EXPECT_FALSE(window->names->view()->isVisible()) << "a blank opens no list";
        EXPECT_EQ(window->chosen, Texts()) << "no rule runs on each letter";
        w.type("\n");
        EXPECT_EQ(window->names->value(), picked);
        EXPECT_EQ(window->chosen, Texts({picked}));
        EXPECT_EQ(w.focus(), "after");
    }
}

TEST(Fields, AFieldNotBeingEditedShowsTheStartOfItsText)
{
    struct Names : BaseWindow {
        TextField* name = new TextField("name", 80);
        TextField* after = new TextField("after", 5);
        Names() : BaseWindow("")
        {
            setBody(down({name, after}));
            name->onLeave([this] { disable(name); });
        }
    };
    Driver w(std::make_unique<Names>());
    auto* name = static_cast<Names*>(w.window())->name;
    w.type("SOCIETE GENERALE DES CARTES DE RECHARGE DU NORD\n");
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(name->cursorPosition(), 0);
    w.type("abc\t");
    EXPECT_EQ(qobject_cast<QLineEdit*>(w.find("after"))->cursorPosition(), 0);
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
