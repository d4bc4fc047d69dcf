/*
 * Plays whole sessions in four windows, "bou", "bou11", "bou1" and "adis", in which cards are
 * allotted from small lots and a day's allotments are then turned into one invoice. Allotting only
 * records a draft row; validating the invoice takes the stock, writes the journal, ledger and
 * cash, and marks the rows OUI. Tests type keys as a user would, then compare whole tables as
 * text, so the number of Enters in a typed string matters. The expected texts take today() as
 * 10/03/2026. Reading messages() leaves only later ones for the next read.
 */
#include "counter/allotments.h"
#include "counter/counter_shop.h"

#include <QTabBar>

namespace korvale::counter {
namespace {

// These texts are compared whole with what the windows say, so spelling, spacing and dots must
// stay identical to theirs.
const QString closed = "ATTENTION: JOURNEE DEJA VALIDEE...............";
const QString noMovement = "ATTENTION: AUCUN MOUVEMENT POUR CETTE JOURNEE";
const QString removal = "CONFFIRMATION: VOULEZ VOUS VRAIMENT SUPPRIMER CET ARTICLE  ?";
const QString inHand =
    "ATTENTION: LA LIGNE EN COURS N'EST PAS ENCORE AJOUTEE : APPUYEZ SUR ENREGISTRER OU CHOISISSEZ DE "
    "NOUVEAU L'ARTICLE";

QString onlyHolds(Whole quantity)
{
    return "ATTENTION: QUANTE  INSSUFISANTE DANS LE STOCK N° 2, LE STOCK CONTIENT " + padded(quantity) + " UNITE";
}

// Adds to the counter fixture a reader for the daily allotments, a shortcut that allots without a
// window, and the accounting files that the "bou1" window reads.
class Allotments : public CounterShop {
protected:
    // Rows read date|nop|det|card|quantity|val, where nop restarts at 1 for each date and val is
    // empty until the invoice sets OUI. Only books.bou is read; the top-up desk's rows are in
    // books.bou1.
    Texts allotted() const
    {
        return dump(books.bou, &Line::date, &Allotment::nop, &Allotment::det, &Line::nom, &Line::qte, &Allotment::val);
    }

    /// JAWAL 10 from the lot at 6 %, at 9.60.
    void allot(QDate date, Whole quantity, Desk desk = Desk::Daily)
    {
        // The sale rate of 4 % on a face of 10.00 gives the 9.60 passed beside it, so the two must
        // change together.
        const Line line = sales::saleLine({"JAWAL 10", 10_dh, "JAWAL", catalogue::Cost(6_pc)}, 4_pc, 9.6_dh, quantity);
        // Counter::allot returns something true when it refuses. A failed ASSERT leaves only this
        // helper, so the calling test would still run on.
        ASSERT_FALSE(Counter(books, desk).allot(date, "Said", line));
    }

    // Tabs until the tab bar has the focus, since the arrow changes page only from there. Nine
    // tabs are the bound, so the loop ends even in a window where the focus never reaches a tab
    // bar.
    static void turnPage(Hands& w, Qt::Key arrow)
    {
        for (int i = 0; i < 9 && !qobject_cast<QTabBar*>(w.window()->focusWidget()); ++i)
            w.type("\t");
        w.key(arrow);
    }

    /// Writes a file of the accounting program with shapelib.
    void writeAccounts(const char* name, const Texts& fields, const std::vector<Texts>& records)
    {
        std::filesystem::create_directories(accounts);
        const QString file = (accounts / name).c_str();
        // The fields are dbfcreate options: -s takes a name and a width, -n a name, a width and a
        // number of decimals. Each record must list its values in that same order.
        outputOf("dbfcreate", Texts{file} + fields);
        for (const Texts& record : records)
            outputOf("dbfadd", Texts{file} + record);
    }

