/*
 * Exercises purchasing from typed keys down to the tables: vouchers with and without rates,
 * orders, cancellations and returns to a supplier. The fixture fills the books with stock, a
 * second supplier and opening cash; its helpers then record a purchase, a sale or a transfer
 * directly, so that a test can put the books in a given state before a window opens on them. What
 * was booked is read back as rows of text from the journal, the supplier ledger, the cash journal,
 * the lots and the stock totals. Sales and purchases share one run of movement numbers, which is
 * why several tests sell first. The windows propose 10 March 2026 as the date, while the helpers
 * book on the 9th unless told otherwise.
 */
#include "catalogue/stock.h"
#include "catalogue/windows/windows.h"
#include "purchasing/cancellation.h"
#include "purchasing/order.h"
#include "purchasing/windows/windows.h"
#include "sales/returns.h"
#include "sales/sale.h"
#include "sales/windows/windows.h"
#include "support/presses.h"

namespace korvale::purchasing {
namespace {

using catalogue::Cost;
using catalogue::Stock;

// These texts are compared whole with what the windows say, so their spelling, spaces and dots
// must stay as the program has them.
const QString alreadyListed =
    "Information: Article figure déja sur la liste des commandes,avec la quntité affichée apres Ok";
const QString noCash = "AVERTISSEMENT: AVOIR INSUFISANT A LA CAISSE.VOUS DEVEZ ALIMENTER VOTRE CAISSE";
const QString tooEarly = "AVERTISSEMENT: DATE NON VALIDE IL Y A DES MOUVEMENTS APRES CETTE DATE";
const QString notFound = "Avertissement: Bon introuvable";
const QString inHand = "ATTENTION: LA LIGNE EN COURS N'EST PAS ENCORE AJOUTEE : APPUYEZ SUR AJJOUTER> OU CHOISISSEZ DE "
                       "NOUVEAU L'ARTICLE";

class Purchasing : public Shop {
protected:
    Purchasing()
    {
        stockUp();
        // RIF differs from ATLAS by its 9 % on JAWAL, so a price left over from the wrong supplier
        // shows up: 9.10 against 9.40 for a JAWAL 10.
        books.bia.append({{.tauxj = 9_pc}, 2, "RIF", ""});
        // The two boxes hold different sums so that a test can tell a rule on the safe alone, at
        // 1000, from a rule on all the cash, at 1500.
        post(books, CashEntry{.op = op::in, .mont = 1000_dh, .caisse = box::safe});
        post(books, CashEntry{.op = op::in, .mont = 500_dh, .caisse = box::till});
    }

    Texts ledger() const
    {
        using E = SupplierEntry;
        return dump(books.amri, &E::bia, &E::date, &E::nat, &E::mont, &E::bal, &E::numb, &E::uti, &E::obs);
    }
    /// Without the two opening entries.
    Texts cash() const
    {
        using E = CashEntry;
        // The balance column runs over both boxes together: the opening entries leave it at 1
        // 500.00.
        return dump(books.san, &E::date, &E::op, &E::mont, &E::bal, &E::caisse, &E::uti, &E::des).mid(2);
    }
    static Texts journal(const Table<Line>& table)
    {
        // The expected rows below follow this order of columns. On an offered line taux is 100.00
        // and tauxx keeps the supplier's usual rate, while on other lines tauxx is 0.00.
        return dump(table, &Line::num, &Line::numb, &Line::date, &Line::op, &Line::bia, &Line::nom, &Line::pach,
                    &Line::taux, &Line::tauxx, &Line::qte, &Line::tot, &Line::totgen, &Line::av, &Line::reste,
                    &Line::ann, &Line::dateann);
    }

    // The name must be in the rated stock, because the result is dereferenced unchecked.
    Card card(const QString& name) { return *Stock(books, Range::Rated).card(name); }
    Line jawal(Whole quantity, Rate rate = 6_pc) { return lineAtRate(card("JAWAL 10"), rate, quantity); }
    sales::Document voucher(Whole number) { return sales::findDocument(books.atf, Side::Supplier, number); }

    void buy(const std::vector<Line>& lines, Money paid, QDate date = QDate(2026, 3, 9))
    {
        // The rules return a message when they refuse and nothing when they accept, so a false
        // result means that the voucher was booked.
        ASSERT_FALSE(recordVoucher(books, {Origin::Voucher, date, "ATLAS", lines, paid}));
    }

    /// An invoice of JAWAL 10, paid in full. It takes a movement number and no voucher number.
    void sell(Whole quantity, Rate lot)
    {
        // Taking the numbers from the journal just before the sale makes the invoice advance the
        // movement number, so the next voucher has different values in num and numb.
        const NextDocument next = nextDocument(books.atf);
        // The rate given as cost picks the lot that the goods leave, so a test can sell from the
        // very lot it has just bought.
        const Line line = sales::saleLine(Stock::key(card("JAWAL 10"), Cost(lot)), 0_pc, 10_dh, quantity);
        ASSERT_FALSE(sales::recordSale(
            books, {sales::Origin::Invoice, next.num, next.numf, QDate(2026, 3, 9), "X", "", false, {line}, line.tot}));
    }

    void moveToSmallStock(Range range, const Line& line, Whole quantity)
    {
        Stock stock(books, range);
        // The line serves only to find its lot by card and rate, so callers may give it a quantity
        // of 0; the quantity moved is the separate argument.
        catalogue::Transfer transfer = stock.startTransfer(stock.key(line));
        ASSERT_FALSE(transfer.move(quantity));
        stock.record(transfer);
    }

