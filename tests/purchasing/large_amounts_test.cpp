/*
 * Drives the purchase windows "achat" and "bcomm" with amounts at the edge of what their fields
 * hold, then reads the tables back to see what was booked. The fixture stocks the books, adds an
 * article UNITE worth 1 dirham, and gives helpers that open a voucher or an order and add lines to
 * it. Amounts past the limit must be refused while they are typed, and the largest ones below it
 * must be stored to the centime. Orders reach the journal only after EXPLOITER and VALIDER LE BON,
 * so those tests press both.
 */
#include "purchasing/windows/windows.h"
#include "support/driver.h"

namespace korvale::purchasing {
namespace {

// Compared whole with the message of the window, dots included.
const QString tooLarge = "AVERTISSEMENT: MONTANT TROP GRAND............";

/// An "AUTRES" article of 1 dirham, bought from ATLAS at typed prices that derive rates far below zero.
class LargePurchases : public Shop {
protected:
    LargePurchases()
    {
        stockUp();
        // At a value of 1 dirham the rate is (1 - price) x 100, so a price of 2.00 gives -100.00
        // and each further dirham takes off another 100.
        addCard(otherArticles, 1_dh, "UNITE");
    }

    /// A new voucher or order from ATLAS, with the article in hand.
    static void start(Driver& w)
    {
        w.type("\n\nA\n");
        w.key(Qt::Key_F7);
        w.pick("cards", "UNITE");
    }
    /// Types a price and a quantity, and adds the line.
    static void add(Driver& w, const QString& price, const QString& quantity)
    {
        w.enter("rpach", price);
        w.enter("rqte", quantity);
        w.press("AJJOUTER>");
    }
    /// The same, after a quantity that is refused as soon as it is left, as a sale line is.
    static void addSmaller(Driver& w, const QString& price, const QString& refused, const QString& quantity)
    {
        w.enter("rpach", price);
        w.enter("rqte", refused);
        // The message comes when the field is left, before AJJOUTER> is pressed, so the line is
        // never added with the refused quantity.
        EXPECT_EQ(w.messages(), Texts({tooLarge}));
        EXPECT_EQ(w.focus(), "rqte");
        EXPECT_FALSE(w.isEnabled("AJJOUTER>"));
        EXPECT_EQ(w.texts({"rpach", "rqte"}), Texts({price, refused})) << "what was typed stays";
        w.snapshot("-refused-quantity");
        w.enter("rqte", quantity);
        w.press("AJJOUTER>");
    }