    void writeAccounts()
    {
        // The shortfall of a card is its RES less the QTE of its records in every depot. JAWAL 10
        // lacks 40 - (10 + 4) = 26, INWI 50 has no stock record and lacks 12, and JAWAL EXP 20
        // lacks 5 - 5 = 0 and so is not listed. CHARGEUR is left out because its TYPE is not the
        // card one.
        const QString card = "CARTE DE RECHARGE";
        writeAccounts("produit.dbf", QString("-s TYPE 30 -n PRIX 8 2 -n RES 9 2 -s PROD 50").split(' '),
                      {{card, "9.5", "40", "JAWAL 10"},
                       {card, "48", "12", "INWI 50"},
                       {card, "19", "5", "JAWAL EXP 20"},
                       {"ACCESSOIRE", "50", "9", "CHARGEUR"},
                       {card, "1", "3", "RECHARGE INTERNATIONALE 500"}});
        writeAccounts(
            "stk.dbf", QString("-n QTE 6 0 -s DEPOT 5 -s PROD 25").split(' '),
            {{"10", "A", "JAWAL 10"}, {"5", "A", "JAWAL EXP 20"}, {"777", "GONE", "JAWAL 10"}, {"4", "B", "JAWAL 10"}});
        std::string bytes = contentOf(accounts / "stk.dbf");
        // A dBASE record starts with a one-byte flag, and '*' there marks it deleted. The search
        // text is 777 right-aligned in the six characters of QTE, followed by DEPOT, so it depends
        // on those widths. If the deleted 777 were counted, JAWAL 10 would lack nothing.
        bytes[bytes.find("   777GONE") - 1] = '*';
        setContent(accounts / "stk.dbf", bytes);
    }

