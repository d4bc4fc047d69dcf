/*
 * Drives the sales windows through simulated keys and clicks, then compares what the tables hold,
 * what the windows say and what the reports print with exact expected texts. The Sales fixture
 * stocks a shop in its constructor, and the tests built on it work on the shared books: a helper
 * such as sell or buy books documents directly, a Driver opens a window on the same books, and the
 * snapshot helpers turn tables into texts. Expected quantities, balances and document numbers
 * therefore follow from the stock the fixture starts with and from the order of operations inside
 * a test. An answer to a question is set before the key that raises it, since the question comes
 * up while that key is handled. The amount in words is checked without the fixture.
 */
#include "sales/amount_in_words.h"
#include "sales/reports/document_reports.h"
#include "sales/windows/windows.h"
#include "support/driver.h"
#include "support/presses.h"

#include "ui/theme.h"

#include <QTest>

namespace korvale::sales {
namespace {

using catalogue::Cost;

// These texts are compared character by character with what the windows say, so their spelling,
// spacing and dots must change together with the windows' own. The deficit question comes up, for
// instance, when a rate of 7 % makes 9.30 of a card whose lot cost 9.40.
const QString deficit = "ATTENTION: ATTENTION VOUS ETRES DEFICITAIRES VOUS VOULES CONTINEUZ ?";
const QString noCredit = "AVERTISSEMENT: CE CLIENT N'AYANT PAS DROIT AU CREDIT IF FAUT PAYER TOUS LE MONTANT";
const QString impossible = "Attention: opération impossible .............";
// Said when validation is asked while an article has been entered but not yet added to the
// invoice.
const QString inHand = "ATTENTION: LA LIGNE EN COURS N'EST PAS ENCORE AJOUTEE : APPUYEZ SUR AJJOUTER> OU CHOISISSEZ DE "
                       "NOUVEAU L'ARTICLE";

// GoogleTest builds a new fixture object for each test, so a sale booked in one test does not
// lower the lots another one counts on. The members are protected because TEST_F derives a class
// from this one.
class Sales : public Shop {
protected:
    Sales() { stockUp(); }

    // Gives one text per client entry, its fields joined by bars in the order listed here. Tests
    // compare whole texts, so adding or moving a field changes the expected strings of several of
    // them.
    Texts ledger() const
    {
        using E = ClientEntry;
        return dump(books.amr, &E::num, &E::nom, &E::cin, &E::datee, &E::op, &E::mont, &E::bal, &E::numf, &E::cre,
                    &E::obs);
    }
    // The balance comes right after the amount, which lets a test check the operation and what it
    // leaves in the box with one string, as in "SORTIE|30.00|10.00".
    Texts cash() const
    {
        using E = CashEntry;
        return dump(books.san, &E::num, &E::date, &E::op, &E::mont, &E::bal, &E::caisse, &E::uti, &E::des);
    }
    /// The lots, the card totals, what ALAMI owes and what the till holds.
    Texts standing() const
    {
        // Quantities and balances are taken rather than records: a sale followed by its
        // cancellation adds records yet must bring this list back to what it was. Tests take it
        // before, act, and compare again.
        return lots() + totals() +
               Texts{shown(partyBalance(books, Side::Client, "ALAMI")), shown(boxBalance(books, box::till))};
    }
    /// Every field of every record of the tables that a sale writes, as an outside reader sees them.
    Texts stored() const
    {
        Texts records;
        // The order of this list is the order of the expected texts, and the file's stem in front
        // of a record tells which table a mismatch comes from.
        for (const dbf::Path& table : {books.ctl.path(), books.amr.path(), books.san.path(), books.atf.path(),
                                       books.frrk.path(), books.chhal.path()}) {
            for (const QString& record : readByPython(table))
                records.push_back(QString::fromStdString(table.stem().string()) + ": " + record);
        }
        return records;
    }
    // Takes the table as a parameter so that the journals with and without rates, atf and atf10,
    // are read in the same layout.
    static Texts journal(const Table<Line>& table)
    {
        return dump(table, &Line::num, &Line::numf, &Line::op, &Line::cli, &Line::cin, &Line::nom, &Line::cd,
                    &Line::pach, &Line::taux, &Line::pv, &Line::qte, &Line::tot, &Line::totgen, &Line::av, &Line::reste,
                    &Line::ann, &Line::dateann);
    }

    // Builds a line for a card of face value 10.00. The rate follows from the price, so 9.60 gives
    // 4 %, while the lot percentage says which lot the cards leave: the small stock holds 6 % and
    // 7 % lots of this card.
    static Line jawal(Whole quantity, Money price = 10_dh, Rate lot = 6_pc)
    {
        return saleLine({"JAWAL 10", 10_dh, "JAWAL", Cost(lot)}, rateOf(10_dh, price), price, quantity);
    }

    void sell(const std::vector<Line>& lines, Money paid, const QString& client = "ALAMI")
    {
        // The numbers are read from the journal just before booking, so successive calls get
        // successive invoices; a cancellation books a document too and uses up a number.
        const NextDocument next = nextDocument(books.atf);
        // A refusal comes back as a verdict, so an empty result means the sale is booked. The true
        // lets the client owe the rest. ASSERT_FALSE leaves just this helper on failure: the
        // calling test goes on.
        ASSERT_FALSE(
            recordSale(books, {Origin::Invoice, next.num, next.numf, today(), client, "AB1234", true, lines, paid}));
    }

    /// A voucher of JAWAL 10 at 6 %, as the journal holds it: one line for each quantity, offered when negative.
    void buy(const std::vector<Whole>& quantities)
    {
        const NextDocument next = nextDocument(books.atf);
        std::vector<Line> lines;
        // A negative quantity marks an offered line: the price becomes 0 and the journal gets the
        // absolute quantity. With -5, 10 and 20 the voucher holds 5 at 0.00, 10 at 9.40 and 20 at
        // 9.40.
        for (const Whole quantity : quantities) {
            const Money price = quantity < 0 ? 0_dh : 9.4_dh;
            lines.push_back({.num = next.num,
                             .date = today(),
                             .op = op::purchase,
                             .numb = next.numb,
                             .nom = "JAWAL 10",
                             .cat = 10_dh,
                             .type = "JAWAL",
                             .qte = std::abs(quantity),
                             .pach = price,
                             .taux = rateOf(10_dh, price),
                             .tot = price * quantity,
                             .bia = "ATLAS"});
        }
        // This writes the journal and leaves the lots alone, so a test that returns goods to the
        // supplier still starts from the main stock of the fixture. The document total is the sum
        // of the lines, 0 + 94.00 + 188.00 = 282.00 for -5, 10 and 20.
        appendDocument(books.atf, lines, {sumOf(lines, &Line::tot), {}});
    }

    /// A purchase line at this price, offered when it is 0.
    static Line withPrice(Line line, Money price, Whole quantity)
    {
        // The line is received by value, so one template line can serve for several prices. The
        // total is recomputed with the price and quantity to keep the three consistent.
        line.pach = price;
        line.qte = quantity;
        line.tot = price * quantity;
        return line;
    }

