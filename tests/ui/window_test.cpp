/*
 * Drives small windows with simulated keys and clicks, to pin down when a field's rule runs, where
 * the focus goes next and what the user is told. The rules of these windows append words to a log
 * that the test owns, so the order and number of its entries show which rules ran and how often.
 * Within one test the log grows from step to step, hence the log.mid(n) that skips entries already
 * accounted for, whereas reading messages() empties them. Later tests look at typed, pasted and
 * formatted values in single fields.
 */
#include "support/driver.h"
#include "ui/fields.h"
#include "ui/preview.h"

#include <QClipboard>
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
        // Of the fields in the form, only the name is open at first. The box and the amount open
        // when the rule before them runs, so a test reaches the amount with two Enters.
        disable(box, amount, save);
        // The pointers are copied because the constructor's locals are gone when the rule runs;
        // the log is held by reference and must outlive the window.
        name->onLeave([=, &log] {
            log << "name";
            enable(box);
        });
        box->onLeave([=, &log] {
            log << "box";
            enable(amount);
        });
        amount->onLeave([=, &log] {
            // Logged before anything can throw or refuse, so a run that fails still counts in the
            // log.
            log << "amount";
            if (amount->value() == 13_dh)
                throw dbf::Error("san.dbf", "écriture impossible");
            if (amount->value() == 14_dh)
                throw std::bad_alloc();
            if (amount->value() == 15_dh)
                throw std::out_of_range("vector");
            // Returns ahead of enableIf, so a refused amount does not change the state of SAVE.
            if (amount->value() > 100_dh)
                return refuse("Attention", "<b>trop</b>");
            // 7 and 8 swap the records of the list while the amount is being left, which lets a
            // test change a row between the first press on it and the end of a double-click.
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
    // Declared ahead of the driver because members are built in order and destroyed in reverse, so
    // the log is there for as long as the window's rules can write to it.
    Texts log;
    Driver w{std::make_unique<Sample>(log)};
};

TEST_F(Kit, LeavingRunsTheRuleOnceAndThenChoosesTheNextControl)
{
    // Leaving the name opens the box, and only then is the next control looked up. Looked up
    // before the rule ran, it could not be the box, which would still be grey.
    w.type("ali\t");
    EXPECT_EQ(w.focus(), "box");
    // Choosing an item is not leaving: the box's rule waits for the Enter below.
    w.choose("box", "CAISSE");
    EXPECT_EQ(log, Texts({"name"}));
    // The first Enter leaves the box, the second leaves the amount at zero, so SAVE stays grey and
    // the focus ends on the amount instead of ANNULER. That is the first of the two amount entries
    // below; 12,5 gives the other. SAVE adds no third, as the rule has already accepted the value.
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
    QTest::mouseClick(w.window()->findChild<QLabel*>(), Qt::LeftButton);
    // Aims four pixels inside the corner of the footer, to hit its bare surface rather than a
    // button.
    QTest::mouseClick(w.find("RETOUR")->parentWidget(), Qt::LeftButton, {}, {4, 4});
    EXPECT_EQ(w.focus(), "name");
    EXPECT_EQ(log, Texts()) << "no label nor the bare window is leaving";
    // A grey button is first a reason to leave the name, which could have opened it; it stays grey.
    for (const char* nothing : {"SAVE", "amount"}) {
        w.click(nothing);
        EXPECT_EQ(w.focus(), "name") << nothing << " is disabled";
    }
    // The first click runs the name's rule, which accepts ali; the second finds the value already
    // accepted and does not run the rule again.
    EXPECT_EQ(log, Texts({"name"})) << "once";
    EXPECT_EQ(w.text("name"), "ali");
    w.type("\t");
    EXPECT_EQ(w.focus(), "box");
}

TEST_F(Kit, MessagesAndOtherWindowsAreNotLeaving)
{
    tell("a", "b");
    QWidget other;
    other.show();
    // The name's window loses the activation to another one and then gets it back. That must not
    // count as leaving, or the rule would run when the user merely switches windows.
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
    // Three rules run here, for the name, the box and an amount of 50, so mid(3) below starts at
    // the first refusal and 50.00 is the value to fall back on.
    w.type("\n\n50\n");
    w.enter("amount", "101");
    EXPECT_EQ(w.focus(), "amount");
    // SAVE goes on, so it tries the rule again and is stopped by a second refusal. ANNULER
    // discards, so it acts without trying the amount.
    w.click("SAVE");
    w.press("ANNULER");
    EXPECT_EQ(log.mid(3), Texts({"amount", "amount", "cancel"})) << "ANNULER runs no rule";
    EXPECT_EQ(w.text("amount"), "50.00") << "and puts back what the rule last accepted";
    // Back at 50, the amount can be left by a click, by Backtab and by RETOUR without a further
    // refusal, which is why the last check still finds two messages.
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
    // Two refusals are waiting after this: one from the Enter within enter(), one from this click,
    // which tries the refused value afresh.
    w.click("list");
    EXPECT_EQ(w.messages(), Texts(2, "Attention: <b>trop</b>"));
    // The third try on the same 101, now from the button: SAVE must not act, and the focus has to
    // be on the amount for it to be mended.
    w.click("SAVE");
    EXPECT_EQ(w.messages(), Texts({"Attention: <b>trop</b>"}));
    EXPECT_EQ(w.focus(), "amount");
    // Typed and never left: Alt+S presses SAVE without leaving the amount.
    w.key(Qt::Key_A, Qt::ControlModifier);
    w.type("60");
    w.key(Qt::Key_S, Qt::AltModifier);
    // The save may come after key() has returned, so the test waits for it instead of checking at
    // once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.endsWith("save"); }));
    EXPECT_EQ(log.mid(3), Texts({"amount", "amount", "amount", "amount", "save"}));
    EXPECT_EQ(w.text("amount"), "60.00");
    w.click("amount");
    w.type("102");
    w.key(Qt::Key_S, Qt::AltModifier);
    // Eight entries are there already: three from the opening and the five just checked. The ninth
    // is the refusal of 102, and the further 100 ms leave time for a wrongful save to show up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.size() > 8; }));
    QTest::qWait(100);
    EXPECT_EQ(log.mid(8), Texts({"amount"})) << "no save after a refusal";
    EXPECT_EQ(w.messages(), Texts({"Attention: <b>trop</b>"}));
}

TEST_F(Kit, EnterOnAListActsOnlyOnALitRow)
{
    // 8 lists 1, 2 and 3. The click four pixels above the bottom edge of the view falls below
    // these rows, so it gives the list the focus without lighting a record.
    w.type("\n\n8\n");
    auto* list = qobject_cast<QTableView*>(w.find("list"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, {10, list->viewport()->height() - 4});
    EXPECT_EQ(w.focus(), "list");
    w.type("\n");
    EXPECT_EQ(log.mid(3), Texts()) << "a click below the rows lights none";
    // Down goes to the second row, not the first, so Enter picks 2.
    w.key(Qt::Key_Down);
    w.type("\n");
    EXPECT_EQ(log.mid(3), Texts({"pick 2"})) << "the arrows light one";
}

TEST_F(Kit, AFailureIsToldAndKeepsWhatWasTyped)
{
    // Each amount makes the rule throw another kind of exception: a table error, whose file
    // san.dbf is told as the table san, a lack of memory, and an out_of_range told with its own
    // text.
    const std::pair<QString, QString> failures[] = {{"13", "La table san : écriture impossible."},
                                                    {"14", "Mémoire insuffisante."},
                                                    {"15", "Erreur inattendue : vector"}};
    w.type("\n\n");
    for (const auto& [amount, told] : failures) {
        // The rule throws before it has accepted anything, yet the number stays in the field, laid
        // out with two decimals: 13 reads 13.00.
        w.enter("amount", amount);
        EXPECT_EQ(w.messages(), Texts({"Erreur: L'opération n'a pas abouti.\n\n" + told}));
        EXPECT_EQ(w.focus(), "amount");
        EXPECT_EQ(w.text("amount"), amount + ".00");
    }
}

TEST_F(Kit, TheFooterGoesWithItsLastButton)
{
    // Sample adds no RETOUR; it comes with the base window, and its parent is the footer that
    // holds the other buttons too. With all three hidden the footer must hide as well, and showing
    // one brings it back.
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
    // Two groups share the left column and a third stands in the right one. The long caption must
    // push both left fields to the same place without moving the one on the right.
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
    // Measured from the window, because the two fields sit in different groups and their own
    // positions would not compare.
    EXPECT_EQ(shortCaption->mapTo(&window, QPoint()).x(), longCaption->mapTo(&window, QPoint()).x());
    EXPECT_LT(indent(beside), indent(shortCaption)) << "a form in another column keeps its own captions' width";
}

TEST_F(Kit, EnterPicksARowEscDoesNothingAndAltRCloses)
{
    // 7 lists 4 and 5. Down goes to the second row, so Enter picks 5 before pick() takes the 4.
    w.type("\n\n7\n");
    w.key(Qt::Key_Down);
    w.type("\n");
    w.pick("list", "4");
    EXPECT_EQ(log.mid(3), Texts({"pick 5", "pick 4"}));
    w.key(Qt::Key_Escape);
    // Neither Escape nor a plain request to close may shut the window; the shortcut of RETOUR
    // does.
    w.window()->close();
    EXPECT_TRUE(w.isOpen());
    w.key(Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isOpen(); }));
}

