// A party's whole account: a return on one of its documents lowers what it owes in all, and the payment and the
// cancellation of its other documents must agree with that.

#include "catalogue/stock.h"
#include "purchasing/voucher.h"
#include "purchasing/windows/windows.h"
#include "sales/sale.h"
#include "sales/windows/windows.h"
#include "support/driver.h"
#include "treasury/credits.h"
#include "treasury/windows/windows.h"

namespace korvale {
namespace {

const QString aboveRest = "AVERTISSEMENT: MONTANT NON AUTORISE RESSAYER AVEC UN AUTRE MONTATANT IFERIEUR OU EGALE A ";

class Accounts : public Shop {
protected:
    Accounts()
    {
        stockUp();
        post(books, CashEntry{.op = op::in, .mont = 1000_dh, .caisse = box::safe});
        post(books, CashEntry{.op = op::in, .mont = 1000_dh, .caisse = box::till});
    }

    static QString partyOf(Side side) { return side == Side::Client ? "ALAMI" : "ATLAS"; }
    static QString boxOf(Side side) { return side == Side::Client ? box::till : box::safe; }

    /// Cards of JAWAL 10 sold to ALAMI at 9.45, or bought from ATLAS at 9.40, paid in full or not at all.
    void trade(Side side, Whole quantity, bool paid)
    {
        if (side == Side::Client) {
            const NextDocument next = nextDocument(books.atf);
            const Line line =
                sales::saleLine({"JAWAL 10", 10_dh, "JAWAL", catalogue::Cost(6_pc)}, 5.5_pc, 9.45_dh, quantity);
            ASSERT_FALSE(sales::recordSale(books, {sales::Origin::Invoice,
                                                   next.num,
                                                   next.numf,
                                                   today(),
                                                   "ALAMI",
                                                   "AB1234",
                                                   true,
                                                   {line},
                                                   paid ? line.tot : Money()}));
        } else {
            const Line line =
                purchasing::lineAtRate(*catalogue::Stock(books, Range::Rated).card("JAWAL 10"), 6_pc, quantity);
            ASSERT_FALSE(purchasing::recordVoucher(
                books, {purchasing::Origin::Voucher, today(), "ATLAS", {line}, paid ? line.tot : Money()}));
        }
    }

    /// Four cards of the second document come back through RETOUR ARTICLE.
    void returnFourOfTheSecond(Side side)
    {
        Driver w(sales::addWindows, "retour", books);
        w.pick(side == Side::Client ? "invoices" : "vouchers", "2|" + partyOf(side));
        w.pick("lines", "JAWAL 10|");
        w.type("4\n\n\n");
    }

    struct Payable {
        Side side;
        const char* window;
        Texts unpaid;
        Money first;     ///< offered on the first document
        Money owed;      ///< in all
        QString refusal; ///< of one centime more on the first
    };