    Texts lines(const Table<Line>& table) const
    {
        return dump(table, &Line::nom, &Line::pach, &Line::taux, &Line::qte, &Line::tot, &Line::totgen);
    }
    Texts unitLots() const { return lots().filter("UNITE"); }
};

TEST_F(LargePurchases, AVoucherAndAnOrderStoreTheRateOfAnyPriceThatItsFieldsHold)
{
    for (const QString window : {"achat", "bcomm"}) {
        Driver w(addWindows, window, books);
        start(w);
        // This price would give a rate of -100 000 000.00 and is refused; 1000000.99, one centime
        // less, gives -99 999 999.00 and passes.
        w.enter("rpach", "1000001");
        EXPECT_EQ(w.messages(), Texts({tooLarge})) << window.toStdString();
        EXPECT_FALSE(w.isEnabled("rqte"));
        w.enter("rpach", "1000000.99");
        EXPECT_EQ(w.text("rtaux"), "-99 999 999.00");
        w.snapshot("-large-rate");
        w.enter("rqte", "1");
        w.press("AJJOUTER>");
        if (window == "bcomm") {
            w.pick("orders", "1");
            w.press("EXPLOITER");
        }
        w.enter("rav", "0");
        w.press("VALIDER LE BON");
        EXPECT_EQ(w.messages(), Texts()) << window.toStdString();
    }
    EXPECT_EQ(lines(books.atf), Texts({"UNITE|1 000 000.99|-99 999 999.00|1|1 000 000.99|1 000 000.99",
                                       "UNITE|1 000 000.99|-99 999 999.00|1|1 000 000.99|1 000 000.99"}));
    // Both purchases have the same rate, so they fall into one lot of 2 instead of two lots of 1.
    EXPECT_EQ(unitLots(), Texts({"UNITE|1|-99 999 999.00|2"}));
    EXPECT_THAT(readByPython(books.frrk.path()),
                testing::Contains("UNITE|1.0|AUTRES|1|GRAND STOCK|-99999999.0|1000000.99|2|ATLAS|0.0|0||"));
}

TEST_F(LargePurchases, AVoucherAndAnOrderTakeAnAdvanceOfTenFigures)
{
    // One deposit for each window of the loop below, since each voucher empties the safe of
    // exactly this sum.
    for (int time = 0; time < 2; ++time)
        post(books, CashEntry{.op = op::in, .mont = 9'999'009'899.01_dh, .caisse = box::safe});
    for (const QString window : {"achat", "bcomm"}) {
        Driver w(addWindows, window, books);
        start(w);
        // 1 000 000 x 9999 makes 9 999 000 000.00, and the second line of 9899.01 brings the total
        // to 9 999 009 899.01.
        add(w, "1000000", "9999");
        w.press("AUTRES");
        w.pick("cards", "UNITE");
        add(w, "9899.01", "1");
        if (window == "bcomm") {
            w.pick("orders", "1");
            w.press("EXPLOITER");
        }
        w.enter("rav", "9999009899.01");
        EXPECT_EQ(w.text("rmont"), "0.00");
        w.snapshot("-large-advance");
        w.press("VALIDER LE BON");
        EXPECT_EQ(w.messages(), Texts()) << window.toStdString();
    }
    // Two vouchers of two lines each, and every line repeats the total, advance and rest of its
    // voucher.
    EXPECT_EQ(dump(books.atf, &Line::totgen, &Line::av, &Line::reste),
              Texts(4, "9 999 009 899.01|9 999 009 899.01|0.00"));
    EXPECT_EQ(dump(books.san, &CashEntry::op, &CashEntry::mont, &CashEntry::caisse),
              Texts({"ENTREE|9 999 009 899.01|COFFRE FORT", "ENTREE|9 999 009 899.01|COFFRE FORT",
                     "SORTIE|9 999 009 899.01|COFFRE FORT", "SORTIE|9 999 009 899.01|COFFRE FORT"}));
    // Nothing is left to pay, so the supplier's ledger gets no entry.
    EXPECT_TRUE(books.amri.isEmpty());
}

TEST_F(LargePurchases, AVoucherRefusesALineOrATotalThatItsFieldsWouldNotHold)
{
    Driver w(addWindows, "achat", books);
    start(w);
    // The line itself is too large here: 10000 would make 10 000 000 000.00, while 9999 makes 9
    // 999 000 000.00.
    addSmaller(w, "1000000.00", "10000", "9999");
    w.pick("cards", "UNITE");
    // Now the line is small and the total is at fault: 500000 x 2.00 would bring it to 10 000 000
    // 000.00, and 499999 stops at 9 999 999 998.00.
    addSmaller(w, "2.00", "500000", "499999");
    w.snapshot("-large-line");
    EXPECT_EQ(w.text("rtotgen"), "9 999 999 998.00");
    w.enter("rav", "0");
    w.press("VALIDER LE BON");
    EXPECT_EQ(w.messages(), Texts());
    EXPECT_EQ(lines(books.atf), Texts({"UNITE|1 000 000.00|-99 999 900.00|9999|9 999 000 000.00|9 999 999 998.00",
                                       "UNITE|2.00|-100.00|499999|999 998.00|9 999 999 998.00"}));
    EXPECT_EQ(dump(books.amri, &SupplierEntry::mont), Texts({"9 999 999 998.00"}));
}

TEST_F(LargePurchases, AnOrderRefusesALineOrATotalThatItsFieldsWouldNotHold)
{
    {
        Driver w(addWindows, "bcomm", books);
        start(w);
        addSmaller(w, "1000000.00", "10000", "9999");
        w.press("AUTRES");
        w.pick("cards", "UNITE");
        // One unit fewer than the limit allows, so that the change made below still has room to go
        // up to 499999.
        addSmaller(w, "2.00", "500000", "499998");
        EXPECT_EQ(dump(books.bn, &PurchaseOrder::mont), Texts({"9 999 999 996.00"}));
    }
    Driver w(addWindows, "bcomm", books);
    w.pick("orders", "1");
    w.pick("lines", "UNITE|499998");
    // Changing a line of a saved order meets the same limit on the total as adding one.
    w.type("500000\n\n");
    EXPECT_EQ(w.messages(), Texts({tooLarge}));
    w.enter("rqte1", "499999");
    w.press("modifier");
    w.press("EXPLOITER");
    w.enter("rav", "0");
    w.press("VALIDER LE BON");
    EXPECT_EQ(w.messages(), Texts());
    EXPECT_EQ(lines(books.atf), Texts({"UNITE|1 000 000.00|-99 999 900.00|9999|9 999 000 000.00|9 999 999 998.00",
                                       "UNITE|2.00|-100.00|499999|999 998.00|9 999 999 998.00"}));
    EXPECT_EQ(unitLots(), Texts({"UNITE|1|-99 999 900.00|9999", "UNITE|1|-100.00|499999"}));
}

} // namespace
} // namespace korvale::purchasing