TEST_F(Kit, ADoubleClickActsOnlyOnTheRecordPressedOn)
{
    // Rows count from zero, so row 1 holds 2 here. Once the amount's rule has refilled the list it
    // holds 5, a record the user did not aim at, and the double-click must then do nothing.
    w.type("\n\n8\n");
    w.click("amount");
    w.type("7");
    // The first press leaves the amount, whose rule lists 4 and 5 in place of 1, 2 and 3.
    w.doubleClick("list", 1);
    EXPECT_EQ(log.mid(3), Texts({"amount"})) << "5 took the place of 2";
    w.type("\n");
    EXPECT_EQ(log.mid(4), Texts()) << "nor does Enter take the row that the second press lit";
    // Now 5 is in row 1 before the first press and no amount is waiting to be left, so the same
    // gesture picks it.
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
            // Picking an operator or a lot starts the entry over: the quantity is cleared and gets
            // the focus, so a value refused earlier is dropped instead of being tried again.
            quantity->clear();
            startAt(quantity);
        });
        // Role::Start, like Role::Cancel, acts without running the rule of the field being edited,
        // where Role::Confirm runs it first.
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
            // A value above 5 is refused without the question, which comes for exactly 4. After a
            // Non the rule only moves the focus back to the quantity, and that counts as a
            // refusal: a button that goes on does not act.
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
    // The 9 is typed without Enter, so no refusal comes before the button. The log gets new and
    // cancel with no quantity entry in between, and the field is back at 0.
    for (const char* button : {"NOUVEAU", "ANNULER"}) {
        w.click("quantity");
        w.type("9");
        w.press(button);
        EXPECT_EQ(w.text("quantity"), "0") << button << " puts back what the rule accepted";
    }
    // The unary plus turns each lambda into a function pointer. Two lambdas have different types,
    // and the braced list needs a single one.
    for (const auto pressOperator : {+[](Hands& w) { w.click("JAWAL"); }, +[](Hands& w) { w.key(Qt::Key_F2); }}) {
        w.click("quantity");
        w.type("9\n");
        pressOperator(w);
        // The one message is that of the Enter: neither the click nor F2 may run the rule again
        // over the refused 9.
        EXPECT_EQ(w.messages(), Texts({"ATTENTION: QUANTITE NON VALIDE.............."}));
        EXPECT_EQ(w.focus(), "quantity");
    }
    w.type("9\n");
    auto* tabs = w.window()->findChild<QTabBar*>();
    // Turning to the other page and back must not repeat the refusal. The 9 entered before it and
    // the one entered after it account for the two messages checked at the end.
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
    // Enter goes on, so the second one tries the refused 9 again and is refused in its turn.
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
    // The first press asks about the 4 and gets a Non, so PRET does not act. With the answer
    // changed, the same 4 is asked about again and PRET acts. Together with the refused 9 this
    // makes three quantity entries.
    w.answer(false);
    w.click("PRET");
    w.answer(true);
    w.press("PRET");
    EXPECT_EQ(w.messages(), Texts(2, "ATTENTION: DEFICIT ?"));
    EXPECT_EQ(log, Texts({"lot 1", "quantity", "quantity", "quantity", "ready"})) << "PRET waits for a Oui";

    log.clear();
    w.pick("lots", "2");
    w.answer(false);
    // Enter meets the Non; the pick that follows drops the 4, so the log goes from quantity
    // straight to lot 1.
    w.type("4\n");
    w.pick("lots", "1");
    EXPECT_EQ(w.messages(), Texts({"ATTENTION: DEFICIT ?"})) << "the pick after a Non asks nothing";
    EXPECT_EQ(log, Texts({"lot 2", "quantity", "lot 1"}));
}