    /// Answers the total, the refund and the rest that the window shows before its question.
    Texts cancel(const QString& window, const QString& number)
    {
        // Ticking rann turns the window to cancelling; the number and the date 10/03/2026 then
        // bring up the document.
        Driver w(addWindows, window, books);
        w.press("rann");
        w.type(number + "\n10032026\n");
        w.snapshot("-cancel");
        // The figures are read before the last Enter, because that key raises the question and
        // books the cancellation once it is answered Oui.
        const Texts figures = w.texts({"rtotgen", "rav", "rmont"});
        w.answer(true);
        w.type("\n");
        // Exactly one message, the question itself: a refusal or a failure would change the count.
        // Reading the messages also empties them, so a later read gives what came since.
        EXPECT_EQ(w.messages().size(), 1);
        return figures;
    }
};

TEST_F(Sales, ACreditSaleByKeyboardAlone)
{
    Driver w(addWindows, "facture", books);
    // The Enters go through NOUVELLE FACTURE, the date, the kind of client, the client starting
    // with A, then the article's kind, card and lot. After these come the quantity 3 and the Enter
    // that adds the line.
    w.type("\n\n\nA\n\n\n\n3\n\n");
    // F1 goes back to JAWAL for 2 more of the same card and lot at the same price. They join the
    // first line: the journal below holds one line of 5, not one of 3 and one of 2.
    w.key(Qt::Key_F1);
    w.type("\n\n2\n\n");
    // F3 goes to INWI. Its small lot holds 10 and all 10 are sold, which leaves a record with
    // quantity 0 in frrk rather than removing it.
    w.key(Qt::Key_F3);
    w.type("\n\n10\n");
    w.snapshot();
    // Adds the line in hand, gives the advance and validates. The total is 5 × 9.60 + 10 × 47.50 =
    // 523.00; with 200.00 paid, 323.00 goes to the client's ledger and 200.00 to the cash. The
    // card total of JAWAL 10 in chhal becomes 100 + 45 + 20 = 165.
    w.type("\n200\n\n");

    EXPECT_EQ(
        stored(),
        Texts(
            {"ctl: ADMINISTRATEUR|2026-03-10 10:30:15.250000|2026-03-10|Facture n° :          1",
             "amr: 1|ALAMI|AB1234|2026-03-10 10:30:15.250000|2026-03-10|323.0|CREDIT||RESTE SUR FACTURE N° 1|323.0|1|",
             "san: 1|2026-03-10|ENTREE|PAIEMENT FACTURE N° 1'ALAMI'|200.0|200.0|ADMINISTRATEUR|CAISSE|",
             "atf: 1|2026-03-10|FGH||1|0|JAWAL 10|10.0|JAWAL|5|9.6|6.0|4.0|0.0|48.0|523.0|200.0|323.0|ALAMI|AB1234||2|"
             "PETIT STOCK|10:30:15.25|None|||",
             "atf: 1|2026-03-10|FGH||1|0|INWI 50|50.0|INWI|10|47.5|8.0|5.0|0.0|475.0|523.0|200.0|323.0|ALAMI|AB1234||2|"
             "PETIT STOCK|10:30:15.25|None|||",
             "frrk: JAWAL 10|10.0|JAWAL|1|GRAND STOCK|6.0|9.4|100||0.0|0||",
             "frrk: JAWAL 10|10.0|JAWAL|2|PETIT STOCK|6.0|9.4|45||0.0|0||",
             "frrk: JAWAL 10|10.0|JAWAL|2|PETIT STOCK|7.0|9.3|20||0.0|0||",
             "frrk: JAWAL EXP 20|20.0|JAWAL EXP|2|PETIT STOCK|6.0|18.8|30||0.0|0||",
             "frrk: INWI 50|50.0|INWI|1|GRAND STOCK|8.0|46.0|40||0.0|0||",
             "frrk: INWI 50|50.0|INWI|2|PETIT STOCK|8.0|46.0|0||0.0|0||",
             "frrk: CHARGEUR|60.0|AUTRES|2|PETIT STOCK|25.0|45.0|8||0.0|0||", "chhal: 10.0|JAWAL|165||",
             "chhal: 20.0|JAWAL EXP|30||", "chhal: 50.0|INWI|40||", "chhal: 60.0|AUTRES|8||"}));

    // The ticket is reported twice, first as the preview and then as the print, and both must
    // carry the same lines. The amount in words is that of the total, not of the rest.
    const std::vector<Printed> reports = w.reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].name, "tiquet");
    EXPECT_EQ(reports[0].lines,
              Texts({"FACTURE N° 1", "Le 10/03/2026", "Client ALAMI", "C.I.N AB1234", "Article Qté P.U Total",
                     "JAWAL 10", "5 9.60 48.00", "INWI 50", "10 47.50 475.00", "Total 523.00 DHS", "Avance 200.00 DHS",
                     "Reste à payer 323.00 DHS", "Arrêtée la présente facture à la somme de :",
                     "CINQ CENT VINGT TROIS DHS ZERO CTS", "page 1 / 1"}));
    EXPECT_EQ(reports[1].lines, reports[0].lines);
    // The window is ready for the next sale without the mouse, still showing the number just
    // booked.
    EXPECT_EQ(w.focus(), "NOUVELLE FACTURE");
    EXPECT_EQ(w.text("rnumf"), "1");
}

TEST_F(Sales, TheSaleRefusesALineThatNoEntryCouldGive)
{
    // The audit log is included, since a refused sale must leave no trace there either.
    const Texts before = standing() + auditLog();
    // These lines go straight to recordSale, past the checks of the entry fields. The price of
    // 15.00 on a face value of 10.00 gives a rate of -50 %, and -5.00 gives 150 %, one on either
    // side of the range a recharge card accepts.
    const struct {
        Line line;
        QString refusal;
    } cases[] = {
        {jawal(-3), "QUANTITE NON VALIDE POUR JAWAL 10 : -3 UNITE, IL EN FAUT AU MOINS 1"},
        {jawal(0), "QUANTITE NON VALIDE POUR JAWAL 10 : 0 UNITE, IL EN FAUT AU MOINS 1"},
        {jawal(1, 15_dh), "TAUX NON VALIDE, IL DONNERAIT UN PRIX AU-DESSUS DE LA VALEUR FACIALE"},
        {jawal(1, -5_dh), "TAUX NON VALIDE, IL DONNERAIT UN PRIX NEGATIF"},
    };
    for (const auto& [line, refusal] : cases) {
        const Verdict verdict = recordSale(books, {.cli = "ALAMI", .mayOwe = true, .lines = {line}});
        // An accepted line would give an empty text here and so fail the comparison.
        EXPECT_EQ(verdict ? verdict->text : QString(), refusal);
    }
    EXPECT_EQ(standing() + auditLog(), before);

    // The price of another article is typed, and may stand above its face value.
    const Card charger = *catalogue::Stock(books, Range::Rated).card("CHARGEUR");
    // 70.00 for a face value of 60.00 gives (60 - 70) / 60, that is -16.67 %. The same kind of
    // rate is refused for JAWAL above, but here the article is sold at a typed price. Being the
    // one line in the journal, it also shows that the refused ones were not written.
    sell({saleLine(catalogue::Stock::key(charger, Cost(25_pc)), rateOf(60_dh, 70_dh), 70_dh, 1)}, 70_dh);
    EXPECT_EQ(dump(books.atf, &Line::nom, &Line::taux, &Line::pv), Texts({"CHARGEUR|-16.67|70.00"}));
}

TEST_F(Sales, AClientsRateThatNoFieldTakesIsRefusedAsATypedOneWouldBe)
{
    const Texts before = standing();
    // With -5 %, a card of 10.00 would cost 10.50. The rate comes from the client's record and no
    // key enters it, so the check has to be made when the rate is applied, not just when it is
    // typed.
    books.cre.updateAll([](const Row<Client>&) { return true; }, [](Client& client) { client.tauxj = -5_pc; });
    Driver w(addWindows, "facture", books);
    // Enter on NOUVELLE FACTURE, the date, the kind of client, the client, JAWAL, its card and its lot: the rate is
    // the client's.
    w.type("\n\n\nA\n\n\n\n2\n");
    EXPECT_EQ(w.messages(), Texts({"ATTENTION: TAUX NON VALIDE, IL DONNERAIT UN PRIX AU-DESSUS DE LA VALEUR FACIALE"}));
    // The quantity 2 was typed, but the window stays on this field and the line does not reach the
    // list.
    EXPECT_EQ(w.focus(), "rqte");
    EXPECT_EQ(w.rows("lines"), Texts());
    EXPECT_TRUE(books.atf.isEmpty());
    EXPECT_EQ(standing(), before);
}

TEST_F(Sales, AClickOnWhatCannotTakeTheFocusNeverSendsTheAdvanceElsewhere)
{
    Driver w(addWindows, "facture", books);
    // One line is added, 3 JAWAL 10; then 2 INWI 50 are entered and left in hand.
    w.type("\n\n\nA\n\n\n\n3\n\n");
    w.key(Qt::Key_F3);
    w.type("\n\n2\n");
    EXPECT_EQ(w.focus(), "AJJOUTER>");
    // Below its rows, a click on the list lights none, and Enter removes nothing.
    auto* lines = qobject_cast<QTableView*>(w.find("lines"));
    // Four pixels above the bottom of the list lies below its single row, so the click meets the
    // list without meeting an invoice line. Picking a line would take it off the invoice.
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, {10, lines->viewport()->height() - 4});
    w.type("\n");
    EXPECT_EQ(w.rows("lines").size(), 1);
    w.press("AJJOUTER>");
    EXPECT_EQ(w.focus(), "rav");
    // The line is already added, so this second click has nothing to add, and the focus must stay
    // on the advance.
    w.click("AJJOUTER>");
    const auto labels = w.window()->findChildren<QLabel*>();
    // The label is looked up by its text and the result is used unchecked: the text must match one
    // shown in the window.
    QTest::mouseClick(*std::ranges::find(labels, "AVANCES", &QLabel::text), Qt::LeftButton);
    EXPECT_EQ(w.focus(), "rav");
    // If a click had moved the focus, these digits would land in another field. The advance of
    // 20.00 on 3 × 9.60 + 2 × 47.50 = 123.80 leaves 103.80, and both journal lines carry these
    // document figures.
    w.type("20\n\n");
    EXPECT_EQ(dump(books.atf, &Line::nom, &Line::qte, &Line::totgen, &Line::av, &Line::reste),
              Texts({"JAWAL 10|3|123.80|20.00|103.80", "INWI 50|2|123.80|20.00|103.80"}));
}