    /// Through the payment window: the first document is offered at no more than it may take, one centime more is
    /// refused, and what it may take is paid.
    void payFirst(const Payable& c)
    {
        const QString party = partyOf(c.side);
        ASSERT_EQ(partyBalance(books, c.side, party), c.owed);
        Driver w(treasury::addWindows, c.window, books);
        w.type("\nA\n");
        EXPECT_EQ(w.text("rmont1"), shown(c.owed));
        EXPECT_EQ(w.rows("imp"), c.unpaid) << c.window;
        w.pick("imp", "1|");
        EXPECT_EQ(w.texts({"rmont", "rmont1"}), Texts(2, shown(c.first)));
        w.snapshot(QString("-") + c.window + "-" + digits(c.unpaid.size()));
        w.type(shown(c.first + 0.01_dh) + "\n");
        EXPECT_EQ(w.messages(), Texts({c.refusal}));
        EXPECT_TRUE(treasury::recordPayment(books, {c.side, party, 1, c.first + 0.01_dh, boxOf(c.side)}))
            << "the rule refuses it too";

        w.enter("rmont", shown(c.first));
        w.select("rcaisse", boxOf(c.side));
        w.type("\n");
        w.press("ENREGISTRER");
        w.reports();
        EXPECT_EQ(w.rows("imp"), c.unpaid.mid(1));
        EXPECT_EQ(partyBalance(books, c.side, party), c.owed - c.first) << c.window;
    }
};

TEST_F(Accounts, AfterAReturnOnAnotherDocumentTheOfferIsWhatIsOwedInAll)
{
    // Twenty cards owed and twenty paid; four of the paid ones come back, and their value comes off what is owed.
    const QString unit = currency(books);
    for (const Payable& c :
         {Payable{Side::Client, "credit", {"1|189.00|151.20"}, 151.2_dh, 151.2_dh, aboveRest + "       151  " + unit},
          Payable{Side::Supplier,
                  "creditfour",
                  {"1|188.00|150.40"},
                  150.4_dh,
                  150.4_dh,
                  aboveRest + "       150   " + unit}}) {
        trade(c.side, 20, false);
        trade(c.side, 20, true);
        returnFourOfTheSecond(c.side);
        payFirst(c);
    }
}

TEST_F(Accounts, WithOtherDocumentsOpenTheOldestGivesUpWhatCameBack)
{
    // The same with two more cards owed: the list adds up to what is owed in all, before and after a payment.
    const QString unit = currency(books);
    for (const Payable& c : {Payable{Side::Client,
                                     "credit",
                                     {"1|189.00|151.20", "3|18.90|18.90"},
                                     151.2_dh,
                                     170.1_dh,
                                     aboveRest + "       151  " + unit},
                             Payable{Side::Supplier,
                                     "creditfour",
                                     {"1|188.00|150.40", "3|18.80|18.80"},
                                     150.4_dh,
                                     169.2_dh,
                                     aboveRest + "       150   " + unit}}) {
        trade(c.side, 20, false);
        trade(c.side, 20, true);
        trade(c.side, 2, false);
        returnFourOfTheSecond(c.side);
        payFirst(c);
    }
}

TEST_F(Accounts, ACancellationAfterAReturnSaysWhatGoesBackAndLeavesNothingOfferedBeyondTheBalance)
{
    struct Case {
        Side side;
        void (*addWindows)(Registry&);
        const char* window;
        const char* confirm;
        QString cash; ///< what the question says of the cash
        Money cashMove;
        Money offAccount;
        QString question;
        const char* payments;
        QString nothingOwed;
    };
    // A third document of two cards stays open. The return took the value of four cards off the account, which now
    // owes less than the first document's rest: the account takes what it holds, and the cash hands back the others.
    const QString unit = ' ' + currency(books);
    for (const Case& c :
         {Case{Side::Client, sales::addWindows, "facture", "ANNULER LA FACTURE",
               "Rendu au client de la CAISSE : 18.90" + unit, -18.9_dh, 170.1_dh,
               "VOULEZ VOUS VRAIMENT ANNUMER CETE FACTURE, LES INFORMATIONS DE CETE FACTURE SERONT SUPPRIMEES  ?",
               "credit", "INFORMATION: TOUS LES CREDITS DE CE CLIENT SONT REGLES"},
          Case{Side::Supplier, purchasing::addWindows, "achat", "ANNULER LE BON ",
               "Rentré au COFFRE FORT : 18.80" + unit, 18.8_dh, 169.2_dh,
               "VOULEZ VOUS VRAIMENT ANNUMER CE BON, LES INFORMATIONS DE CE BON SERONT SUPPRIMEES  ?", "creditfour",
               "INFORMATION: PAS DE CREDIT POUR CE FOURNISSEUR "}}) {
        const QString party = partyOf(c.side);
        trade(c.side, 20, false);
        trade(c.side, 20, true);
        trade(c.side, 2, false);
        returnFourOfTheSecond(c.side);
        const Money owed = partyBalance(books, c.side, party);
        const Money held = boxBalance(books, boxOf(c.side));
        ASSERT_EQ(owed, c.offAccount);
        {
            Driver w(c.addWindows, c.window, books);
            w.press("rann");
            w.type("1\n10032026\n");
            w.snapshot("-cancel-after-return");
            w.answer(true);
            w.press(c.confirm);
            EXPECT_EQ(w.messages(), Texts({"ATTENTION: " + c.cash + "\nDéduit de son compte : " + shown(c.offAccount) +
                                           unit + "\n\n" + c.question}));
        }
        EXPECT_EQ(boxBalance(books, boxOf(c.side)) - held, c.cashMove) << c.window;
        EXPECT_EQ(owed - partyBalance(books, c.side, party), c.offAccount) << c.window;

        Driver w(treasury::addWindows, c.payments, books);
        w.type("\nA\n");
        EXPECT_EQ(w.messages(), Texts({c.nothingOwed}));
        EXPECT_EQ(w.text("rmont1"), "0.00");
        EXPECT_EQ(w.rows("imp"), Texts()) << "the third document is settled by what came back";
    }
}

TEST_F(Accounts, TheEarlierCancellationAfterAReturnShowsAndBooksWhatTheCashAndTheAccountGiveBack)
{
    trade(Side::Client, 20, false);
    trade(Side::Client, 20, true);
    trade(Side::Client, 2, false);
    returnFourOfTheSecond(Side::Client);
    Driver w(sales::addWindows, "anfact", books);
    w.type("\n1\n");
    w.choose("rcd", "1");
    EXPECT_EQ(w.texts({"rav", "rmont"}), Texts({"18.90", "170.10"}));
    w.press("ANNULER LA FACTURE");
    EXPECT_EQ(dump(books.san, &CashEntry::op, &CashEntry::mont).last(), "SORTIE|18.90");
    EXPECT_EQ(partyBalance(books, Side::Client, "ALAMI"), Money());
}

} // namespace
} // namespace korvale