/// A chain of numbers, each grey until the one before it is left with a value other than 0. A and B refuse more than
/// 5 and ask about a 4, as a rate asks about a deficit; OK refuses a C of 9, and gives C the focus.
class Chain : public BaseWindow {
public:
    explicit Chain(Texts& log) : BaseWindow("CHAINE")
    {
        auto* box = new Picker("box", box::both);
        auto* a = new WholeField("a");
        auto* b = new WholeField("b");
        auto* c = new WholeField("c");
        auto* tick = new Tick("tick", "COCHE", [&log] { log << "tick"; });
        auto* ok = addButton("&OK", Role::Confirm, [=, &log] {
            // C's own limit is 9, so its rule lets a 9 through and lights OK; the refusal comes
            // only when OK is pressed.
            if (c->value() == 9) {
                focusOn(c);
                return refuse("Attention", "neuf");
            }
            log << "ok " + digits(a->value()) + digits(b->value()) + digits(c->value());
        });
        setBody(down({form({{"CAISSE", box}, {"A", a}, {"B", b}, {"C", c}}), tick}));
        disable(b, c, ok);
        box->onChoose([&log] { log << "box"; });
        // Gives a field its rule and names the control it opens. The inner lambda copies the four
        // parameters, which are gone by the time it runs, and keeps only the log by reference.
        const auto chain = [&log](WholeField* field, QWidget* next, const QString& name, Whole most) {
            field->onLeave([=, &log] {
                log << name;
                // A refusal and a Non both return before enableIf, so the next control keeps its
                // state. A 0 is accepted but greys that control, even if an earlier value had
                // opened it.
                if (field->value() > most)
                    return refuse("Attention", "trop");
                if (field->value() == 4 && !ask("Attention", "quatre ?"))
                    return;
                enableIf(field->value() != 0, next);
            });
        };
        chain(a, b, "a", 5);
        chain(b, c, "b", 5);
        // C goes by the same rule, so a 4 there brings the question as well, while no single digit
        // is above its limit.
        chain(c, ok, "c", 9);
    }
};