TEST_F(Sales, ALineLeftInHandIsSaidAndBookedOnlyOnceAdded)
{
    Driver w(addWindows, "facture", books);
    // The invoice is complete at this point, with one line and an advance of 20.00; the two INWI
    // 50 entered next are not yet part of it.
    w.type("\n\n\nA\n\n\n\n3\n\n20\n");
    EXPECT_EQ(w.focus(), "VALIDER LA FACTURE");
    w.key(Qt::Key_F3);
    w.type("\n\n2\n");
    w.press("VALIDER LA FACTURE");
    EXPECT_EQ(w.messages(), Texts({inHand}));
    // The refusal comes before anything is written, in the audit log as in the journal.
    EXPECT_EQ(auditLog() + journal(books.atf), Texts());
    EXPECT_EQ(w.focus(), "AJJOUTER>");
    w.snapshot("-inhand");

    // The focus was put on AJJOUTER>, so Enter alone adds the line, goes through the advance
    // already typed and validates. The total now counts both lines, 28.80 + 95.00 = 123.80, and
    // the advance is still 20.00.
    w.type("\n\n\n");
    EXPECT_EQ(dump(books.atf, &Line::nom, &Line::qte, &Line::totgen, &Line::av),
              Texts({"JAWAL 10|3|123.80|20.00", "INWI 50|2|123.80|20.00"}));
}

TEST_F(Sales, ARateOrAPriceRetypedAfterTheQuantityShowsTheTotalThatIsBooked)
{
    // One case for each way of setting a price: by a rate in facture, by the price itself in
    // facture10.
    struct Retyped {
        const char* window;
        std::function<void(Hands&)> toQuantity; ///< leaves a quantity accepted
        const char* field;
        const char* value;
        QString question;
        Texts shown; ///< P.U, QTE and TOTAL once the question is answered Oui
    };
    // The Right key chooses the other kind of client, whose name and C.I.N are typed. A rate of 3
    // % and a quantity of 2 are accepted first; the 7 % typed later brings the price down to 9.30,
    // under the cost of 9.40, and the total to 18.60.
    const auto ordinary = [](Hands& w) {
        w.type("\n\n");
        w.key(Qt::Key_Right);
        w.type("\nM. Idrissi\nX9\n\n\n\n3\n2\n");
    };
    // The first article is CABLE USB, whose lot cost 12.00. It is accepted at 20.00 for 5 and then
    // retyped at 11.00, which is below the cost and raises the question.
    const auto rateFree = [](Hands& w) { w.type("\n\n\nA\n\n\n20\n5\n"); };
    for (const auto& [window, toQuantity, field, value, question, shown] :
         {Retyped{"facture", ordinary, "rtaux", "7", deficit, {"9.30", "2", "18.60"}},
          Retyped{"facture10",
                  rateFree,
                  "rpv",
                  "11",
                  "AVERTISSEMENT: ATTENTION   VOUS   AVEZ   UN   DEFICIT   VOUS   VOULEZ   CONTINUER  ?",
                  {"11.00", "5", "55.00"}}}) {
        Driver w(addWindows, window, books);
        toQuantity(w);
        w.click(field);
        // Selecting the content first makes the new value replace the old one instead of being
        // added to its digits.
        w.key(Qt::Key_A, Qt::ControlModifier);
        w.type(value);
        w.answer(true);
        w.type("\n");
        EXPECT_EQ(w.messages(), Texts({question})) << window;
        // The quantity is not typed again: the total has to follow from the new price and the
        // quantity already accepted.
        EXPECT_EQ(w.texts({"rpv", "rqte", "rtot"}), shown) << window;
        w.snapshot("-retyped");
        w.type("\n\n\n\n");
        const Table<Line>& journal = QString(window) == "facture" ? books.atf : books.atf10;
        // The expected journal text is built from the figures shown, so a total that differs
        // between the window and the booking fails here.
        EXPECT_EQ(dump(journal, &Line::pv, &Line::qte, &Line::tot), Texts({shown.join('|')})) << window;
    }
}

TEST_F(Sales, AQuantityIsAWholeNumberOfCardsAndEscapeLeavesTheTicket)
{
    Driver w(addWindows, "facture", books);
    w.type("\n\n\nA\n\n\n\n");
    // After a refusal the text typed stays in the field with the focus on it, ready to be
    // corrected. The next round therefore selects it before typing.
    for (const auto& [typed, refusal] : wholeNumberRefusals) {
        w.key(Qt::Key_A, Qt::ControlModifier);
        w.type(typed + QString('\n'));
        EXPECT_EQ(w.messages(), Texts({refusal}));
        EXPECT_EQ(w.focus(), "rqte");
        EXPECT_EQ(w.text("rqte"), typed);
        EXPECT_EQ(w.rows("lines"), Texts());
    }
    w.key(Qt::Key_A, Qt::ControlModifier);
    w.type("3\n\n");
    // The preview of the ticket goes back with Escape as with RETOUR, and the printer dialog follows.
    w.inNextWindow([](Hands& preview) {
        preview.key(Qt::Key_Escape);
        EXPECT_FALSE(preview.isOpen());
    });
    w.type("\n\n");
    EXPECT_EQ(dump(books.atf, &Line::nom, &Line::qte, &Line::tot), Texts({"JAWAL 10|3|28.80"}));
    const std::vector<Printed> printed = w.reports();
    // The handler dealt with the preview, so what remains is the one printed on paper.
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].onPaper);
}

TEST_F(Sales, AnOrdinaryClientTypesRatesAndMustPayToTheDirham)
{
    Driver w(addWindows, "facture", books);
    w.type("\n\n");
    w.key(Qt::Key_Right);
    // A rate of 6 % on a lot bought at 6 % already raises the question, although the price then
    // equals the cost. Non leaves the quantity disabled until another rate is given.
    w.answer(false);
    w.type("\nM. Idrissi\nX9\n\n\n\n6\n");
    EXPECT_FALSE(w.isEnabled("rqte"));
    // 100.01 % would make the price negative and is refused. 4.55 % then gives 9.545, rounded to
    // 9.55, and 10 cards make 95.50.
    w.type("100.01\n4.55\n10\n\n");
    // F7 goes to the other articles, where the price is typed: 45.00 for the charger brings the
    // total to 140.50.
    w.key(Qt::Key_F7);
    w.type("\n\n45\n1\n");
    w.snapshot("-typed-price");
    // 139.00 would leave 1.50 owed and is refused. The 140.00 given next leaves 0.50, less than a
    // dirham, which is accepted and booked as a credit.
    w.type("\n139\n\n");
    EXPECT_EQ(w.messages(), Texts({deficit, "ATTENTION: TAUX NON VALIDE, IL DONNERAIT UN PRIX NEGATIF", noCredit}));
    EXPECT_TRUE(books.atf.isEmpty());
    w.type("140\n\n");

    // The ctl table holds the invoice twice: the attempt refused for want of payment is logged as
    // well, although it wrote nothing to the journal.
    EXPECT_EQ(
        stored(),
        Texts({"ctl: ADMINISTRATEUR|2026-03-10 10:30:15.250000|2026-03-10|Facture n° :          1",
               "ctl: ADMINISTRATEUR|2026-03-10 10:30:15.250000|2026-03-10|Facture n° :          1",
               "amr: 1|M. Idrissi|X9|2026-03-10 10:30:15.250000|2026-03-10|0.5|CREDIT||RESTE SUR FACTURE N° 1|0.5|1|",
               "san: 1|2026-03-10|ENTREE|PAIEMENT FACTURE N° 1'M. Idrissi'|140.0|140.0|ADMINISTRATEUR|CAISSE|",
               "atf: 1|2026-03-10|FGH||1|0|JAWAL 10|10.0|JAWAL|10|9.55|6.0|4.55|0.0|95.5|140.5|140.0|0.5|M. "
               "Idrissi|X9||2|"
               "PETIT STOCK|10:30:15.25|None|||",
               "atf: 1|2026-03-10|FGH||1|0|CHARGEUR|60.0|AUTRES|1|45.0|25.0|25.0|0.0|45.0|140.5|140.0|0.5|M. "
               "Idrissi|X9||2|"
               "PETIT STOCK|10:30:15.25|None|||",
               "frrk: JAWAL 10|10.0|JAWAL|1|GRAND STOCK|6.0|9.4|100||0.0|0||",
               "frrk: JAWAL 10|10.0|JAWAL|2|PETIT STOCK|6.0|9.4|40||0.0|0||",
               "frrk: JAWAL 10|10.0|JAWAL|2|PETIT STOCK|7.0|9.3|20||0.0|0||",
               "frrk: JAWAL EXP 20|20.0|JAWAL EXP|2|PETIT STOCK|6.0|18.8|30||0.0|0||",
               "frrk: INWI 50|50.0|INWI|1|GRAND STOCK|8.0|46.0|40||0.0|0||",
               "frrk: INWI 50|50.0|INWI|2|PETIT STOCK|8.0|46.0|10||0.0|0||",
               "frrk: CHARGEUR|60.0|AUTRES|2|PETIT STOCK|25.0|45.0|7||0.0|0||", "chhal: 10.0|JAWAL|160||",
               "chhal: 20.0|JAWAL EXP|30||", "chhal: 50.0|INWI|50||", "chhal: 60.0|AUTRES|7||"}));
    EXPECT_EQ(w.reports().at(0).lines,
              Texts({"FACTURE N° 1", "Le 10/03/2026", "Client M. Idrissi", "C.I.N X9", "Article Qté P.U Total",
                     "JAWAL 10", "10 9.55 95.50", "CHARGEUR", "1 45.00 45.00", "Total 140.50 DHS", "Avance 140.00 DHS",
                     "Reste à payer 0.50 DHS",
                     "Arrêtée la présente facture à la somme de :", "CENT QUARANTE DHS CINQUANTE CTS", "page 1 / 1"}));
}