    const dbf::Path accounts = dbf::driveRoot(folder.path(), 'D') / "compta";
};

TEST_F(Allotments, EachWindowOpensOnItsFirstSteps)
{
    // The "bou1" window reads the accounting files as it opens and reports those it cannot read.
    writeAccounts();
    struct Opening {
        const char* window;
        Texts enabled;
        Texts disabled;
    };
    // Disabled at opening in all four windows: a rate, a quantity, a payment and the validation
    // need a card or a day chosen first.
    const Texts entry = {"rtaux", "rqte", "rav", "VALIDER LA FACTURE"};
    for (const auto& [window, enabled, disabled] :
         {Opening{"bou",
                  {"NOUVELLE DOTATION", "ANNULER", "PRET", "RETOUR"},
                  entry + Texts{"rdate", "rcli", "rdatev", "JAWAL", "AUTRES", "ENREGISTRER"}},
          Opening{"bou11",
                  {"NOUVELLE FACTURE", "ANNULER", "RETOUR"},
                  entry + Texts{"rdate", "rcli", "rdatev", "JAWAL", "ENREGISTRER"}},
          Opening{"bou1", {"FINIR", "RETOUR"}, entry + Texts{"ANNULER"}},
          Opening{"adis", {"ANNULER", "RETOUR", "rnom"}, entry + Texts{"AJJOUTER>"}}}) {
        Driver w(addWindows, window, books);
        for (const QString& control : enabled)
            EXPECT_TRUE(w.isEnabled(control)) << window << ' ' << control.toStdString();
        for (const QString& control : disabled)
            EXPECT_FALSE(w.isEnabled(control)) << window << ' ' << control.toStdString();
    }
}

TEST_F(Allotments, ADayFromTwoLotsBecomesOneInvoiceOnce)
{
    // Yesterday's three units come from the same lot but stay out of today's invoice: their row is
    // still unmarked at the end and the lot loses only today's 30.
    allot(today().addDays(-1), 3);
    const Texts stock = lots();
    Driver w(addWindows, "bou", books);
    w.type("\n\nNadia\n\n\n\n4\n30\n\n");
    // The lot at 6 % holds 50 and the line just added takes 30, so 21 more is refused with 20
    // left. Yesterday's draft is not deducted.
    w.type("\n\n\n21\n");
    EXPECT_EQ(w.messages(), Texts({onlyHolds(20)}));
    w.type("0\n");
    EXPECT_FALSE(w.isEnabled("ENREGISTRER"));
    w.pick("smallLots", "7.00");
    w.type("5\n20\n\n");
    w.key(Qt::Key_F7);
    w.type("\n\n45\n1\n");
    w.snapshot();
    w.type("\n");
    // 30 x 9.60 + 20 x 9.50 + 1 x 45.00 = 288.00 + 190.00 + 45.00 = 523.00.
    EXPECT_EQ(w.texts({"rtotgen", "rmont", "rtaux"}), Texts({"523.00", "523.00", "0.00"}));
    // Equality with the lots alone also proves that the journal and the audit log are still empty:
    // allotting moves no stock.
    EXPECT_EQ(lots() + journal() + auditLog(), stock);

    w.type("\t\t\n\n");
    EXPECT_EQ(w.texts({"rnum", "rnumf", "rav"}), Texts({"1", "1", "523.00"}));
    w.type("500\n\n");
    EXPECT_EQ(allotted(), Texts({"09/03/2026|1|Said|JAWAL 10|3|", "10/03/2026|1|Nadia|JAWAL 10|30|OUI",
                                 "10/03/2026|2|Nadia|JAWAL 10|20|OUI", "10/03/2026|3|Nadia|CHARGEUR|1|OUI"}));
    // One journal row per allotment, each repeating the total, the payment and the rest of the
    // whole invoice, so these last three columns must not be summed over rows.
    EXPECT_EQ(journal(), Texts({"1|10/03/2026|BOUTIQUE|JAWAL 10|PETIT STOCK|6.00|4.00|9.60|30|523.00|500.00|23.00",
                                "1|10/03/2026|BOUTIQUE|JAWAL 10|PETIT STOCK|7.00|5.00|9.50|20|523.00|500.00|23.00",
                                "1|10/03/2026|BOUTIQUE|CHARGEUR|PETIT STOCK|25.00|25.00|45.00|1|523.00|500.00|23.00"}));
    EXPECT_EQ(ledger(), Texts({"BOUTIQUE|||CREDIT|23.00|1|RESTE SUR FACTURE N° 1"}));
    EXPECT_EQ(cash(), Texts({"10/03/2026|ENTREE|500.00|CAISSE|ADMINISTRATEUR|PAIEMENT FACTURE N° 1"}));
    EXPECT_EQ(lots().mid(1, 2), Texts({"JAWAL 10|2|6.00|20", "JAWAL 10|2|7.00|0"}));
    EXPECT_EQ(totals()[0], "JAWAL|10.00|120");
    const Printed ticket = w.reports().at(0);
    EXPECT_EQ(ticket.name, "tiquet");
    // The ticket joins both lots of a card in one line. Its amount is the sum of the lots, 288.00
    // + 190.00, not 50 times the 9.50 printed.
    EXPECT_THAT(ticket.text().toStdString(), testing::HasSubstr("JAWAL 10\n50 9.50 478.00"));

    w.type("\n\n\n\n\n\n4\n1\n\n");
    EXPECT_EQ(w.messages(), Texts({closed}));
    w.press("PRET");
    w.type("\n");
    EXPECT_EQ(w.text("rtotgen"), "523.00");
    EXPECT_FALSE(w.isEnabled("rav") || w.isEnabled("VALIDER LA FACTURE"));
    // The counter itself refuses a second invoice and the removal of an invoiced row, so the rule
    // does not depend on the window's disabled buttons.
    EXPECT_TRUE(Counter(books, Desk::Daily).invoice(today(), 1_dh).refusal);
    EXPECT_TRUE(Counter(books, Desk::Daily).remove(today(), 1));
    EXPECT_EQ(auditLog(), Texts({"Facture n° :          1", "Facture n° :          2"}));
    // Still three journal rows and four allotments, although the audit log names a second invoice
    // number.
    EXPECT_EQ(journal().size() + allotted().size(), 7);
}

TEST_F(Allotments, ATypedDateServesOneAllotmentAndARemovalTakesTheRowShown)
{
    // totals() shows 120 once 50 are sold, so 170 are in stock at first; a threshold of 171 is
    // just above that and brings the warning on each allotment.
    books.cat.updateFirst(where(&Card::nom, "JAWAL 10"), [](Card& card) { card.se = 171; });
    const QString threshold = "AVERTIISSEMENT: ATTENTION CET ARTICLE DEPASSE LE SEUIL DE STOCK";
    Driver w(addWindows, "bou", books);
    w.answer(true);
    // The first line is sold at 6 %, which is the lot's own cost rate, so the deficit question
    // comes; the second, at 4 %, brings only the threshold. The typed date serves the first line,
    // and the second falls back to today.
    w.type("\n08032026\n\n\n\n\n6\n1\n\n\n\n4\n2\n\n");
    EXPECT_EQ(w.messages(), Texts({deficit, threshold, threshold}));
    EXPECT_EQ(allotted(), Texts({"08/03/2026|1||JAWAL 10|1|", "10/03/2026|1||JAWAL 10|2|"}));

    w.press("PRET");
    w.type("08032026\n");
    // The same row is picked twice: answering no must keep it, and only the yes removes it.
    for (const bool confirmed : {false, true}) {
        w.answer(confirmed);
        w.pick("allotments", "1|JAWAL 10|1");
    }
    EXPECT_EQ(allotted(), Texts({"10/03/2026|1||JAWAL 10|2|"}));
    EXPECT_FALSE(w.isEnabled("VALIDER LA FACTURE"));
    w.press("PRET");
    w.type("08032026\n");
    EXPECT_EQ(w.messages(), Texts({removal, removal, noMovement}));
    EXPECT_FALSE(w.isEnabled("rav"));
    w.press("PRET");
    EXPECT_EQ(w.messages(), Texts({noMovement})) << "PRET goes on: the date in hand is left first";
    EXPECT_EQ(w.text("rdatev"), "10/03/2026");
}

TEST_F(Allotments, ADoubleClickNeverRemovesAnAllotmentOfAnotherDayThatTookItsRow)
{
    // Both days hold the same card and quantity, so that the two rows look identical and only the
    // date tells which one a removal took.
    allot(today().addDays(-2), 20);
    allot(today(), 20);
    Driver w(addWindows, "bou", books);
    const Texts shown = w.rows("allotments");
    w.press("NOUVELLE DOTATION");
    w.type("08032026");
    // The first press leaves the date, which lists the 8th: its allotment looks like today's, in today's row.
    w.doubleClick("allotments", 0);
    EXPECT_EQ(w.rows("allotments"), shown);
    EXPECT_EQ(allotted(), Texts({"08/03/2026|1|Said|JAWAL 10|20|", "10/03/2026|1|Said|JAWAL 10|20|"}));
    w.answer(true);
    w.doubleClick("allotments", 0);
    // One question in all: the first double click, whose press changed the list under the pointer,
    // did not even ask.
    EXPECT_EQ(w.messages(), Texts({removal}));
    EXPECT_EQ(allotted(), Texts({"10/03/2026|1|Said|JAWAL 10|20|"})) << "the allotment shown when pressed goes";
}

TEST_F(Allotments, EnterAfterAClickThatRefilledTheAllotmentsRemovesNothing)
{
    allot(today().addDays(-2), 20);
    allot(today(), 20);
    Driver w(addWindows, "bou", books);
    w.press("NOUVELLE DOTATION");
    w.type("08032026");
    // The press leaves the date, which lists the 8th's allotment in the row of today's; no row is lit.
    w.click("allotments");
    // Enter on the list acts on a lit row. The click landed on a row that was replaced at once, so
    // there must be none to act on.
    w.type("\n");
    EXPECT_EQ(allotted(), Texts({"08/03/2026|1|Said|JAWAL 10|20|", "10/03/2026|1|Said|JAWAL 10|20|"}));
}

TEST_F(Allotments, ARateRetypedBeforePretIsAskedAboutAndPricedBeforeItIsBooked)
{
    Driver w(addWindows, "bou", books);
    w.type("\n\nNadia\n\n\n\n4\n5\n");
    EXPECT_EQ(w.focus(), "ENREGISTRER");
    w.click("rtaux");
    // The new rate is typed over the old one without Enter, so it is still unchecked when a button
    // is clicked; leaving the field is what raises the question.
    w.key(Qt::Key_A, Qt::ControlModifier);
    w.type("60");
    w.answer(false);
    w.click("PRET");
    w.click("ENREGISTRER");
    EXPECT_EQ(w.messages(), Texts({deficit}));
    EXPECT_EQ(allotted(), Texts());

    w.answer(true);
    w.press("PRET");
    EXPECT_EQ(w.messages(), Texts({deficit, inHand})) << "the rate answered Non is asked about again";
    // 10.00 less 60 % is 4.00, times 5 is 20.00: the line is priced again at the rate now
    // accepted, not left at the 9.60 of the first rate.
    EXPECT_EQ(w.texts({"rpv", "rqte", "rtot"}), Texts({"4.00", "5", "20.00"}));
    EXPECT_FALSE(w.isEnabled("rdatev"));
    w.enter("rqte", "5");
    w.press("ENREGISTRER");
    EXPECT_EQ(dump(books.bou, &Line::nom, &Line::taux, &Line::pv, &Line::qte, &Line::tot),
              Texts({"JAWAL 10|60.00|4.00|5|20.00"}));
    w.press("PRET");
    EXPECT_EQ(w.focus(), "rdatev");
}

TEST_F(Allotments, EveryButtonThatGoesOnToTheInvoiceSendsBackToALineLeftInHand)
{
    writeAccounts();
    // Two order lines for the "adis" window: its fill adds the first and leaves the second in
    // hand.
    for (const auto& [card, face, rate, quantity] :
         {std::tuple{"JAWAL 10", 10_dh, 4_pc, 5}, {"INWI 50", 50_dh, 5_pc, 2}})
        books.adis.append({card, face, rate, priceAt(face, rate), quantity, "Kiosque Salam", 1, 0});
    const auto told = [](const QString& add) {
        return "ATTENTION: LA LIGNE EN COURS N'EST PAS ENCORE AJOUTEE : " + add + " OU CHOISISSEZ DE NOUVEAU L'ARTICLE";
    };
    // One case per window: fill enters a line without adding it, button tries to go on to the
    // invoice, and said is the message expected. Where a window has an invoice ready, an earlier
    // line was added first, so the refusal comes from the line in hand alone.
    struct InHand {
        const char* window;
        std::function<void(Hands&)> fill;
        const char* button;
        QString said;
        const char* back; ///< where the focus goes
    };
    for (const auto& [window, fill, button, said, back] :
         {InHand{"bou", [](Hands& w) { w.type("\n\nNadia\n\n\n\n4\n5\n"); }, "PRET", told("APPUYEZ SUR ENREGISTRER"),
                 "ENREGISTRER"},
          InHand{"bou11",
                 [](Hands& w) {
                     w.type("\n09032026\nNadia\n\n\n\n4\n30\n");
                     turnPage(w, Qt::Key_Right);
                 },
                 "VALIDER", told("APPUYEZ SUR ENREGISTRER"), "ENREGISTRER"},
          InHand{"bou1",
                 [](Hands& w) {
                     w.pick("shortfalls", "JAWAL 10");
                     w.type("\n4\n\n");
                     w.press("FINIR");
                     w.type("\n");
                     w.pick("shortfalls", "INWI 50");
                     w.pick("smallLots", "8.00");
                 },
                 "VALIDER LA FACTURE", told("VALIDEZ SA QTE"), "rqte"},
          InHand{"adis",
                 [](Hands& w) {
                     w.pick("order", "JAWAL 10");
                     w.pick("smallLots", "6.00");
                     w.type("\n\n\n\n");
                     w.pick("order", "INWI 50");
                     w.pick("smallLots", "8.00");
                     w.type("\n\n");
                 },
                 "VALIDER LA FACTURE", told("APPUYEZ SUR AJJOUTER>"), "AJJOUTER>"}}) {
        Driver w(addWindows, window, books);
        fill(w);
        // Taken after fill, which may itself have added lines; from here on the button must write
        // nothing.
        const Texts before = allotted() + dump(books.bou1, &Line::qte) + journal() + auditLog();
        w.press(button);
        EXPECT_EQ(w.messages(), Texts({said})) << window;
        EXPECT_EQ(w.focus(), back) << window;
        // In "bou11" the button is on the second page and ENREGISTRER on the first, so the window
        // has to turn back the page as well as move the focus.
        EXPECT_TRUE(w.isShown(back)) << window;
        EXPECT_EQ(allotted() + dump(books.bou1, &Line::qte) + journal() + auditLog(), before) << window;
    }
}

TEST_F(Allotments, ADayAfterTodayIsInvoicedOnlyOnceConfirmed)
{
    allot(today().addDays(1), 2);
    Driver w(addWindows, "bou", books);
    w.press("PRET");
    w.answer(false);
    w.type("11032026\n");
    EXPECT_EQ(w.messages(),
              Texts({"CONFIRMATION: LA DATE 11/03/2026 EST POSTERIEURE A AUJOURD'HUI, CONFIRMEZ VOUS ?"}));
    EXPECT_EQ(w.focus(), "rdatev");
    EXPECT_EQ(w.text("rtotgen"), "0.00");
    EXPECT_FALSE(w.isEnabled("rav"));

    w.answer(true);
    // After the no, the focus is still on the date, so the first Enter asks again. 19.20 pays 2 x
    // 9.60 in full, and the question does not return at validation.
    w.type("\n19.20\n\n");
    EXPECT_EQ(w.messages().size(), 1);
    EXPECT_EQ(journal(), Texts({"1|11/03/2026|BOUTIQUE|JAWAL 10|PETIT STOCK|6.00|4.00|9.60|2|19.20|19.20|0.00"}));
}

TEST_F(Allotments, TheValidationWorksFromTheAllotmentsAndLotsAsTheyStand)
{
    allot(today(), 10);
    allot(today().addDays(-1), 1);
    Driver w(addWindows, "bou", books);
    w.type("\n\n\n\n\n\n4\n5\n\n");
    // Enters a payment for a date, then adds one more unit, which always goes to today. The total
    // already shown may thus be out of date or belong to another day.
    const auto payThenAllot = [&](const QString& date) {
        w.press("PRET");
        w.type(date + "\n200\n");
        w.pick("cards", "JAWAL 10");
        w.type("\n\n1\n\n");
    };
    payThenAllot("09032026");
    EXPECT_FALSE(w.isEnabled("VALIDER LA FACTURE")) << "the total shown is another date's";
    payThenAllot("10032026");
    // Today now holds 10 + 5 + 1 + 1 = 17 units, 163.20 in all. The 200.00 typed is kept, which
    // leaves -36.80.
    EXPECT_EQ(w.texts({"rtotgen", "rav", "rmont"}), Texts({"163.20", "200.00", "-36.80"}));

    catalogue::Stock stock(books, Range::Rated);
    const catalogue::LotKey lot{"JAWAL 10", 10_dh, "JAWAL", catalogue::Cost(6_pc)};
    // Stock leaves the lot behind the open window's back: 50 - 34 = 16, one short of the 17 to
    // invoice. The refusal must write nothing, and giving one unit back lets the same button
    // succeed and empties the lot.
    stock.adjust(lot, Place::Small, -34);
    w.press("VALIDER LA FACTURE");
    EXPECT_EQ(w.messages(), Texts({onlyHolds(16)}));
    EXPECT_EQ(journal() + cash() + allotted().filter(yes), Texts());
    stock.adjust(lot, Place::Small, 1);
    w.press("VALIDER LA FACTURE");
    EXPECT_EQ(ledger(), Texts({"BOUTIQUE|||CREDIT|-36.80|1|RESTE SUR FACTURE N° 1"}));
    EXPECT_EQ(stock.held(lot, Place::Small), 0);
}

TEST_F(Allotments, TheInvoiceAndTheMarksLandTogether)
{
    for (const Desk desk : {Desk::Daily, Desk::TopUp}) {
        // Each desk keeps its drafts in its own table, so the state compared covers books.bou and
        // books.bou1. Paying 5.00 of 19.20 leaves a rest, which brings a ledger row into the
        // check.
        allot(today(), 2, desk);
        expectAllOrNothing([&] { Counter(books, desk).invoice(today(), 5_dh); },
                           [&] { return allotted() + dump(books.bou1, &Line::qte) + journal() + ledger(); });
    }
}

TEST_F(Allotments, TheTwoPageWindowInvoicesADayOnce)
{
    Driver w(addWindows, "bou11", books);
    w.type("\n09032026\nNadia\n\n\n\n4\n30\n\n\n\n4\n51\n");
    EXPECT_EQ(w.messages(), Texts({onlyHolds(50)})) << "the lot alone";
    w.type("0\n");
    w.pick("smallLots", "7.00");
    // Choosing another lot clears the rate, so the 4 % of the previous lot is not carried over.
    EXPECT_EQ(w.text("rtaux"), "0.00");
    w.type("5\n20\n");
    w.snapshot();
    w.type("\n");

    turnPage(w, Qt::Key_Right);
    w.press("VALIDER");
    // The allotments are dated the 9th, so the 10th has nothing to invoice.
    w.type("10032026\n5\n\n");
    EXPECT_EQ(w.messages(), Texts({"AVERTISSEMENT: CETTE FACTURE N'A AUCUN ARTICLE"}));
    w.enter("rdatev", "09032026");
    w.type("400\n");
    w.snapshot("-invoice");
    w.type("\n");
    EXPECT_EQ(allotted(), Texts({"09/03/2026|1||JAWAL 10|30|OUI", "09/03/2026|2||JAWAL 10|20|OUI"}));
    // The form is emptied after the validation but keeps the number of the invoice just made in
    // rnumf.
    EXPECT_EQ(w.texts({"rnum", "rnumf", "rtotgen"}), Texts({"0", "1", "0.00"}));
    const Printed invoice = w.reports().at(0);
    EXPECT_EQ(invoice.name, "facture");
    EXPECT_THAT(invoice, HasLine("JAWAL 10 50 9.50 478.00"));

    // An invoiced day can still be looked at; only going on with it is refused.
    w.enter("rdatev", "09032026");
    EXPECT_EQ(w.rows("allotments").size(), 2);
    w.type("\n\n");
    EXPECT_EQ(w.messages(), Texts({closed}));
    EXPECT_EQ(auditLog(), Texts({"Facture n° :          1"}));
    EXPECT_EQ(journal(), Texts({"1|09/03/2026|BOUTIQUE|JAWAL 10|PETIT STOCK|6.00|4.00|9.60|30|478.00|400.00|78.00",
                                "1|09/03/2026|BOUTIQUE|JAWAL 10|PETIT STOCK|7.00|5.00|9.50|20|478.00|400.00|78.00"}));
    // This window leaves blank the two columns where the daily one writes CAISSE and
    // ADMINISTRATEUR.
    EXPECT_EQ(cash(), Texts({"09/03/2026|ENTREE|400.00|||PAIEMENT FACTURE N° 1"}));
    EXPECT_EQ(lots().mid(1, 2), Texts({"JAWAL 10|2|6.00|20", "JAWAL 10|2|7.00|0"}));

    turnPage(w, Qt::Key_Left);
    w.press("ANNULER");
    EXPECT_EQ(w.text("rdate"), "");
}

TEST_F(Allotments, TheTwoPageWindowWeighsEachAllotmentAgainstTheLotAlone)
{
    Driver w(addWindows, "bou11", books);
    // 30 and 21 each fit in the lot of 50, so both are accepted here, whereas the daily window
    // would deduct the first. Their sum, 51, is weighed only at validation, which then refuses the
    // whole invoice.
    w.type("\n09032026\nNadia\n\n\n\n4\n30\n\n\n\n4\n21\n\n");
    EXPECT_EQ(allotted(), Texts({"09/03/2026|1||JAWAL 10|30|", "09/03/2026|2||JAWAL 10|21|"}));
    turnPage(w, Qt::Key_Right);
    w.press("VALIDER");
    w.type("09032026\n0\n\n");
    EXPECT_EQ(w.messages(), Texts({onlyHolds(50)}));
    EXPECT_EQ(journal() + ledger() + cash() + auditLog() + allotted().filter(yes), Texts());
    EXPECT_EQ(lots().at(1), "JAWAL 10|2|6.00|50");
}

TEST_F(Allotments, TheTopUpAllotsWhatTheAccountsLackAndSparesTheCounter)
{
    writeAccounts();
    allot(today(), 25);
    allot(today(), 1, Desk::TopUp);
    Driver w(addWindows, "bou1", books);
    EXPECT_EQ(w.rows("shortfalls"), Texts({"JAWAL 10|26", "INWI 50|12", "RECHARGE INTERNATIONALE 500|3"}));
    EXPECT_EQ(contentOf(folder.path() / "stk.DBF"), contentOf(accounts / "stk.dbf"));
    w.press("FINIR");
    w.pick("shortfalls", "RECHARGE");
    w.pick("shortfalls", "JAWAL 10");
    w.type("\n4\n\n");
    // FINIR finds no movement although a unit was allotted to the top-up before the window opened.
    // JAWAL 10 then proposes its shortfall of 26, but the counter's drafts hold 25 of the 50 in
    // the lot, so 25 are left.
    EXPECT_EQ(w.messages(),
              Texts({noMovement, "AVERTISSEMENT.........: CET ARTICLE NE FIGURE PAS DANS VOTRE STOCK", onlyHolds(25)}));

    w.type("0\n");
    EXPECT_EQ(w.rows("allotments"), Texts());

    // The window stays on the day it was opened.
    setClock(Moment{today().addDays(1)});
    w.type("20\n\n\n\n5");
    w.snapshot();
    w.press("ANNULER");
    EXPECT_EQ(w.rows("allotments"), Texts({"1|JAWAL 10|20|JAWAL|10.00"}));
    w.type("\n\n\n10\n");
    // A card leaves the shortfalls once allotted, even in part: 20 of 26, then 10 of 12. The name
    // left is cut to 20 characters.
    EXPECT_EQ(dump(books.art, &Line::nom, &Line::qte), Texts({"RECHARGE INTERNATION|3"}));
    w.press("FINIR");
    // 20 x 9.60 + 10 x 48.00 = 192.00 + 480.00. Removing the second row below brings the invoice
    // down to 192.00.
    EXPECT_EQ(w.texts({"rtotgen", "rav", "rmont"}), Texts({"672.00", "0.00", "672.00"}));
    w.answer(true);
    w.pick("allotments", "2|");
    EXPECT_EQ(w.messages(), Texts({removal}));
    w.press("VALIDER LA FACTURE");

    EXPECT_EQ(journal(), Texts({"1|10/03/2026|BOUTIQUE|JAWAL 10|PETIT STOCK|6.00|4.00|9.60|20|192.00|0.00|192.00"}));
    // Nothing was paid, so the whole amount goes to the ledger and no cash row is written.
    EXPECT_EQ(ledger() + cash(), Texts({"BOUTIQUE|||CREDIT|192.00|1|RESTE SUR FACTURE N° 1"}));
    EXPECT_TRUE(books.bou1.isEmpty());
    // The counter's draft for the same day is neither invoiced nor marked by the top-up.
    EXPECT_EQ(allotted(), Texts({"10/03/2026|1|Said|JAWAL 10|25|"}));
    EXPECT_EQ(w.rows("shortfalls"), Texts());
    EXPECT_EQ(w.reports().at(0).name, "tiquet");
}

TEST_F(Allotments, AnAccountingFileThatCannotBeReadIsNamed)
{
    const auto expectTold = [&](const std::string& file) {
        Driver w(addWindows, "bou1", books);
        // Both tables can be reported at the same opening, so only the messages naming this one
        // are counted.
        EXPECT_EQ(w.messages().filter(QString::fromStdString(file)).size(), 1) << file;
        EXPECT_EQ(w.rows("shortfalls"), Texts());
    };
    expectTold("La table produit du dossier " + accounts.string() + " : ");
    writeAccounts();
    setContent(accounts / "produit.dbf", "rubbish");
    expectTold("La table produit du dossier ");
    std::filesystem::remove(accounts / "stk.dbf");
    expectTold("La table stk du dossier " + accounts.string() + " : ");
    // An opening that can read stk.dbf leaves a copy in the folder. Once the source is gone the
    // copy must go too, or old quantities could be taken for current ones.
    EXPECT_FALSE(dbf::findEntry(folder.path(), "stk.dbf")) << "a stale copy";
}

} // namespace
} // namespace korvale::counter