class Clicks : public testing::Test {
protected:
    Texts log;
    Driver w{std::make_unique<Chain>(log)};
};

TEST_F(Clicks, AFieldTypedThenAGreyFieldClickedMovesThereOnceItsRuleAccepts)
{
    // Refused on the click: said once, and the focus stays.
    w.click("a");
    w.type("9");
    w.click("b");
    EXPECT_EQ(w.messages(), Texts({"Attention: trop"}));
    EXPECT_EQ(w.focus(), "a");
    EXPECT_FALSE(w.isEnabled("b"));

    // The 3 replaces the refused 9. B is still grey when clicked: A's rule has to run and open it
    // before it can take the focus, and the 2 typed next must land in B.
    w.type("3");
    w.click("b");
    EXPECT_EQ(w.focus(), "b");
    w.type("2");
    EXPECT_EQ(w.texts({"a", "b"}), Texts({"3", "2"})) << "nothing typed goes on into the field left";
    w.click("c");
    w.type("7");
    w.click("OK");
    EXPECT_EQ(log, Texts({"a", "a", "b", "c", "ok 327"}));
    EXPECT_TRUE(w.messages().isEmpty());
}

TEST_F(Clicks, AClickOnAFieldStillGreyGoesWhereLeavingGoes)
{
    w.click("a");
    w.type("0");
    // The 0 is accepted but keeps B and C grey, so the clicked field cannot take the focus. It
    // goes to the next control that can, the tick, which focus() reports by its caption.
    w.click("c");
    EXPECT_EQ(log, Texts({"a"}));
    EXPECT_FALSE(w.isEnabled("b"));
    EXPECT_EQ(w.focus(), "COCHE") << "as Enter would";
    EXPECT_EQ(w.text("a"), "0");
}