TEST_F(Sales, TheEntryRefusesAnEarlyDateAndMoreThanTheLotHolds)
{
    // 45 of the 50 cards of the small 6 % lot leave it, which keeps 5 for what follows and puts
    // 450.00 on ALAMI's account. It also dates a movement 10/03/2026, which is what makes
    // 09/03/2026 too early.
    sell({jawal(45)}, 0_dh);
    // A threshold of 500 lies far above the cards that remain, so choosing the article brings up
    // the stock warning.
    books.cat.updateFirst(dbf::everyRow, [](Card& card) { card.se = 500; });
    addLot(books.cat.first(), Place::Small, 0_pc, 2);
    Driver w(addWindows, "facture", books);
    w.type("\n09032026\n");
    EXPECT_FALSE(w.isEnabled("rch"));
    w.type("10032026\n\nA\n\n\n\n3\n\n");
    EXPECT_EQ(w.text("rmont1"), "450.00");
    w.pick("cards", "JAWAL 10");
    // The lot has 5 cards and the invoice already takes 3 of them, so 3 more are refused: the
    // lines in the list count against the lot. The 2 typed next just fit.
    w.type("\n3\n");
    EXPECT_EQ(w.messages(), Texts({"AVERTISSEMENT: DATE NON VALIDE IL Y A DES MOUVEMENTS APRES CETTE DATE",
                                   "AVERTIISSEMENT: ATTENTION CET ARTICLE DEPASSE LE SEUIL DE STOCK",
                                   "ATTENTION: QUANTITE  INSSUFISANTE DANS LE STOCK N° 2, LE STOCK CONTIENT 5 UNITE"}));
    w.type("2\n");
    // Choosing another lot makes the quantity accepted for the former one void, so the line cannot
    // be added until a quantity is given again.
    w.pick("smallLots", "0.00");
    EXPECT_EQ(w.text("rpach"), "0.00") << "the lot clicked is the lot taken";
    EXPECT_FALSE(w.isEnabled("AJJOUTER>"));
    // Picking a line in the list takes it off the invoice, and an invoice without lines cannot be
    // validated.
    w.pick("lines", "JAWAL 10");
    EXPECT_EQ(w.text("rtotgen"), "0.00");
    EXPECT_FALSE(w.isEnabled("VALIDER LA FACTURE"));
}

TEST_F(Sales, ADateAfterTodayIsRecordedOnlyOnceConfirmedAndThenHoldsBackEarlierOnes)
{
    const QString question = "CONFIRMATION: LA DATE 29/12/2062 EST POSTERIEURE A AUJOURD'HUI, CONFIRMEZ VOUS ?";
    Driver w(addWindows, "facture", books);
    // After Non the date stays in its field with the focus on it, and the next step remains
    // closed.
    w.answer(false);
    w.type("\n29122062\n");
    EXPECT_EQ(w.messages(), Texts({question}));
    EXPECT_EQ(w.text("rdate"), "29/12/2062");
    EXPECT_EQ(w.focus(), "rdate");
    EXPECT_FALSE(w.isEnabled("rch"));
    w.press("ANNULER");

    w.answer(true);
    // The question is asked again in the new entry, since the refusal was not a confirmation. The
    // confirmed date goes to both the journal and the cash.
    w.type("\n29122062\n\nA\n\n\n\n3\n\n10\n\n");
    EXPECT_EQ(w.messages(), Texts({question}));
    EXPECT_EQ(dump(books.atf, &Line::date, &Line::nom, &Line::qte), Texts({"29/12/2062|JAWAL 10|3"}));
    EXPECT_EQ(dump(books.san, &CashEntry::date, &CashEntry::mont), Texts({"29/12/2062|10.00"}));

    // The date proposed now comes before the sale just booked, so it is turned down in the same
    // way as any date that has later movements.
    w.type("\n\n");
    EXPECT_EQ(w.messages(), Texts({"AVERTISSEMENT: DATE NON VALIDE IL Y A DES MOUVEMENTS APRES CETTE DATE"}));
    EXPECT_FALSE(w.isEnabled("rch"));
}

TEST_F(Sales, ATransferInsideTheSaleCannotLeaveALotShort)
{
    Driver w(addWindows, "facture", books);
    w.type("\n\n\nA\n");
    // Moves cards between the main and the small stock from inside the sale window. A negative
    // quantity moves them back to the main stock.
    const auto transfer = [&](const QString& quantity) {
        w.press("INWI");
        w.type("\n");
        w.answer(true);
        w.pick("mainLots", "8.00");
        w.type(quantity + '\n');
        w.snapshot("-transfer");
        w.type("\n");
    };
    // The small lot goes from 10 to 25 and the invoice then takes all 25. The transfer of -5
    // leaves 20, fewer than the line already in the list needs, so the lot has to be checked again
    // at validation.
    transfer("15");
    w.type("\n25\n\n");
    transfer("-5");
    w.press("VALIDER LA FACTURE");
    // The first two messages come from the transfers. On a list that is too short, value gives an
    // empty text, so a missing message fails the comparison instead of stopping the program.
    EXPECT_EQ(w.messages().value(2),
              "ATTENTION: QUANTITE  INSSUFISANTE DANS LE STOCK N° 2, LE STOCK CONTIENT 20 UNITE");
    // The transfers stand, 40 - 15 + 5 = 30 and 10 + 15 - 5 = 20, and the refused sale took
    // nothing.
    EXPECT_EQ(lots().filter("INWI"), Texts({"INWI 50|1|8.00|30", "INWI 50|2|8.00|20"}));
}

TEST_F(Sales, AFailedValidationRecordsNothingAndKeepsTheInvoice)
{
    Driver w(addWindows, "facture", books);
    w.type("\n\n\nA\n\n\n\n3\n\n10\n");
    // The sound content is kept so the file can be put back while the window remains open with its
    // invoice.
    const std::string sound = contentOf(books.chhal.path());
    setContent(books.chhal.path(), "rubbish");
    w.type("\n");
    // The message must name the table and the folder; what follows them is left open here.
    EXPECT_THAT(w.messages().join("").toStdString(),
                testing::HasSubstr("La table chhal du dossier " + folder.path().string() + " : "));
    EXPECT_EQ(auditLog() + cash() + ledger(), Texts());
    setContent(books.chhal.path(), sound);
    // One Enter is enough: the lines and the advance were kept, and the failed attempt left no
    // first copy in the journal.
    w.type("\n");
    EXPECT_EQ(journal(books.atf).size(), 1);
}