    /// Answers the messages that follow the question.
    Texts cancel(const QString& window, const QString& keys, bool confirmed = true)
    {
        Driver w(addWindows, window, books);
        w.press("rann");
        w.type(keys);
        w.pick("lines", "");
        w.snapshot("-cancel");
        // The answer has to be set before the press that raises the question.
        w.answer(confirmed);
        // The button's name ends with a space, and the lookup needs it.
        w.press("ANNULER LE BON ");
        EXPECT_EQ(w.rows("lines"), Texts());
        EXPECT_EQ(w.focus(), "NOUVEAU BON");
        // Drops the confirmation question, so an empty result means that nothing was said after
        // it.
        return w.messages().mid(1);
    }
};

/// From "QUANTITE", marks the line as offered and adds it.
void addOffered(Hands& w, const QString& quantity)
{
    w.type(quantity + '\n');
    // Goes back from the field after the quantity to the choice of offer, and the arrow switches
    // it to yes.
    w.key(Qt::Key_Backtab);
    w.key(Qt::Key_Right);
    w.type("\n\n");
}

TEST_F(Purchasing, AVoucherByKeyboardAlone)
{
    // Takes movement number 1 and puts 10.00 in the till. The voucher below is therefore movement
    // 2 but voucher 1, and the cash stands at 1 510.00.
    sell(1, 7_pc);
    Driver w(addWindows, "achat", books);
    w.type("\n\nA\n\n\n100\n\n");
    w.key(Qt::Key_F1);
    w.type("\n");
    addOffered(w, "5");
    w.key(Qt::Key_F7);
    w.type("\n40\n3\n");
    w.snapshot();
    // One centime more than the safe holds. The advance is refused although both boxes together
    // would cover it.
    w.type("\n1000.01\n");
    EXPECT_EQ(w.messages(), Texts({noCash})) << "the till does not count";
    EXPECT_FALSE(w.isEnabled("VALIDER LE BON"));
    w.type("1000\n\n");

    EXPECT_EQ(auditLog().mid(1), Texts({"Facture de vente n°:          1"}));
    // 100 x 9.40 + 5 offered + 3 x 40.00 make 1 060.00; with 1 000.00 paid, 60.00 goes to the
    // supplier's account.
    EXPECT_EQ(ledger(), Texts({"ATLAS|10/03/2026|CONTRE|60.00|60.00|2||Reste sur la facture N° 1"}));
    EXPECT_EQ(cash().mid(1),
              Texts({"10/03/2026|SORTIE|1 000.00|510.00|COFFRE FORT|ADMINISTRATEUR|PAIEMENT FACTURE N° 1'ATLAS'"}));
    EXPECT_EQ(journal(books.atf).mid(1),
              Texts({"2|1|10/03/2026|ATF|ATLAS|JAWAL 10|9.40|6.00|0.00|100|940.00|1 060.00|1 000.00|60.00||",
                     "2|1|10/03/2026|ATF|ATLAS|JAWAL 10|0.00|100.00|6.00|5|0.00|1 060.00|1 000.00|60.00||",
                     "2|1|10/03/2026|ATF|ATLAS|CHARGEUR|40.00|33.33|0.00|3|120.00|1 060.00|1 000.00|60.00||"}));
    EXPECT_EQ(dump(books.atf, &Line::cat, &Line::type, &Line::cd, &Line::han, &Line::time).last(),
              "60.00|AUTRES|1|GRAND STOCK|10:30:15.25");
    // The paid units join the lot already held at 6 %, 100 + 100, while the offered ones open a
    // lot of their own at 100 %, seen just below.
    EXPECT_EQ(lots().first(), "JAWAL 10|1|6.00|200");
    EXPECT_EQ(dump(books.frrk, &Lot::nom, &Lot::cd, &Lot::taux, &Lot::tauxx, &Lot::pach, &Lot::qte, &Lot::bia).mid(7),
              Texts({"JAWAL 10|1|100.00|6.00|0.00|5|ATLAS", "CHARGEUR|1|33.33|0.00|40.00|3|ATLAS"}));
    // JAWAL 10 goes from 170 to 274: one sold, 100 bought and 5 offered.
    EXPECT_EQ(totals(), Texts({"JAWAL|10.00|274", "JAWAL EXP|20.00|30", "INWI|50.00|50", "AUTRES|60.00|11"}));
    EXPECT_TRUE(books.art.isEmpty());
    EXPECT_FALSE(w.isEnabled("AUTRES"));
}

TEST_F(Purchasing, ALineLeftInHandIsSaidAndBookedOnlyOnceAddedOrStartedOver)
{
    addRateFreeLot("COQUE", Place::Small, 14_dh, 9);
    struct Voucher {
        const char* window;
        const char* firstLine;                  ///< added, and the advance left
        std::function<void(Hands&)> secondLine; ///< typed, not left
        std::function<void(Hands&)> then;
        Texts booked;
    };
    // The first case adds the line left in hand and books both. The second picks the card again,
    // which drops what was typed, and books the first line alone.
    for (const auto& [window, firstLine, secondLine, then, booked] : {Voucher{"achat",
                                                                              "\n\nA\n\n\n100\n\n0\n",
                                                                              [](Hands& w) {
                                                                                  w.key(Qt::Key_F1);
                                                                                  w.type("\n7");
                                                                              },
                                                                              [](Hands& w) { w.type("\n\n\n"); },
                                                                              {"JAWAL 10|100", "JAWAL 10|7"}},
                                                                      Voucher{"achat10",
                                                                              "\n\nA\n\n14\n50\n\n0\n",
                                                                              [](Hands& w) {
                                                                                  w.pick("cards", "COQUE");
                                                                                  w.type("9\n4");
                                                                              },
                                                                              [](Hands& w) {
                                                                                  w.pick("cards", "COQUE");
                                                                                  w.press("VALIDER LE BON");
                                                                              },
                                                                              {"CABLE USB|50"}}}) {
        const Table<Line>& journal = QString(window) == "achat" ? books.atf : books.atf10;
        const Texts audit = auditLog();
        Driver w(addWindows, window, books);
        w.type(firstLine);
        EXPECT_EQ(w.focus(), "VALIDER LE BON") << window;
        secondLine(w);
        w.press("VALIDER LE BON");
        EXPECT_EQ(w.messages(), Texts({inHand})) << window;
        EXPECT_EQ(w.focus(), "AJJOUTER>") << window;
        // The refusal must come before anything is written, so neither the audit log nor the
        // journal may have moved.
        EXPECT_EQ(auditLog(), audit) << window;
        EXPECT_EQ(dump(journal, &Line::nom), Texts()) << window;

        then(w);
        EXPECT_EQ(dump(journal, &Line::nom, &Line::qte), booked) << window;
        EXPECT_EQ(w.focus(), "NOUVEAU BON") << window;
    }
}

TEST_F(Purchasing, TwoFailingCallsAnywhereInTheValidationNeverBookItTwiceNorHideIt)
{
    const auto state = [&] {
        // Opens the folder afresh, so that the count rests on what was written to the tables and
        // not on what the window's books hold in memory.
        const Books restarted(folder.path());
        return journal(restarted.atf) + dump(restarted.san, &CashEntry::mont) +
               dump(restarted.amri, &SupplierEntry::mont) + dump(restarted.frrk, &Lot::qte);
    };
    const auto fill = [](Driver& w) { w.type("\n\nA\n\n\n100\n\n500\n"); };
    const Outcomes outcomes = pressWithTwoFailingCalls(
        folder.path(), {addWindows, "achat", fill, "VALIDER LE BON", "le bon d'achat N° 1"}, state);
    // The voucher is worth 940.00 with 500.00 paid, hence a payment and a credit of 440.00. The
    // goods join the existing lot at 6 %, so the lots gain no row.
    EXPECT_EQ(outcomes.after.size(), state().size() + 3) << "a journal line, a payment and a credit";
    EXPECT_THAT(outcomes.failedAfterCommit.join('\n').toStdString(), testing::HasSubstr("La table art du dossier "))
        << "the draft's work table";
}

TEST_F(Purchasing, LinesWaitForADateAndASupplier)
{
    buy({jawal(1)}, 0_dh);
    {
        Driver w(addWindows, "achat", books);
        w.type("\n09032026\n\n");
        EXPECT_FALSE(w.isEnabled("JAWAL"));
        w.type("A\n\n\n4\n");
        // The voucher booked above is dated the 9th, so the 8th comes before an existing movement.
        // A line already half typed is blocked along with the rest.
        w.enter("rdate", "08032026");
        EXPECT_EQ(w.messages(), Texts({tooEarly}));
        EXPECT_EQ(w.text("rnumb"), "2");
        for (const char* control : {"rbia", "JAWAL", "roff", "AJJOUTER>"})
            EXPECT_FALSE(w.isEnabled(control)) << control;
    }
    // With no cards, then with no suppliers, the window says which list to fill instead of opening
    // an empty one.
    books.cat.clear();
    {
        Driver w(addWindows, "achat", books);
        w.type("\n\nA\n\n");
        w.click("cards");
        w.type("\n");
        EXPECT_EQ(w.messages(), Texts({"Articles: ENTRER SVP VOS ARTICLES............"}));
    }
    books.bia.clear();
    Driver w(addWindows, "achat", books);
    w.type("\n\n\n");
    EXPECT_EQ(w.messages(), Texts({"Fournisseurs: ENTRER SVP VOS FOURNISSEURS............"}));
    w.press("ANNULER");
    EXPECT_EQ(w.focus(), "NOUVEAU BON");
}

TEST_F(Purchasing, ACardIsAlwaysPricedAtTheChosenSuppliersRate)
{
    Driver w(addWindows, "achat", books);
    const auto buyExpress = [&] {
        w.pick("cards", "JAWAL EXP 20");
        EXPECT_EQ(w.texts({"rtaux", "rpach"}), Texts({"9.00", "18.20"}));
        w.type("10\n\n");
    };
    w.type("\n\nA\n\n\n4\n");
    // Changing supplier while a line is in hand disables adding, because its price was worked out
    // at the other supplier's rate. The card has to be picked again.
    w.select("rbia", "RIF");
    EXPECT_FALSE(w.isEnabled("AJJOUTER>"));
    buyExpress();
    buyExpress();
    w.pick("cards", "JAWAL 10");
    addOffered(w, "5");
    w.pick("cards", "JAWAL 10");
    // Picking a card already offered on this voucher brings its line back with its quantity.
    // Adding it again replaces 5 by 7 and does not make 12.
    EXPECT_EQ(w.texts({"rtaux", "rqte"}), Texts({"100.00", "5"}));
    w.type("7\n\n");
    // Picked again but not added: moving on to another card leaves the listed line at 7.
    w.pick("cards", "JAWAL 10");
    buyExpress();
    // Both come from picking the offered JAWAL 10 again. The repeated JAWAL EXP 20 is said nothing
    // about and counts each time, 3 x 182.00 = 546.00.
    EXPECT_EQ(w.messages(), Texts(2, alreadyListed));
    EXPECT_EQ(w.text("rtotgen"), "546.00");

    // Picking a listed line takes that article out of the list, all three purchases of it. Only
    // the offered line remains, which is worth nothing.
    w.pick("lines", "JAWAL EXP 20");
    EXPECT_EQ(w.text("rtotgen"), "0.00");
    EXPECT_FALSE(w.isEnabled("VALIDER LE BON"));
    buyExpress();
    EXPECT_EQ(dump(books.art, &Line::nom, &Line::bia, &Line::taux, &Line::tauxx, &Line::qte, &Line::tot, &Line::off),
              Texts({"JAWAL 10|RIF|100.00|9.00|7|0.00|OUI", "JAWAL EXP 20|RIF|9.00|0.00|10|182.00|NON"}));
}

TEST_F(Purchasing, APriceChangedAfterTheQuantityIsTheOneRecorded)
{
    Driver w(addWindows, "achat", books);
    w.type("\n\nA\n");
    w.key(Qt::Key_F7);
    w.type("\n40\n2\n");
    // Goes back to the price after the quantity was entered. At 66.00 for a value of 60.00 the
    // rate becomes -10.00, and the total must follow: 2 x 66.00 = 132.00.
    w.click("rpach");
    w.type("66");
    w.press("AJJOUTER>");
    w.type("150\n\n");
    EXPECT_EQ(journal(books.atf),
              Texts({"1|1|10/03/2026|ATF|ATLAS|CHARGEUR|66.00|-10.00|0.00|2|132.00|132.00|150.00|-18.00||"}));
    // 150.00 paid for 132.00 leaves a negative balance: the supplier owes 18.00.
    EXPECT_EQ(partyBalance(books, Side::Supplier, "ATLAS"), -18_dh);
}

TEST_F(Purchasing, ACancellationReachesIntoTheSmallStockAndRestoresEveryBalance)
{
    const Texts before = totals();
    sell(1, 7_pc);
    // 30 units at 9.50 make 285.00, the 4 offered add nothing, and 100.00 paid leaves 185.00 owed.
    buy({jawal(20, 5_pc), jawal(10, 5_pc), offered(jawal(4))}, 100_dh);
    // Half of the 30 units leave the large stock, so the cancellation can only find them all by
    // drawing on both places.
    moveToSmallStock(Range::Rated, jawal(0, 5_pc), 15);
    cancel("achat", "1\n09032026\n", false);
    EXPECT_EQ(auditLog().size(), 3);
    EXPECT_EQ(cancel("achat", "1\n09032026\n"), Texts());

    EXPECT_EQ(auditLog().last(), "Annulation Facture de vente n°:          2");
    // Emptied lots stay in the table with a quantity of 0, in the large stock as in the small one.
    EXPECT_EQ(lots().mid(7), Texts({"JAWAL 10|1|5.00|0", "JAWAL 10|1|100.00|0", "JAWAL 10|2|5.00|0"}));
    // The one unit sold before the voucher is the only difference left.
    EXPECT_EQ(totals(), Texts(before).replaceInStrings("|170", "|169"));
    EXPECT_EQ(ledger().last(), "ATLAS|09/03/2026|POUR|185.00|0.00|3||ANNULATION BON D'ACHAT N° 1");
    EXPECT_EQ(cash().last(), "09/03/2026|ENTREE|100.00|1 510.00|COFFRE FORT||ANNULATION BON D'ACHAT N° 1");
    // The cancelled line is marked with the day of cancellation, and a counter-document of kind
    // FGH repeats it under the next numbers, dated as the voucher.
    EXPECT_EQ(journal(books.atf).filter("|100.00|").filter("|4|"),
              Texts({"2|1|09/03/2026|ATF|ATLAS|JAWAL 10|0.00|100.00|6.00|4|0.00|285.00|100.00|185.00|OUI|10/03/2026",
                     "3|2|09/03/2026|FGH|ATLAS|JAWAL 10|0.00|100.00|0.00|4|0.00|285.00|0.00|0.00|OUI|"}));

    // The counter-document has used voucher number 2, so this purchase is number 3. It is dated
    // the 9th, which is why asking for it on the 10th finds nothing.
    buy({jawal(1)}, 0_dh);
    Driver w(addWindows, "achat", books);
    w.press("rann");
    w.type("1\n09032026\n2\n\n3\n10032026\n");
    EXPECT_EQ(w.messages(), Texts(3, notFound)) << "cancelled, a counter-document, another date";
}

TEST_F(Purchasing, ACancellationAfterASaleLeavesOnlyItsAuditLine)
{
    buy({jawal(20, 5_pc), jawal(10, 5_pc)}, 100_dh);
    moveToSmallStock(Range::Rated, jawal(0, 5_pc), 5);
    // 29 of the 30 units are left in the two stocks, so the voucher cannot be taken back whole and
    // must not be taken back in part.
    sell(1, 5_pc);
    const auto everything = [&] { return journal(books.atf) + lots() + totals() + ledger() + cash(); };
    const Texts before = everything();
    EXPECT_EQ(cancel("achat", "1\n09032026\n"), Texts({"Attention: opération impossible stock insiffusant"}));
    EXPECT_EQ(everything(), before);
    // The attempt is logged before the stock is checked, so the audit line stays even though the
    // cancellation is refused.
    EXPECT_EQ(auditLog().last(), "Annulation Facture de vente n°:          1");
}

TEST_F(Purchasing, ACancellationAfterAReturnShowsAndTakesBackOnlyWhatIsLeft)
{
    const Texts stock = lots() + totals();
    buy({jawal(10)}, 80_dh);
    // Kept from before the return, to show further down that the rules compare with the tables and
    // not with the copy they are handed.
    const sales::Document beforeReturn = voucher(1);
    {
        Driver w(sales::addWindows, "retour", books);
        w.pick("vouchers", "1|ATLAS");
        w.pick("lines", "JAWAL 10|10");
        w.type("3\n\n\n");
    }
    // 94.00 bought and 28.20 sent back: the return took the rest of 14.00 first, then cash.
    EXPECT_EQ(ledger().last(), "ATLAS|10/03/2026|POUR|14.00|0.00|0||");
    EXPECT_EQ(cash().last(), "10/03/2026|ENTREE|14.20|1 434.20|COFFRE FORT||PAIEMENT RETOUR RECHARGE ATLAS");
    EXPECT_TRUE(recordReturn(books, {beforeReturn.head(), 10})) << "the line now holds 7";

    const Texts ledgerBefore = ledger();
    {
        Driver w(addWindows, "achat", books);
        w.press("rann");
        w.type("1\n09032026\n");
        w.snapshot("-after-return");
        // 7 of the 10 units are left, 7 x 9.40 = 65.80. The return has settled the rest, so the
        // advance shown equals the total.
        EXPECT_EQ(w.texts({"rtotgen", "rav", "rmont"}), Texts({"65.80", "65.80", "0.00"}));
        w.answer(true);
        w.press("ANNULER LE BON ");
        EXPECT_EQ(w.messages().size(), 1) << "the question alone";
    }
    EXPECT_EQ(ledger(), ledgerBefore);
    // 80.00 paid, less 14.20 given back by the return, leaves 65.80 to take back, and the cash is
    // again at 1 500.00.
    EXPECT_EQ(cash().last(), "09/03/2026|ENTREE|65.80|1 500.00|COFFRE FORT||ANNULATION BON D'ACHAT N° 1");
    EXPECT_TRUE(cancelVoucher(books, Range::Rated, beforeReturn)) << "the voucher is read afresh";
    EXPECT_EQ(partyBalance(books, Side::Supplier, "ATLAS"), 0_dh);
    EXPECT_EQ(boxBalance(books, box::safe), 1000_dh);
    EXPECT_EQ(lots() + totals(), stock);
}

TEST_F(Purchasing, AnOverPaymentIsTakenBackOnceWhateverGoesBack)
{
    struct Case {
        Whole returned;
        Texts returnShown; ///< value sent back, balance, new rest, cash taken back
        Texts cancellationShown;
        // Comes after the payment of the voucher itself, which is skipped below.
        Texts cashAdded;
    };
    // 20 JAWAL 10 at 9.40 make 188.00, and 200.00 are paid.
    const Case cases[] = {
        {3,
         {"28.20", "-12.00", "-40.20", "40.20"},
         {"159.80", "159.80", "0.00"},
         {"ENTREE|40.20|COFFRE FORT|PAIEMENT RETOUR RECHARGE ATLAS",
          "ENTREE|159.80|COFFRE FORT|ANNULATION BON D'ACHAT N° 1"}},
        {20,
         {"188.00", "-12.00", "-200.00", "200.00"},
         {"0.00", "0.00", "0.00"},
         {"ENTREE|200.00|COFFRE FORT|PAIEMENT RETOUR RECHARGE ATLAS"}},
    };
    const auto standing = [&] {
        return lots() + totals() +
               Texts{shown(partyBalance(books, Side::Supplier, "ATLAS")), shown(boxBalance(books, box::safe))};
    };
    const auto cashAdded = [&] {
        return dump(books.san, &CashEntry::op, &CashEntry::mont, &CashEntry::caisse, &CashEntry::des);
    };
    for (const Case& c : cases) {
        const Texts before = standing();
        // Counts the cash entries already there plus the payment about to be made, so that only
        // what the return and the cancellation add is compared.
        const qsizetype operations = cashAdded().size() + 1;
        {
            Driver w(addWindows, "achat", books);
            w.type("\n\nA\n\n\n20\n\n200\n\n");
        }
        // Both cases run on the same books and a cancellation uses up a number too, so the
        // voucher's number is read back and not assumed.
        const Line bought = books.atf.last();
        EXPECT_EQ(shown(bought.reste), "-12.00");
        {
            Driver w(sales::addWindows, "retour", books);
            w.pick("vouchers", shown(bought.numb) + "|ATLAS");
            w.pick("lines", "JAWAL 10|20");
            w.type(digits(c.returned) + "\n\n");
            EXPECT_EQ(w.texts({"rrout", "rtot", "rrest", "rtest"}), c.returnShown);
            w.type("\n");
        }
        EXPECT_EQ(partyBalance(books, Side::Supplier, "ATLAS"), 0_dh) << "the return settled the over-payment";
        const Texts ledgerBefore = ledger();
        {
            Driver w(addWindows, "achat", books);
            w.press("rann");
            w.type(shown(bought.numb) + "\n10032026\n");
            w.snapshot("-over-payment");
            EXPECT_EQ(w.texts({"rtotgen", "rav", "rmont"}), c.cancellationShown);
            w.answer(true);
            w.press("ANNULER LE BON ");
            EXPECT_EQ(w.messages().size(), 1) << "the question alone";
        }
        EXPECT_EQ(ledger(), ledgerBefore) << "nothing is owed either way";
        EXPECT_EQ(cashAdded().mid(operations), c.cashAdded);
        EXPECT_EQ(standing(), before) << c.returned;
    }
}

// Calls the rules without a window, to show that they refuse bad input even when no field has
// filtered it.
TEST_F(Purchasing, TheRulesRefuseByThemselves)
{
    buy({jawal(1)}, 0_dh);
    // In turn: no line, a negative quantity, a negative rate on a JAWAL, a negative advance, a
    // date before the voucher of the 9th, and one centime more than the safe holds.
    const Voucher refusedOnes[] = {
        {Origin::Voucher, today(), "ATLAS", {}, 5_dh},
        {Origin::Voucher, today(), "ATLAS", {jawal(-200)}, 0_dh},
        {Origin::Voucher, today(), "ATLAS", {jawal(1, -5_pc)}, 0_dh},
        {Origin::Voucher, today(), "ATLAS", {jawal(1)}, -1_dh},
        {Origin::Voucher, today().addDays(-2), "ATLAS", {jawal(1)}, 0_dh},
        {Origin::Order, today(), "ATLAS", {jawal(1)}, 1000.01_dh},
    };
    for (const Voucher& voucher : refusedOnes)
        EXPECT_TRUE(recordVoucher(books, voucher));

    const PurchaseOrder order{.num = 1, .date = today(), .bia = "ATLAS"};
    ASSERT_FALSE(addToOrder(books, order, jawal(1)));
    EXPECT_TRUE(executeOrder(books, order, 1000.01_dh));
    // A refused execution leaves the order open, so it can be tried again with a smaller advance.
    EXPECT_EQ(openOrders(books).size(), 1u);
    deleteOrder(books, order.num);
    // Once deleted, the number takes neither a new line nor an execution.
    EXPECT_TRUE(addToOrder(books, order, jawal(1)));
    EXPECT_TRUE(executeOrder(books, order, 0_dh));
    // Only the first purchase is logged; the refusals and the order leave no audit line.
    EXPECT_EQ(auditLog().size(), 1);
}

TEST_F(Purchasing, ARateFreeVoucherHasItsOwnJournalAndTexts)
{
    // A rated voucher dated the 10th does not stop the rate-free one of the 1st below: each
    // journal checks dates on its own. The supplier's balance is shared, though, and starts at
    // 9.40.
    buy({jawal(1)}, 0_dh, today());
    addRateFreeLot("COQUE", Place::Small, 14_dh, 9);
    {
        Driver w(addWindows, "achat10", books);
        // A price of 0 is not accepted, so the quantity stays out of reach.
        w.type("\n01032026\nA\n\n0\n");
        EXPECT_FALSE(w.isEnabled("rqte"));
        w.type("14\n50\n\n");
        // Picking the listed article again replaces its line, so 100 is the quantity booked and
        // not 150.
        w.pick("cards", "CABLE USB");
        w.type("100\n");
        w.snapshot();
        // Here both boxes count together: 1500.01 is refused and 1200 passes, though the safe
        // alone holds 1000.
        w.type("\n1500.01\n1200\n\n");
        EXPECT_EQ(w.messages(), Texts({alreadyListed, noCash}));
    }
    const auto rateFreeLots = [&] { return dump(books.frrk10, &Lot::type, &Lot::cd, &Lot::pach, &Lot::qte).mid(2); };
    EXPECT_EQ(rateFreeLots(), Texts({"COQUE|2|14.00|9", "CABLE USB|1|14.00|100"}));
    // Splits the purchase into 70 and 30 over the two places, and both lots must end at 0.
    moveToSmallStock(Range::RateFree, books.atf10.first(), 30);
    cancel("achat10", "1\n01032026\n");

    EXPECT_EQ(journal(books.atf10),
              Texts({"1|1|01/03/2026|ATF|ATLAS|CABLE USB|14.00|0.00|0.00|100|1 400.00|1 400.00|1 200.00|200.00|OUI|"
                     "10/03/2026",
                     "2|2|01/03/2026|FGH|ATLAS|CABLE USB|14.00|0.00|0.00|100|1 400.00|1 400.00|0.00|0.00|OUI|"}));
    // 100 x 14.00 less 1 200.00 leaves 200.00. It is added to the 9.40 of the rated voucher and
    // taken off again, leaving that debt untouched.
    EXPECT_EQ(ledger().mid(1),
              Texts({"ATLAS|01/03/2026|CONTRE|200.00|209.40|1|ADMINISTRATEUR|Reste sur la facture N° 1 SANS TAUX",
                     "ATLAS|01/03/2026|POUR|200.00|9.40|2||ANNULATION BON D'ACHAT N° 1 SANS TAUX"}));
    EXPECT_EQ(cash(), Texts({"01/03/2026|SORTIE|1 200.00|300.00|||PAIEMENT FACTURE N° 1 SANS TAUX",
                             "01/03/2026|ENTREE|1 200.00|1 500.00|||ANNULATION BON D'ACHAT N° 1 SANS TAUX"}));
    EXPECT_EQ(rateFreeLots(), Texts({"COQUE|2|14.00|9", "CABLE USB|1|14.00|0", "CABLE USB|2|14.00|0"}));
    EXPECT_EQ(books.chhal10.first().qte, 45);

    // Brings the cash below zero, where any check of the amount against it would fail.
    post(books, CashEntry{.op = op::out, .mont = 2000_dh});
    EXPECT_FALSE(checkAdvance(books, Range::RateFree, {})) << "no advance needs no cash";
}

TEST_F(Purchasing, AnOrderIsPrintedChangedAndExecuted)
{
    books.logo.append({"12, avenue des Palmiers", "RECHARGES DE L'ATLAS", "FÈS"});
    const auto ordered = [&] { return dump(books.bcomm, &Line::num, &Line::nom, &Line::qte, &Line::tot); };
    const auto headers = [&] {
        using R = PurchaseOrder;
        return dump(books.bn, &R::num, &R::date, &R::bia, &R::mont, &R::exp);
    };
    {
        Driver w(addWindows, "bcomm", books);
        w.type("\n05032026\nA\n\n\n100\n\n\n\n20\n\n\n\n");
        addOffered(w, "5");
        // An order being built takes no advance; one is asked for only when the order is carried
        // out.
        EXPECT_FALSE(w.isEnabled("rav"));
        w.press("ANNULER");
        w.type("\n\n");
        w.select("rbia", "RIF");
        w.type("\n\n");
        addOffered(w, "2");
        w.type("\n\n3\n\n");
        // The second order has its own offered line replaced, 2 by 3. The offered JAWAL 10 of the
        // first order causes no message here.
        EXPECT_EQ(w.messages(), Texts({alreadyListed})) << "only for the order's own offered line";
        EXPECT_EQ(auditLog() + ledger() + journal(books.atf), Texts());
    }
    // Makes the voucher below movement number 2, the same as the number of the order still open.
    // Its lines must survive the execution of order 1.
    sell(1, 7_pc);
    {
        Driver w(addWindows, "bcomm", books);
        w.pick("orders", "1");
        w.pick("lines", "JAWAL 10|20");
        w.type("30\n");
        w.snapshot();
        w.type("\n");
        // Raising the line from 20 to 30 makes the order 130 x 9.40 = 1 222.00, and the header is
        // updated at once.
        EXPECT_EQ(headers(), Texts({"1|05/03/2026|ATLAS|1 222.00|", "2|10/03/2026|RIF|0.00|"}));
        w.press("EXPLOITER");
        w.type("222\n");
        w.press("IMPRIMER");
        const Printed order = w.reports().at(1);
        for (const char* line : {"Fournisseur ATLAS", "JAWAL 10 30 6.00 9.40 282.00", "Total 1 222.00 DHS",
                                 "JAWAL 10 (OFFRE) 5 100.00 0.00 0.00", "MILLE DEUX CENT VINGT DEUX DHS ZERO CTS"})
            EXPECT_THAT(order, HasLine(line));
        w.press("VALIDER LE BON");
        EXPECT_EQ(w.rows("orders"), Texts({"2"}));
        EXPECT_FALSE(w.isEnabled("EXPLOITER"));
    }
    EXPECT_EQ(ordered(), Texts({"2|JAWAL 10|3|0.00"})) << "its number is the voucher's movement number";
    EXPECT_EQ(headers().first(), "1|05/03/2026|ATLAS|1 222.00|OUI");
    // The voucher keeps the date of the order, not the day of execution. Its 100 and 30 units stay
    // two lines that share one total, advance and rest.
    EXPECT_EQ(journal(books.atf).mid(1),
              Texts({"2|1|05/03/2026|ATF|ATLAS|JAWAL 10|9.40|6.00|0.00|100|940.00|1 222.00|222.00|1 000.00||",
                     "2|1|05/03/2026|ATF|ATLAS|JAWAL 10|9.40|6.00|0.00|30|282.00|1 222.00|222.00|1 000.00||",
                     "2|1|05/03/2026|ATF|ATLAS|JAWAL 10|0.00|100.00|6.00|5|0.00|1 222.00|222.00|1 000.00||"}));
    EXPECT_EQ(ledger(), Texts({"ATLAS|05/03/2026|CONTRE|1 000.00|1 000.00|2||Reste sur la facture N° 1"}));
    EXPECT_EQ(cash().last(), "05/03/2026|SORTIE|222.00|1 288.00|COFFRE FORT|ADMINISTRATEUR|PAIEMENT FACTURE N° 1");
    EXPECT_EQ(lots().first(), "JAWAL 10|1|6.00|230");

    Driver archive(sales::addWindows, "editfact", books);
    EXPECT_EQ(archive.rows("vouchers"), Texts({"1|ATLAS"}));
    archive.pick("vouchers", "1|");
    archive.press("Visualiser");
    const Printed voucher = archive.reports().at(0);
    // The archive prints the two lines at the same price as one, 100 + 30, and keeps the offered
    // units apart.
    for (const char* line : {"JAWAL 10 130 9.40 1 222.00", "JAWAL 10 5 0.00 0.00"})
        EXPECT_THAT(voucher, HasLine(line));
}

TEST_F(Purchasing, PickingAnOrderEndsTheOneBeingBuilt)
{
    ASSERT_FALSE(addToOrder(books, {.num = 1, .date = today(), .bia = "RIF"}, jawal(1)));
    Driver w(addWindows, "bcomm", books);
    // Adds a line of 10 to order 2 and leaves a 7 typed but not added.
    w.type("\n\nA\n\n\n10\n\n\n\n7\n");
    w.pick("orders", "1");
    // The window must show order 1 alone, with nothing of the order in progress, and the pending 7
    // can no longer be added to it.
    EXPECT_EQ(w.texts({"rbia", "rtotgen"}), Texts({"RIF", "9.40"}));
    EXPECT_FALSE(w.isEnabled("AJJOUTER>"));
    w.pick("orders", "2");
    w.press("SUPPRIMER");
    EXPECT_EQ(dump(books.bcomm, &Line::num), Texts({"1"}));
    w.type("\n\n");
    // The number of the deleted order is not given out again.
    EXPECT_EQ(w.text("rnumb"), "3");
}

TEST_F(Purchasing, ASupplierWithAnOpenOrderStaysAndOnlyItsOpenOrdersTakeItsNewName)
{
    const PurchaseOrder executed{.num = 1, .date = today(), .bia = "RIF"};
    ASSERT_FALSE(addToOrder(books, executed, jawal(1, 9_pc)));
    // Paid in full, 1 x 9.10, so no debt stands in the way: the open order alone prevents the
    // deletion, even though the message speaks of credits.
    ASSERT_FALSE(executeOrder(books, executed, 9.1_dh));
    ASSERT_FALSE(addToOrder(books, {.num = 2, .date = today(), .bia = "RIF"}, jawal(2, 9_pc)));
    const auto orders = [&] {
        return dump(books.bn, &PurchaseOrder::num, &PurchaseOrder::bia, &PurchaseOrder::exp) +
               dump(books.bcomm, &Line::num, &Line::bia);
    };
    Driver w(catalogue::addWindows, "four", books);
    w.pick("list", "2|RIF");
    w.press("SUPPRIMER");
    EXPECT_EQ(w.messages(), Texts({"CONFIRMATION: IMPOSSIBLE DE SUPPRIMER CE FOURNISSEUR  IL A DES CREDITS"}));
    w.press("MODIFIER");
    w.enter("rbia", "Ziz");
    w.press("ENREGISTRER");
    // The new name is stored in capitals and reaches the open order's header and lines. The
    // executed order keeps the old name, like its voucher.
    EXPECT_EQ(orders(), Texts({"1|RIF|OUI", "2|ZIZ|", "2|ZIZ"}));
    EXPECT_EQ(dump(books.atf, &Line::numb, &Line::bia), Texts({"1|RIF"})) << "the executed order's voucher";

    // With no open order left the supplier can go, although the executed order still carries the
    // former name.
    deleteOrder(books, 2);
    w.answer(true);
    w.press("SUPPRIMER");
    EXPECT_EQ(w.messages().size(), 1) << "the question";
    EXPECT_EQ(dump(books.bia, &Supplier::bia), Texts({"ATLAS"}));
}

TEST_F(Purchasing, TheEarlierReturnSendsBackPartOfOneLineAndClosesTheVoucher)
{
    buy({lineAtRate(card("INWI 50"), 8_pc, 2), jawal(10)}, 0_dh);
    Driver w(addWindows, "anbon", books);
    // The return is kept for the administrator: the first try, as another user, gets only the
    // message.
    logIn("NADIA");
    w.type("\n");
    logIn(administrator);
    w.type("\n1\n");
    w.pick("lines", "JAWAL 10");
    // 111 is more than the lot of 100 + 10 holds, 11 is more than the line has, and 4 passes. Its
    // value is 37.60, so 37.61 in cash is refused and 30 accepted.
    w.type("111\n11\n4\n37.61\n30\n");
    w.snapshot();
    // A second return on the same voucher is refused, because the first one closed it.
    w.type("\n1\n");
    EXPECT_EQ(w.messages(),
              Texts({"Attention: Disponible pour l'ADMINISTRATEUR",
                     "AVERTISSEMENT: QUANTITE INSUFISANTE DANS LE DEPOS N°:         1",
                     "AVERTISSEMENT: QUANTITE NON VALIDE, CETTE LIGNE DU BON EN PORTE 10",
                     "AVERTISSEMENT: MONTANT NON VALIDE, IL DEPASSE LE MONTANT A RECUPERER",
                     "AVERTISSEMENT: BON NON TROUVEE ENTRER UN NUMERO DE BON VALID IMPOSSIBLE DE L'ANNULER"}));
    // Both lines of the voucher are marked in an, even INWI 50, of which nothing went back. The
    // quantity of 10 stays as it was bought.
    EXPECT_EQ(dump(books.atf, &Line::num, &Line::date, &Line::op, &Line::nom, &Line::qte, &Line::pv, &Line::tot,
                   &Line::totgen, &Line::an, &Line::ann),
              Texts({"1|09/03/2026|ATF|INWI 50|2|0.00|92.00|186.00|OUI|",
                     "1|09/03/2026|ATF|JAWAL 10|10|0.00|94.00|186.00|OUI|",
                     "2|10/03/2026|FGH|JAWAL 10|4|9.40|37.60|176.00|OUI|OUI"}));
    EXPECT_EQ(lots().first() + ' ' + totals().first(), "JAWAL 10|1|6.00|106 JAWAL|10.00|176");
    EXPECT_EQ(cash(), Texts({"10/03/2026|ENTREE|30.00|1 530.00|||ANNULATION BON D'ACHAT N° :         1"}));
    // What is not taken back in cash reduces the debt: 37.60 - 30.00 = 7.60, and 186.00 falls to
    // 178.40.
    EXPECT_EQ(ledger().last(),
              "ATLAS|09/03/2026|POUR|7.60|178.40|1||RESTE LORS DE L'ANNULATION LE BON D'ACHAT N°          2");
    // The newer ways of cancelling and returning must also see the voucher as closed.
    EXPECT_TRUE(cancelVoucher(books, Range::Rated, voucher(1)));
    EXPECT_TRUE(recordReturn(books, {voucher(1).head(), 1}));
    EXPECT_TRUE(sales::Return(books, voucher(1)).checkOpen());
}

TEST_F(Purchasing, AValueTypedThenAGreyControlClickedIsBookedAsTyped)
{
    const auto typed = [&](const Table<Line>& journal) {
        return dump(journal, &Line::nom, &Line::pach, &Line::qte, &Line::totgen, &Line::av, &Line::reste);
    };
    {
        Driver w(addWindows, "achat", books);
        w.type("\n\nA\n\n\n12");
        // The quantity has not been left when the button is clicked, so it is still grey. The
        // click must make the field take its value and then add the line.
        w.click("AJJOUTER>");
        EXPECT_EQ(w.focus(), "rav");
        w.type("100");
        w.click("VALIDER LE BON");
        EXPECT_EQ(typed(books.atf), Texts({"JAWAL 10|9.40|12|112.80|100.00|12.80"}));
    }
    Driver w(addWindows, "achat10", books);
    w.type("\n\nA\n\n12");
    // The same with a price: clicking the grey quantity field accepts 12.00 and moves there, so
    // that 10 goes into the quantity and not after the price.
    w.click("rqte");
    w.type("10");
    EXPECT_EQ(w.texts({"rpach", "rqte"}), Texts({"12.00", "10"}));
    w.click("AJJOUTER>");
    w.type("100");
    w.click("VALIDER LE BON");
    EXPECT_EQ(typed(books.atf10), Texts({"CABLE USB|12.00|10|120.00|100.00|20.00"}));
    EXPECT_TRUE(w.messages().isEmpty());
}

} // namespace
} // namespace korvale::purchasing