TEST(Click, ADropDownPickedWithTheMouseIsLeftByAClickOnTheFieldItOpens)
{
    // The pick runs the choice's rule; the click on A, grey until the drop-down is left, then leaves it.
    struct Opened : BaseWindow {
        Picker* box = new Picker("box", box::both);
        WholeField* amount = new WholeField("amount");
        Opened() : BaseWindow("")
        {
            setBody(form({{"CAISSE", box}, {"MONTANT", amount}}));
            disable(amount);
            // Choosing opens nothing here. Only leaving enables the amount, so the click must
            // leave the drop-down before its target can take the focus.
            box->onChoose([] {});
            box->onLeave([this] { enable(amount); });
        }
    };
    Driver opened(std::make_unique<Opened>());
    opened.choose("box", "CAISSE");
    opened.click("amount");
    EXPECT_EQ(opened.focus(), "amount");
    opened.type("12");
    EXPECT_EQ(opened.text("amount"), "12");
}

TEST_F(Clicks, AValueTypedThenAGreyButtonActsOnceByClickMnemonicOrSpace)
{
    // The 3 is not left yet, so OK is still grey when clicked. The click has to run C's rule,
    // which lights OK, and then press it, exactly once.
    w.type("\n1\n2\n3");
    w.click("OK");
    EXPECT_EQ(log, Texts({"a", "b", "c", "ok 123"}));

    // An accepted 0 greys OK again, so the shortcut below also starts from a grey button.
    w.enter("c", "0");
    EXPECT_FALSE(w.isEnabled("OK"));
    w.click("c");
    w.type("4");
    w.answer(true);
    w.key(Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.size() == 7; }));
    // The seven entries are in by now; the extra time would bring out a second ok.
    QTest::qWait(150);
    EXPECT_EQ(log.mid(4), Texts({"c", "c", "ok 124"}));

    w.click("c");
    // The first Tab runs C's rule and lights OK. The tick stands between the two, hence the second
    // Tab. Space then finds C already accepted, so its rule is not logged again.
    w.type("5\t\t");
    EXPECT_EQ(w.focus(), "OK");
    w.key(Qt::Key_Space);
    EXPECT_EQ(log.mid(7), Texts({"c", "ok 125"}));
    EXPECT_EQ(w.messages(), Texts({"Attention: quatre ?"}));
}

TEST_F(Clicks, AGreyButtonClickedOverARefusalOrAValueThatKeepsItGreyDoesNothingElse)
{
    w.type("\n1\n");
    w.type("8");
    w.click("OK");
    EXPECT_EQ(w.messages(), Texts({"Attention: trop"}));
    EXPECT_EQ(w.focus(), "b");
    w.key(Qt::Key_A, Qt::ControlModifier);
    w.type("0");
    // 0 passes B's rule but leaves OK grey. Unlike a click on a grey field, which moves the focus
    // on as Enter would, this one leaves it on B.
    w.click("OK");
    EXPECT_EQ(log, Texts({"a", "b", "b"}));
    EXPECT_EQ(w.text("b"), "0") << "the accepted value stays";
    EXPECT_EQ(w.focus(), "b");
    EXPECT_FALSE(w.isEnabled("OK"));
}