TEST_F(Sales, TwoFailingCallsAnywhereInTheValidationNeverBookItTwiceNorHideIt)
{
    // What a new start finds of the sale.
    const auto state = [&] {
        // The folder is opened anew, so the state comes from the files and not from what the
        // running window still holds in memory.
        const Books restarted(folder.path());
        return journal(restarted.atf) + dump(restarted.san, &CashEntry::mont) +
               dump(restarted.amr, &ClientEntry::mont) + dump(restarted.frrk, &Lot::qte);
    };
    const auto fill = [](Driver& w) { w.type("\n\n\nA\n\n\n\n3\n\n10\n"); };
    // The window is filled first, and the failures concern the press on VALIDER LA FACTURE. The
    // name of the document is passed along with it.
    const Outcomes outcomes = pressWithTwoFailingCalls(
        folder.path(), {addWindows, "facture", fill, "VALIDER LA FACTURE", "la facture N° 1"}, state);
    // A sale changes the quantity of a lot without adding one, so the lots give as many texts
    // before as after and the three extra ones come from the other tables.
    EXPECT_EQ(outcomes.after.size(), state().size() + 3) << "a journal line, a payment and a credit";
    // Once the sale is committed, a failure has to be told as a ticket that was not printed, or
    // the user could take the sale for lost and enter it again.
    EXPECT_THAT(outcomes.failedAfterCommit.join('\n').toStdString(),
                testing::AllOf(testing::HasSubstr("Son ticket n'a pas pu être imprimé"),
                               testing::HasSubstr("La table facture du dossier ")))
        << "the print buffer";
}

TEST_F(Sales, ACancellationUndoesTheSale)
{
    // An earlier sale to the counter client puts 10.00 in the till, which shows that the
    // cancellation takes back the amounts of its own invoice alone.
    sell({jawal(1, 10_dh, 7_pc)}, 10_dh, counterClient);
    const Texts before = standing();
    // The two lines leave different lots, 6 % and 7 %, and both must be filled again. The total is
    // 120.00, with 30.00 paid and 90.00 owed.
    sell({jawal(10), jawal(2, 10_dh, 7_pc)}, 30_dh);
    cancel("facture", "2");
    EXPECT_EQ(standing(), before);
    // The cancelled lines stay and are marked with OUI and the date. A new document 3 of type ATF
    // repeats them with nothing paid and no rest.
    EXPECT_EQ(journal(books.atf),
              Texts({"1|1|FGH|BOUTIQUE|AB1234|JAWAL 10|2|7.00|0.00|10.00|1|10.00|10.00|10.00|0.00||",
                     "2|2|FGH|ALAMI|AB1234|JAWAL 10|2|6.00|0.00|10.00|10|100.00|120.00|30.00|90.00|OUI|10/03/2026",
                     "2|2|FGH|ALAMI|AB1234|JAWAL 10|2|7.00|0.00|10.00|2|20.00|120.00|30.00|90.00|OUI|10/03/2026",
                     "3|3|ATF|ALAMI|AB1234|JAWAL 10|2|0.00|0.00|10.00|10|100.00|120.00|0.00|0.00|OUI|",
                     "3|3|ATF|ALAMI|AB1234|JAWAL 10|2|0.00|0.00|10.00|2|20.00|120.00|0.00|0.00|OUI|"}));
    // Each part goes back where it came from: the 90.00 owed is written off in the ledger, and the
    // 30.00 paid leaves the cash, which keeps the 10.00 of the first sale.
    EXPECT_EQ(ledger().last(), "2|ALAMI|AB1234||DEBIT|90.00|0.00|2||ANNULATION FACTURE N° 2");
    EXPECT_EQ(cash().last(), "3|10/03/2026|SORTIE|30.00|10.00|CAISSE|ADMINISTRATEUR|ANNULATION FACTURE N° 2");
    EXPECT_EQ(auditLog().last(), "Annulation facture n°  :          2");

    Driver w(addWindows, "facture", books);
    w.press("rann");
    // Invoice 2 is already cancelled and is no longer found. Invoice 1 is found and shown, but it
    // belongs to the counter client and its cancellation stays disabled.
    w.type("2\n10032026\n1\n\n");
    EXPECT_EQ(w.messages(), Texts({"Avertissement: Facture introuvable"}));
    EXPECT_EQ(w.text("rcli"), counterClient);
    EXPECT_FALSE(w.isEnabled("ANNULER LA FACTURE"));
    w.press("ANNULER");
    // For a user other than the administrator the tick is refused at once, and the number field
    // does not appear.
    logIn("NADIA");
    w.press("rann");
    EXPECT_EQ(w.messages(), Texts({"Attention: Disponible pour l'ADMINISTRATEUR"}));
    EXPECT_FALSE(w.isShown("rnumf1"));
}

TEST_F(Sales, ACancellationAfterAReturnShowsWhatItBooks)
{
    const Texts before = standing();
    // One case has the return exceed what the client owes, the other has it stay below. With 80.00
    // paid, 14.50 is owed and a return of 28.35 hands back 13.85; with 30.00 paid, 64.50 is owed
    // and falls to 36.15 without any cash.
    struct Case {
        Money paid;
        Texts returnShown; ///< value returned, balance, new rest, cash handed back
        Texts cancellationShown;
        Texts ledgerAdded;
        Texts cashAdded;
    };
    // 94.50 billed and 28.35 returned: the return took the client's rest first, then cash; the cancellation nets both.
    const Case cases[] = {
        {80_dh,
         {"28.35", "14.50", "-13.85", "13.85"},
         {"66.15", "66.15", "0.00"},
         {},
         {"3|10/03/2026|SORTIE|66.15|0.00|CAISSE|ADMINISTRATEUR|ANNULATION FACTURE N° 1"}},
        {30_dh,
         {"28.35", "64.50", "36.15", "0.00"},
         {"66.15", "30.00", "36.15"},
         {"5|ALAMI|AB1234||DEBIT|36.15|0.00|3||ANNULATION FACTURE N° 3"},
         {"5|10/03/2026|SORTIE|30.00|0.00|CAISSE|ADMINISTRATEUR|ANNULATION FACTURE N° 3"}},
    };
    for (const Case& c : cases) {
        sell({jawal(10, 9.45_dh)}, c.paid);
        // The number is read back because the first case's cancellation is a document as well: the
        // second sale is number 3.
        const QString number = shown(books.atf.last().numf);
        {
            Driver w(addWindows, "retour", books);
            // Of the 10 sold, 11 and 0 are refused in turn, and 3 is accepted.
            w.type("\n\n11\n\n0\n\n3\n\n");
            EXPECT_EQ(w.messages(), Texts(2, impossible));
            EXPECT_EQ(w.texts({"rrout", "rtot", "rrest", "rtest"}), c.returnShown);
            w.snapshot();
            w.type("\n");
        }
        // The counts are taken after the return and before the cancellation, so mid gives what the
        // cancellation adds. In the first case the debt is already settled and the ledger gets
        // nothing; the cash gives back 80.00 - 13.85 = 66.15.
        const qsizetype entries = ledger().size();
        const qsizetype operations = cash().size();
        EXPECT_EQ(cancel("facture", number), c.cancellationShown) << "paid " << shown(c.paid).toStdString();
        EXPECT_EQ(ledger().mid(entries), c.ledgerAdded);
        EXPECT_EQ(cash().mid(operations), c.cashAdded);
        EXPECT_EQ(standing(), before);
    }
}

TEST_F(Sales, AnOverPaymentIsHandedBackOnceWhateverComesBack)
{
    const QString alami = "\n\n\nA\n\n\n\n10\n\n100\n\n";             // 10 JAWAL 10 at 9.60, paid 100.00
    const QString ordinary = "\nKARIM\n\n\n\n\n5.5\n10\n\n94.55\n\n"; // 10 at 9.45, paid 94.55
    struct Case {
        QString client;
        QString sale; ///< typed after "NOUVELLE FACTURE" and the date
        Whole returned;
        Texts returnShown; ///< value returned, balance, new rest, cash handed back
        Texts cancellationShown;
        Texts cashAdded;
    };
    // The first sale makes 96.00 and is paid 100.00, so its rest is -4.00. Returning 3 cards hands
    // back 28.80 + 4.00 = 32.80, and the cancellation then returns the 67.20 of the 7 cards left,
    // without the 4.00 a second time. When all 10 come back first, the cancellation moves no
    // money.
    const Case cases[] = {
        {"ALAMI",
         alami,
         3,
         {"28.80", "-4.00", "-32.80", "32.80"},
         {"67.20", "67.20", "0.00"},
         {"PAIEMENT RETOUR RECHARGE ALAMI|SORTIE|32.80", "ANNULATION FACTURE N° 1|SORTIE|67.20"}},
        {"ALAMI",
         alami,
         10,
         {"96.00", "-4.00", "-100.00", "100.00"},
         {"0.00", "0.00", "0.00"},
         {"PAIEMENT RETOUR RECHARGE ALAMI|SORTIE|100.00"}},
        {"KARIM",
         ordinary,
         3,
         {"28.35", "-0.05", "-28.40", "28.40"},
         {"66.15", "66.15", "0.00"},
         {"PAIEMENT RETOUR RECHARGE KARIM|SORTIE|28.40", "ANNULATION FACTURE N° 5|SORTIE|66.15"}},
    };
    for (const Case& c : cases) {
        // Adds the balance of the case's client, since the fixture's list covers ALAMI alone. The
        // call is qualified because the lambda hides the member of the same name.
        const auto standing = [&] { return Sales::standing() << shown(partyBalance(books, Side::Client, c.client)); };
        const Texts before = standing();
        {
            Driver w(addWindows, "facture", books);
            w.type("\n\n");
            if (c.client != "ALAMI")
                w.key(Qt::Key_Right);
            w.type(c.sale);
            EXPECT_EQ(w.reports().size(), 2u) << "the ticket is shown and printed";
        }
        const Line sold = books.atf.last();
        // Makes sure the sale really is over-paid; otherwise the case would prove nothing about
        // handing money back.
        EXPECT_LT(sold.reste, Money()) << c.client.toStdString();
        const auto cash = [&] { return dump(books.san, &CashEntry::des, &CashEntry::op, &CashEntry::mont); };
        const qsizetype operations = cash().size();
        {
            Driver w(addWindows, "retour", books);
            w.pick("invoices", shown(sold.numf) + '|');
            w.pick("lines", "JAWAL 10|10");
            w.type(digits(c.returned) + "\n\n");
            EXPECT_EQ(w.texts({"rrout", "rtot", "rrest", "rtest"}), c.returnShown);
            w.type("\n");
        }
        EXPECT_EQ(partyBalance(books, Side::Client, c.client), 0_dh) << "the return settled the over-payment";
        // The return has brought the balance to zero, so the entries counted here must still be
        // the whole ledger after the cancellation.
        const Texts entries = ledger();
        EXPECT_EQ(cancel("facture", shown(sold.numf)), c.cancellationShown);
        EXPECT_EQ(ledger(), entries) << "nothing is owed either way";
        EXPECT_EQ(cash().mid(operations), c.cashAdded);
        EXPECT_EQ(standing(), before) << c.client.toStdString() << ' ' << c.returned;
    }
}

TEST_F(Sales, ALineOfAnOlderFolderIsNotTakenForAReturn)
{
    // An older folder kept the unit price rounded and the total of the unrounded one: 3 × 9.575 make 28.73.
    Line line = jawal(3, 9.58_dh);
    // 3 × 9.58 is 28.74, one centime more than the total kept. A cancellation that took this gap
    // for returned goods would show other figures; it has to keep to the 28.73 stored.
    line.tot = 28.73_dh;
    const Texts before = standing();
    sell({line}, 30_dh);
    EXPECT_EQ(cancel("facture", "1"), Texts({"28.73", "30.00", "-1.27"}));
    EXPECT_EQ(standing(), before);
}

TEST_F(Sales, AReturnIsWorthWhatWasBilled)
{
    // 4.55 % of 10.00 gives 9.545, billed as 9.55. The return of 50 is worth 50 × 9.55 = 477.50,
    // where the unrounded price would give 477.25. Nothing is paid, so 10.00 for the other line is
    // still owed afterwards.
    sell({saleLine({"JAWAL 10", 10_dh, "JAWAL", Cost(6_pc)}, 4.55_pc, 9.55_dh, 50), jawal(1, 10_dh, 7_pc)}, 0_dh);
    Driver w(addWindows, "retour", books);
    w.type("\n\n50\n\n\n");
    EXPECT_EQ(ledger().last(), "2|ALAMI|||DEBIT|477.50|10.00|0||Paiement au retour des recharges");
    // The returned line keeps its billed total while its quantity falls to 0.
    EXPECT_EQ(dump(books.atf, &Line::qte, &Line::tot), Texts({"0|477.50", "1|10.00"}));
}

TEST_F(Sales, AReturnToASupplierIsBoundByTheMainStock)
{
    // The voucher is written without filling the lots, so the main stock still has 100 cards
    // against the 130 bought.
    buy({70, 60});
    post(books, SupplierEntry{.bia = "ATLAS", .mont = 900_dh, .nat = op::owed});
    Driver w(addWindows, "retour", books);
    w.pick("vouchers", "1|ATLAS");
    w.pick("lines", "JAWAL 10|60");
    w.type("60\n\n");
    w.pick("lines", "JAWAL 10|70");
    // After the first 60, the main lot has 40 cards left: 41 is refused although the line bought
    // 70, and 40 empties the lot.
    w.type("41\n\n40\n\n\n");
    EXPECT_EQ(w.messages(), Texts({impossible}));
    EXPECT_EQ(dump(books.atf, &Line::qte), Texts({"30", "0"}));
    EXPECT_EQ(lots().first(), "JAWAL 10|1|6.00|0");
    // The goods returned are worth 100 × 9.40 = 940.00. This settles the 900.00 owed to the
    // supplier, and the 40.00 beyond it goes to the safe.
    EXPECT_EQ(partyBalance(books, Side::Supplier, "ATLAS"), 0_dh);
    EXPECT_EQ(boxBalance(books, box::safe), 40_dh);
}

TEST_F(Sales, ARateFreeInvoiceHasItsOwnJournalAndTexts)
{
    // A sale with rates comes first to show that the two journals number their documents
    // separately: the rate-free invoice below is number 1 too.
    sell({jawal(1)}, 10_dh);
    {
        Driver w(addWindows, "facture10", books);
        w.answer(true);
        // The price 11.00 is under the cost of 12.00 and is confirmed, 16 exceeds the 15 in the
        // small stock, and 4 is accepted.
        w.type("\n\n\nA\n\n\n11\n16\n4\n\n");
        // The article is already on the list, which raises the information message. What is
        // entered now takes the place of the first line: 5 at 20.00 are booked, not 9.
        w.pick("cards", "CABLE USB");
        w.type("\n20\n5\n");
        w.snapshot();
        w.type("\n60\n\n");
        EXPECT_EQ(
            w.messages(),
            Texts({"AVERTISSEMENT: ATTENTION   VOUS   AVEZ   UN   DEFICIT   VOUS   VOULEZ   CONTINUER  ?",
                   "ATTENTION: QUANTE  INSSUFISANTE DANS LE STOCK N° 2, LE STOCK CONTIENT         15 UNITE",
                   "Information: Article figure déja sur la liste des commandes,avec la quntité affichée apres Ok"}));
        EXPECT_THAT(w.reports().at(0), HasLine("CABLE USB 5 20.00 100.00"));
    }
    EXPECT_EQ(books.frrk10.last().qte, 10);
    {
        Driver w(addWindows, "editfact10", books);
        w.type("\n\n");
        EXPECT_EQ(w.reports().at(0).name, "facture10");
    }
    cancel("facture10", "1");
    EXPECT_EQ(journal(books.atf10),
              Texts({"1|1|FGH|ALAMI|AB1234|CABLE USB|2|12.00|0.00|20.00|5|100.00|100.00|60.00|40.00|OUI|10/03/2026",
                     "2|2|ATF|ALAMI|AB1234|CABLE USB|2|12.00|0.00|20.00|5|100.00|100.00|0.00|0.00|OUI|"}));
    // The entry left out is that of the sale with rates. The audit log marks both rate-free
    // operations, while in the ledger and the cash the mark appears on the sale but not on its
    // cancellation.
    EXPECT_EQ(auditLog().mid(1),
              Texts({"Facture n° :          1SANS TAUX", "Annulation facture n°  :          1SANS TAUX"}));
    EXPECT_EQ(dump(books.amr, &ClientEntry::obs),
              Texts({"RESTE SUR FACTURE N° 1SANS TAUX", "ANNULATION FACTURE N° 1"}));
    EXPECT_EQ(dump(books.san, &CashEntry::caisse, &CashEntry::des).mid(1),
              Texts({"|PAIEMENT FACTURE N° 1SANS TAUX", "|ANNULATION FACTURE N° 1"}));
    EXPECT_EQ(books.chhal10.first().qte, 45);
}