TEST_F(Clicks, ARefusalAtAButtonGivesTheFocusToTheFieldItNames)
{
    w.type("\n1\n2\n9");
    w.click("OK");
    EXPECT_EQ(w.messages(), Texts({"Attention: neuf"}));
    EXPECT_EQ(w.focus(), "c");
    // The log gets only box: the 9 in C is not tried again. A and B keep their 1 and 2, so a C of
    // 6 then gives ok 126.
    w.choose("box", "CAISSE");
    EXPECT_TRUE(w.messages().isEmpty()) << "a pick above starts it over without a word";
    w.click("c");
    w.type("6");
    w.press("OK");
    EXPECT_EQ(log, Texts({"a", "b", "c", "box", "c", "ok 126"}));
}

TEST_F(Clicks, ATickWhoseSettlingMeetsANonOrARefusalStaysAsItWas)
{
    w.type("\n1\n4");
    w.answer(false);
    // The click has to settle B first. Its rule meets a Non on the 4 and then refuses the 9, and
    // both times the box must stay unticked and its handler must not run. With 2 accepted, the
    // tick goes through.
    w.click("tick");
    w.type("9");
    w.click("tick");
    auto* tick = qobject_cast<QCheckBox*>(w.find("tick"));
    EXPECT_FALSE(tick->isChecked());
    EXPECT_EQ(log, Texts({"a", "b", "b"}));
    EXPECT_EQ(w.messages(), Texts({"Attention: quatre ?", "Attention: trop"}));
    w.key(Qt::Key_A, Qt::ControlModifier);
    w.type("2");
    w.click("tick");
    EXPECT_TRUE(tick->isChecked());
    EXPECT_EQ(log.mid(3), Texts({"b", "tick"}));
}

TEST_F(Clicks, APickInADropDownAboveARefusedFieldStartsItOverSilently)
{
    w.type("\n3\n");
    // The 9 in B is refused once, on Enter. Choosing in the box drops it, so B is back at 0 and
    // its rule has no second entry.
    w.type("9\n");
    EXPECT_EQ(w.messages(), Texts({"Attention: trop"}));
    w.choose("box", "COFFRE FORT");
    EXPECT_TRUE(w.messages().isEmpty());
    EXPECT_EQ(w.text("b"), "0");
    EXPECT_EQ(log, Texts({"a", "b", "box"}));
}