TEST_F(Sales, TheArchiveFindsLiveDocumentsAndPrintsThemAgain)
{
    // One article from two lots at two prices: 2 × 9.60 + 3 × 9.50 = 47.70. With 7.00 paid, 40.70
    // is left.
    sell({jawal(2, 9.6_dh), jawal(3, 9.5_dh, 7_pc)}, 7_dh);
    sell({jawal(1)}, 10_dh, "Passant");
    sell({jawal(1)}, 10_dh);
    buy({-5, 10, 20});
    // Invoice 3 is cancelled so that the lists below can show that it is left out.
    cancel("facture", "3");
    {
        Driver w(addWindows, "editfact", books);
        EXPECT_EQ(w.rows("invoices") + w.rows("vouchers"), Texts({"1|ALAMI", "2|Passant", "1|ATLAS"}));
        // The number applies to both lists; the voucher has number 1 and disappears.
        w.enter("rnn", "2");
        EXPECT_EQ(w.rows("invoices") + w.rows("vouchers"), Texts({"2|Passant"}));
        // Filling the date and the client shows invoice 1 again, so the number no longer narrows
        // the lists. The client narrows the invoices and leaves the supplier's voucher in place.
        w.enter("rd1", "10032026");
        w.choose("rcli", "ALAMI");
        EXPECT_EQ(w.rows("invoices") + w.rows("vouchers"), Texts({"1|ALAMI", "1|ATLAS"}));

        w.pick("invoices", "1|");
        EXPECT_EQ(w.texts({"rtt1", "rtt2", "rtt3"}), Texts({"47.70", "7.00", "40.70"}));
        w.snapshot();
        w.press("A5");
        w.press("A4");
        w.pick("vouchers", "1|");
        w.press("Visualiser");
        EXPECT_FALSE(w.isEnabled("Visualiser"));
        const std::vector<Printed> reports = w.reports();
        // Three documents are asked for and each gives two reports, hence the even indexes below.
        ASSERT_EQ(reports.size(), 6u);
        EXPECT_EQ(Texts({reports[0].name, reports[2].name, reports[4].name}),
                  Texts({"facturep", "facture", "FACTURE11"}));
        // The two lines print as one for the article, with the quantities and totals added up; the
        // unit price 9.50 is that of the second line.
        EXPECT_THAT(reports[0], HasLine("JAWAL 10 5 9.50 47.70"));
        // The two formats are compared from their fourth line on, so their first three lines may
        // differ.
        EXPECT_EQ(reports[2].lines.mid(3), reports[0].lines.mid(3));
        EXPECT_THAT(reports[4], HasLine("JAWAL 10 5 0.00 0.00"));
        // The offered cards stay apart from the paid ones, and the two paid lines are added up: 10
        // + 20 at 9.40 make 282.00.
        EXPECT_THAT(reports[4], HasLine("JAWAL 10 30 9.40 282.00"));
    }

    // A rate-free voucher, a paid line and then an offered one.
    const Line cable{.num = 1, .date = today(), .op = op::purchase, .numb = 1, .nom = "CABLE USB", .bia = "ATLAS"};
    // The voucher is appended straight to the journal, with the paid line first this time, so that
    // both orders of paid and offered are covered.
    appendDocument(books.atf10, {withPrice(cable, 12_dh, 10), withPrice(cable, 0_dh, 2)}, {120_dh, {}});
    Driver rateFree(addWindows, "editfact10", books);
    rateFree.pick("vouchers", "1|ATLAS");
    rateFree.press("Visualiser");
    const Printed voucher = rateFree.reports().at(0);
    EXPECT_EQ(voucher.name, "FACTURE1110");
    EXPECT_THAT(voucher, HasLine("CABLE USB 10 12.00 120.00"));
    EXPECT_THAT(voucher, HasLine("CABLE USB 2 0.00 0.00"));
}

TEST_F(Sales, ALongInvoiceKeepsItsLetterheadAndEveryLine)
{
    books.logo.append(
        {"12, avenue des Palmiers – Tél. 05 35 00 00 00 – Merci de votre confiance", "RECHARGES DE L'ATLAS", "FÈS"});
    // The format is given explicitly, so the picture is written as PNG whatever the extension of
    // its file says.
    drawing("cards", {420, 320}).save((folder.path() / "logo/logo.jpg").c_str(), "PNG");
    const QString client = "COOPERATIVE DES EPICIERS ET MARCHANDS DE JOURNAUX DU QUARTIER DE L'ANCIENNE GARE";
    std::vector<Line> lines;
    // The face values run from 5.00 to 225.00 and add up to 5 175.00. At 4 % off and 100 cards of
    // each, the total is 5 175 × 0.96 × 100 = 496 800.00, as expected below.
    for (int value = 1; value <= 45; ++value) {
        const Card card = addCard("TELE-CARTE EXP", 5_dh * value);
        addLot(card, Place::Small, 6_pc, 100);
        lines.push_back(saleLine(catalogue::Stock::key(card, Cost(6_pc)), 4_pc, priceAt(card.cat, 4_pc), 100));
    }
    sell(lines, 1000_dh, client);
    Responder responder;
    for (const char* layout : {"tiquet", "facture", "facturep"})
        preview(documentReport(books, layout, findDocument(books.atf, Side::Client, 1)));
    for (const Printed& report : responder.reports()) {
        EXPECT_EQ(report.lines.filter("TELE-CARTE EXP").size(), 45);
        EXPECT_THAT(report, HasLine("Total 496 800.00 DHS"));
        // The ticket stays on one page however many lines it has, while the two other layouts go
        // on to a second one.
        EXPECT_THAT(report, HasLine(report.name == "tiquet" ? "page 1 / 1" : "page 2 / 2"));
        EXPECT_TRUE(report.lines.join(' ').contains(client));
    }
}

TEST_F(Sales, EveryLayoutOfAnInvoicePrintsLongNamesWholeAndLargePricesAtFullSize)
{
    // Three names differ in their last letter alone, so a name cut short would not be found. The
    // fourth is made of wide letters to fill the column.
    const Texts names = {"ECOUTEURS SANS FIL A", "ECOUTEURS SANS FIL B", "ECOUTEURS SANS FIL C",
                         "WWWWWWWWWWWWWWWWWWWW"};
    std::vector<Line> lines;
    for (const QString& name : names) {
        const bool large = name.endsWith('C');
        const Money price = large ? 12'345'678.90_dh : 45_dh;
        const Card card = addCard("AUTRES", price, name);
        addLot(card, Place::Small, 25_pc, 8);
        lines.push_back(saleLine(catalogue::Stock::key(card, Cost(25_pc)), 0_pc, price, large ? 3 : 1));
    }
    sell(lines, 0_dh);
    for (const char* layout : {"tiquet", "facture", "facturep"}) {
        // A new responder for each layout makes the first report the one of that layout.
        Responder responder;
        preview(documentReport(books, layout, findDocument(books.atf, Side::Client, 1)));
        const Printed invoice = responder.reports().at(0);
        for (const QString& name : names)
            EXPECT_TRUE(invoice.text().contains(name)) << layout << ": " << name.toStdString();
        // The large price and its total, 37 037 036.70, against an ordinary price.
        EXPECT_THAT(invoice, PrintsAtFullSize("678.90", "45.00"));
        EXPECT_THAT(invoice, PrintsAtFullSize("036.70", "45.00"));
    }
}

TEST_F(Sales, TheTicketCutsALongWordOfTheClientWithAHyphenAndKeepsEachNameByItsFigures)
{
    // A single word without a blank leaves no natural place to break the line.
    const QString client = "QUINCAILLERIEGENERALEDUQUARTIERDESHABOUS";
    const Texts names = {"CASQUE", "CHARGEUR", "CABLE", "ECOUTEURS", "SUPPORT", "BATTERIE"};
    std::vector<Line> lines;
    for (int i = 0; i < int(names.size()); ++i) {
        // The prices 11.00 to 16.00 all differ, so a figure on the ticket points to one article.
        const Card card = addCard("AUTRES", Money::whole(11 + i), names[i]);
        addLot(card, Place::Small, 25_pc, 8);
        lines.push_back(saleLine(catalogue::Stock::key(card, Cost(25_pc)), 0_pc, card.cat, 1));
    }
    sell(lines, 0_dh, client);
    Responder responder;
    preview(documentReport(books, "tiquet", findDocument(books.atf, Side::Client, 1)));
    const Printed ticket = responder.reports().at(0);

    const auto line =
        std::ranges::find_if(ticket.lines, [](const QString& text) { return text.startsWith("Client "); });
    // The line after the client's is read just below, so it has to exist.
    ASSERT_TRUE(line != ticket.lines.end() && line + 1 != ticket.lines.end()) << ticket.text().toStdString();
    EXPECT_TRUE(line->endsWith('-')) << line->toStdString();
    // Leaves out the seven characters of "Client " and the final hyphen, then joins the next line:
    // no letter of the name may be lost or doubled at the cut.
    EXPECT_EQ(line->mid(7).chopped(1) + *(line + 1), client);

    // Each name stands nearer to its own figures, on the line below it, than to the next article.
    const std::vector<Printed::Word> words = ticket.words();
    // Finds the first word with this text. With a quantity of 1 the unit price and the total read
    // the same, and both stand on the article's line of figures.
    const auto boxOf = [&](const QString& text) {
        const auto word = std::ranges::find(words, text, &Printed::Word::text);
        return word == words.end() ? QRectF() : word->box;
    };
    // Stops before the last article, which has no next name to compare with.
    for (int i = 0; i + 1 < int(names.size()); ++i) {
        const QRectF name = boxOf(names[i]), figures = boxOf(shown(Money::whole(11 + i)));
        const QRectF next = boxOf(names[i + 1]);
        ASSERT_TRUE(name.bottom() < figures.top() && figures.bottom() < next.top()) << names[i].toStdString();
        // The gap between a name and its figures must be less than half the gap between these
        // figures and the next name.
        EXPECT_LT((figures.top() - name.bottom()) * 2, next.top() - figures.bottom()) << names[i].toStdString();
    }
}

TEST_F(Sales, TheEarlierCancellationNeedsTheCashAndFillsTheChosenDepot)
{
    // The total is 100.00, with 80.00 paid and 20.00 owed; the cards come from the 7 % lot of the
    // small stock.
    sell({jawal(10, 10_dh, 7_pc)}, 80_dh);
    // Cheque 77 carries the number of the invoice and must go with it; cheque 78 is tied to none
    // and must stay.
    books.sik.replace({{.nch = "77", .montc = 80_dh, .date = today(), .num = 1}, {.nch = "78"}});
    // Leaves 79.99 in the cash, one centime short of the 80.00 to hand back, to test the limit
    // exactly.
    post(books, CashEntry{.op = op::out, .mont = 0.01_dh});
    Driver w(addWindows, "anfact", books);
    // Invoice 2 does not exist and is refused; invoice 1 is then found from the same field.
    w.type("\n2\n1\n");
    w.choose("rcd", "1");
    EXPECT_EQ(w.texts({"rav", "rmont", "rnch"}), Texts({"80.00", "20.00", "77"}));
    w.snapshot();
    w.press("ANNULER LA FACTURE");
    EXPECT_EQ(
        w.messages(),
        Texts({"AVERTISSEMENT: FACTURE NON TROUVEE ENTRER UN NUMERO DE FACTURE VALID",
               "AVERTISSEMENT: AVOIR INSUFISANT A LA CAISSE POUR LE RETOURNER AU CLIENT. ALIMENTEZ VOTRE CAISEE"}));
    // With 80.00 in the cash again, the same press succeeds without anything being typed again,
    // and the journal shows a single cancellation.
    post(books, CashEntry{.op = op::in, .mont = 0.01_dh});
    w.press("ANNULER LA FACTURE");
    EXPECT_EQ(dump(books.atf, &Line::op, &Line::an, &Line::ann, &Line::dateann),
              Texts({"FGH|OUI|OUI|10/03/2026", "ATF|OUI|OUI|"}));
    // The cards came from the small stock but go to depot 1, chosen above, where they appear as a
    // 7 % lot of their own.
    EXPECT_EQ(lots().last(), "JAWAL 10|1|7.00|10");
    EXPECT_EQ(cash().last(), "4|10/03/2026|SORTIE|80.00|0.00|||ANNULATION FACTURE N° :         1");
    EXPECT_EQ(ledger().last(), "2|ALAMI|AB1234||DEBIT|20.00|0.00|1||ANNULATION DE LA FACTURE N°          1");
    EXPECT_EQ(dump(books.sik, &Cheque::nch), Texts({"78"}));

    sell({jawal(1)}, 10_dh, counterClient);
    w.press("AUTRE FACTURE");
    // The number is 3 because the cancellation took number 2.
    w.type("3\n");
    EXPECT_EQ(w.text("rcli"), counterClient);
    EXPECT_FALSE(w.isEnabled("rcd")) << "the counter's invoice cannot be cancelled";
}

TEST(AmountInWords, KeepsTheBlanksOfItsEmptyGroups)
{
    // The words are built by groups, from milliards down to units, and an empty group still leaves
    // its blank: 101 000 starts with two blanks and 1 001 000 with one. A single thousand reads
    // MILLE without UN. An amount of a million million lies beyond the groups and reads as zero,
    // and a negative one gets MOINS before its words.
    const std::pair<Money, const char*> cases[] = {
        {0_dh, "   ZERO DHS ZERO CTS"},
        {17.11_dh, "   DIX SEPT DHS ONZE CTS"},
        {21.7_dh, "   VINGT ET UN DHS SOIXANTE DIX CTS"},
        {81.91_dh, "   QUATRE VINGT ET UN DHS QUATRE VINGT ET ONZE CTS"},
        {101.8_dh, "   CENT UN DHS QUATRE VINGT CTS"},
        {1000_dh, "   MILLE  DHS ZERO CTS"},
        {1999.71_dh, "   MILLE NEUF CENT QUATRE VINGT DIX NEUF DHS SOIXANTE ET ONZE CTS"},
        {101'000_dh, "  CENT UN MILLE  DHS ZERO CTS"},
        {1'001'000_dh, " UN MILLION  MILLE  DHS ZERO CTS"},
        {1'000'000'000_dh, "UN MILLIARD    DHS ZERO CTS"},
        {1'000'000'000'000_dh, "   ZERO DHS ZERO CTS"},
        {-125.5_dh, "MOINS    CENT VINGT CINQ DHS CINQUANTE CTS"},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(lchif(amount), words);
}

TEST_F(Sales, AValueTypedThenAGreyControlClickedActsOnTheValueTyped)
{
    Driver w(addWindows, "facture", books);
    w.type("\n\n");
    w.key(Qt::Key_Right);
    w.type("\nM. Idrissi\nX9\n\n\n\n");
    // Each control is grey until the field before it is left: the click leaves it, then acts.
    w.type("4");
    // The 4 was typed without Enter. Leaving the rate accepts it and enables the quantity, so the
    // click that causes this must still reach the quantity.
    w.click("rqte");
    w.type("3");
    EXPECT_EQ(w.texts({"rtaux", "rqte"}), Texts({"4.00", "3"}));
    w.click("AJJOUTER>");
    EXPECT_EQ(w.rows("lines").size(), 1);
    EXPECT_EQ(w.text("rtotgen"), "28.80");
    // No advance was typed, and the ordinary client's invoice is booked as paid in full: 3 × 9.60
    // = 28.80.
    w.click("VALIDER LA FACTURE");
    EXPECT_EQ(dump(books.atf, &Line::nom, &Line::taux, &Line::pv, &Line::qte, &Line::totgen, &Line::av),
              Texts({"JAWAL 10|4.00|9.60|3|28.80|28.80"}));

    // A credit client's advance, typed and never left.
    w.press("NOUVELLE FACTURE");
    w.type("\n\nA\n\n\n\n3\n\n");
    w.key(Qt::Key_F3);
    w.type("\n\n2");
    w.click("AJJOUTER>");
    EXPECT_EQ(w.focus(), "rav");
    w.type("20");
    // The click has to take in the 20 still being typed before it books; otherwise the advance
    // would be missing from the journal.
    w.click("VALIDER LA FACTURE");
    EXPECT_EQ(dump(books.atf, &Line::numf, &Line::nom, &Line::qte, &Line::totgen, &Line::av, &Line::reste).mid(1),
              Texts({"2|JAWAL 10|3|123.80|20.00|103.80", "2|INWI 50|2|123.80|20.00|103.80"}));
    // None of these clicks may raise a refusal, in either of the two invoices.
    EXPECT_TRUE(w.messages().isEmpty());
}

TEST_F(Sales, ATickWhoseSettlingIsAnsweredNonLeavesTheInvoiceBeingTyped)
{
    Driver w(addWindows, "facture", books);
    w.type("\n\n");
    w.key(Qt::Key_Right);
    // The rate is left without Enter, so it is still to be settled when the tick is clicked.
    w.type("\nM. Idrissi\nX9\n\n\n\n6");
    w.answer(false);
    // Leaving the rate raises the deficit question. Answered Non, it keeps the focus on the rate
    // and the tick must not take effect, since switching to a cancellation would drop the client
    // and the rate already typed.
    w.click("rann");
    EXPECT_EQ(w.messages(), Texts({deficit}));
    EXPECT_FALSE(qobject_cast<QCheckBox*>(w.find("rann"))->isChecked());
    EXPECT_EQ(w.texts({"rcli", "rtaux"}), Texts({"M. Idrissi", "6.00"}));
    EXPECT_EQ(w.focus(), "rtaux");
}

} // namespace
} // namespace korvale::sales