/// Types at a person's pace, with a longer pause at each blank than Qt's own search allows.
void typeSlowly(Hands& w, const QString& text)
{
    // Qt's item search starts afresh after a pause, by default 400 ms. Waiting 450 ms after a
    // blank shows whether the picker itself still holds tazi when et arrives.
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
    // A full match wins over a longer name with the same start: TAZI is picked although TAZI ET
    // FILS is listed first. Failing that, the start is enough, as with tazi e. Case and outer
    // blanks do not count.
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

TEST(Picker, EnterLeavesItHoweverItsItemWasPicked)
{
    const auto gestures = tillPicks("box");
    // However the item is picked, the end must be the same: the box left, its rule run once and
    // the amount focused. A fresh window for each gesture keeps their entries apart.
    for (const auto& [name, pick] : gestures) {
        SCOPED_TRACE(name);
        Texts log;
        Driver w(std::make_unique<Sample>(log));
        w.type("ali\n");
        pick(w);
        EXPECT_EQ(w.text("box"), "CAISSE");
        EXPECT_EQ(w.focus(), "amount");
        EXPECT_EQ(log, Texts({"name", "box"}));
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
            // The rule greys the very field being left. That must neither keep its text from going
            // back to its start nor stop the focus from reaching the next field, where abc is
            // typed below.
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

TEST_F(Kit, FieldsTakeOnlyWhatCanBeStoredAndSayWhatTheyRefuse)
{
    // The name has room for five characters: é, € and abc fill it and d is dropped. Only Ω brings
    // a message.
    w.type("éΩ€abcd");
    EXPECT_EQ(w.messages(), Texts({"AVERTISSEMENT: Le caractère « Ω » ne peut pas être enregistré."}));
    // The amount keeps three digits before the decimal mark and two after it, so 4, 5, 8 and x are
    // dropped.
    w.type("\n\n12345.678x");
    EXPECT_EQ(w.texts({"name", "amount"}), Texts({"é€abc", "123.67"})) << "what goes beyond the room is not typed";
}

TEST(Fields, APasswordSaysWhatItRefusesWithoutShowingIt)
{
    struct Secret : BaseWindow {
        Secret() : BaseWindow("") { setBody(new PasswordField("pass")); }
    };
    Driver w(std::make_unique<Secret>());
    // The characters around the refused one are kept. The message does not quote it as an ordinary
    // field's does, since that would show part of what was typed.
    w.type("aΩb");
    EXPECT_EQ(w.messages(), Texts({"AVERTISSEMENT: Ce caractère ne peut pas être enregistré."}));
    EXPECT_EQ(w.text("pass"), "ab");
}

TEST_F(Kit, APasteTakesItsFirstLineAndIsNeverRefusedInSilence)
{
    const QString refused = "AVERTISSEMENT: Ce texte ne convient pas à ce champ. Rien n'a été collé.";
    const QString lines = "AVERTISSEMENT: Le texte collé tient sur plusieurs lignes : seule la première a été prise.";
    struct Case {
        const char* field;
        QString pasted;
        const char* taken;
        QString told;
    };
    // Opens the amount, which starts grey, so that the table below can paste into it.
    w.type("x\n\n");
    // Empty lines before the text are skipped and blank ones after it bring no warning; a second
    // line with text does. One character that cannot be stored refuses the whole paste, whereas in
    // typing only that character is lost.
    for (const Case& c :
         {Case{"name", "ali\r\n", "ali"},
          {"name", "\n\n bob\n \n", " bob"},
          {"name", "ab\ncd", "ab", lines},
          {"name", "aΩb", "", "AVERTISSEMENT: Le caractère « Ω » ne peut pas être enregistré. Rien n'a été collé."},
          {"name", "a\tb", "",
           "AVERTISSEMENT: Ce texte contient un caractère invisible, qui ne peut pas être "
           "enregistré. Rien n'a été collé."},
          {"amount", "12,5\n", "12,5"},
          {"amount", "1 500", "", refused}}) {
        SCOPED_TRACE(c.pasted.toStdString());
        w.click(c.field);
        // Empties the field, so that what it holds afterwards comes from the paste alone and a
        // refused paste leaves it empty.
        w.key(Qt::Key_A, Qt::ControlModifier);
        w.key(Qt::Key_Backspace);
        QGuiApplication::clipboard()->setText(c.pasted);
        w.key(Qt::Key_V, Qt::ControlModifier);
        // Read before the field is left, so the amount still shows 12,5 and not yet 12.50.
        EXPECT_EQ(w.text(c.field), c.taken);
        EXPECT_EQ(w.messages(), c.told.isEmpty() ? Texts() : Texts({c.told}));
        EXPECT_EQ(w.focus(), c.field);
    }
    w.click("name");
    w.type("x");
    QGuiApplication::clipboard()->setText("ab\nc");
    w.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.text("name"), "xab") << "a paste goes where the cursor stands";
    EXPECT_EQ(w.messages(), Texts({lines}));
}

/// A quantity, a count that may go below zero and a price, each with a rule, and a button that books them.
class Counts : public BaseWindow {
public:
    explicit Counts(Texts& log) : BaseWindow("COMPTES")
    {
        auto* qte = new WholeField("qte");
        auto* delta = new WholeField("delta", 6, Sign::Any);
        auto* price = new MoneyField("price");
        // Books all three values in one entry, where an untouched field counts as zero: a delta of
        // -3 alone gives save 0 -3 0.00.
        addButton("&SAVE", Role::Confirm, [=, &log] {
            log << "save " + digits(qte->value()) + " " + digits(delta->value()) + " " + shown(price->value());
        });
        addButton("ANNULER", Role::Cancel, [] {});
        setBody(form({{"QTE", qte}, {"ECART", delta}, {"PRIX", price}}));
        qte->onLeave([&log] { log << "qte"; });
        delta->onLeave([&log] { log << "delta"; });
        price->onLeave([&log] { log << "price"; });
    }
};

TEST(Numbers, ASignOrADecimalMarkThatTheFieldDoesNotTakeIsRefusedWhole)
{
    const QString whole = "AVERTISSEMENT: Ce champ ne prend qu'un nombre entier, sans virgule ni point.";
    const QString negative = "AVERTISSEMENT: Ce champ ne prend pas de nombre négatif.";
    struct Case {
        const char* field;
        const char* typed;
        QString refusal;
        const char* booked = "";
    };
    // The delta takes a sign but no decimal mark, the price a mark but no sign, and the qte
    // neither. Rows with an empty refusal are accepted, and their last column is the entry that
    // SAVE must log.
    for (const Case& c : {Case{"qte", "2,5", whole},
                          {"qte", "2.5", whole},
                          {"qte", "-3", negative},
                          {"delta", "1,5", whole},
                          {"price", "-3", negative},
                          {"qte", "25", {}, "save 25 0 0.00"},
                          {"delta", "-3", {}, "save 0 -3 0.00"},
                          {"price", "2,5", {}, "save 0 0 2.50"}}) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        Texts log;
        Driver w(std::make_unique<Counts>(log));
        w.click(c.field);
        w.key(Qt::Key_A, Qt::ControlModifier);
        // Reaching the field may have run the rule of the one left for it, which the checks below
        // must not count.
        log.clear();
        w.type(c.typed);
        if (c.refusal.isEmpty()) {
            w.press("SAVE");
            EXPECT_EQ(log, Texts({c.field, c.booked}));
            continue;
        }
        // Enter, a click on another field, and the button that books: each is refused, and the number stays to be
        // mended where it was typed.
        w.type("\n");
        // The click needs a target other than the field under test. Making one side a QString
        // compares the text, where two plain char pointers would compare addresses.
        w.click(c.field == QString("qte") ? "price" : "qte");
        w.click("SAVE");
        EXPECT_EQ(w.messages(), Texts(3, c.refusal));
        EXPECT_EQ(w.focus(), c.field);
        EXPECT_EQ(w.text(c.field), c.typed);
        EXPECT_EQ(log, Texts()) << "no rule ran, nothing was booked";
        // Cancelling is the way out of a number that the field cannot take: the starting zero
        // comes back, as 0.00 in the price and 0 in the others.
        w.press("ANNULER");
        EXPECT_EQ(w.text(c.field), c.field == QString("price") ? "0.00" : "0");
    }
}

TEST(Preview, EscapeGoesBackAsRetourDoes)
{
    const Report report{.name = "essai", .title = "ESSAI"};
    Driver w(std::make_unique<Preview>(report));
    // Paging through the report must not close it. Escape does, though it does nothing in a window
    // such as Sample.
    w.key(Qt::Key_PageDown);
    EXPECT_TRUE(w.isOpen());
    w.key(Qt::Key_Escape);
    EXPECT_FALSE(w.isOpen());
}

TEST(Dates, FollowTheRegionalOrderWithAFourDigitYear)
{
    struct Case {
        const char* locale;
        const char* typed;
        const char* shown;
    };
    // Digits without separators are split in the locale's order: 05032026 is 5 March under C, and
    // so is 03052026 under en_US. Under de_DE slashes are taken and shown as dots. A two-digit
    // year and 30 February are refused.
    for (const Case& c : {Case{"C", "05032026", "05/03/2026"},
                          {"fr_MA", "5/3/2026", "05/03/2026"},
                          {"en_US", "03052026", "03/05/2026"},
                          {"de_DE", "5/3/2026", "05.03.2026"},
                          {"sv_SE", "20260305", "2026-03-05"},
                          {"C", "05/03/26", ""},
                          {"C", "30022026", ""}}) {
        SCOPED_TRACE(c.typed);
        // The default locale holds for the whole process, so it is set before this case's window
        // and its date field are built.
        QLocale::setDefault(QLocale(c.locale));
        struct Dated : BaseWindow {
            DateField* date = new DateField("date");
            Dated() : BaseWindow("") { setBody(date); }
        };
        Driver w(std::make_unique<Dated>());
        w.type(c.typed + QString('\n'));
        // An empty string starts with its terminating zero, so this is false for the rows that
        // expect a refusal, with one message and an invalid QDate.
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
