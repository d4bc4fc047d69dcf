/*
 * Checks the largest amounts that the allotment and order windows accept, by typing them in and
 * then reading the books. An article with a face value of 1 dirham turns a high price into a very
 * negative rate. The amounts follow the path from an allotment or an order to the invoice lines
 * and the cash entries, and the limits are approached from both sides where a value is refused.
 */
#include "counter/counter_shop.h"

namespace korvale::counter {
namespace {

const QString tooLarge = "ATTENTION: MONTANT TROP GRAND............";

/// An "AUTRES" article of 1 dirham, whose typed prices derive rates far below zero, from two lots.
class LargeAllotments : public CounterShop {
protected:
    LargeAllotments()
    {
        const Card unit = addCard(otherArticles, 1_dh, "UNITE");
        addLot(unit, Place::Small, 10_pc, 20'000);
        addLot(unit, Place::Small, 20_pc, 500'000);
    }

    /// A new allotment to Nadia, with the article in hand from the lot of this rate.
    static void start(Driver& w, const QString& lot)
    {
        w.type("\n\nNadia\n");
        w.key(Qt::Key_F7);
        take(w, lot);
    }
    static void take(Driver& w, const QString& lot)
    {
        w.pick("cards", "UNITE");
        w.pick("smallLots", lot);
    }
    /// Allots the article from a lot at a typed price.
    static void allot(Driver& w, const QString& lot, const QString& price, const QString& quantity)
    {
        take(w, lot);
        w.enter("rpv", price);
        w.enter("rqte", quantity);
        w.press("ENREGISTRER");
    }
    /// Invoices the day, paid in full.
    static void invoice(Driver& w)
    {
        w.press("PRET");
        w.type("\n\n");
        w.press("VALIDER LA FACTURE");
    }

    Texts allotted() const
    {
        // The last column reads empty until the day is invoiced and OUI afterwards, so one dump
        // shows both the amounts and whether they were invoiced.
        return dump(books.bou, &Line::nom, &Line::pach, &Line::taux, &Line::pv, &Line::qte, &Line::tot,
                    &Allotment::val);
    }
    Texts lines() const { return dump(books.atf, &Line::nom, &Line::taux, &Line::tot, &Line::totgen, &Line::av); }
};

TEST_F(LargeAllotments, AnAllotmentStoresTheRateOfAnyPriceThatItsFieldHolds)
{
    Driver w(addWindows, "bou", books);
    start(w, "10.00");
    // The rate is (1 − price) × 100: 1 000 001 would give −100 000 000.00, which is refused, while
    // 1 000 000.99 gives −99 999 999.00 and is kept.
    w.enter("rpv", "1000001");
    EXPECT_EQ(w.messages(), Texts({tooLarge}));
    EXPECT_FALSE(w.isEnabled("rqte"));
    w.enter("rpv", "1000000.99");
    w.enter("rqte", "1");
    w.press("ENREGISTRER");
    EXPECT_EQ(allotted(), Texts({"UNITE|10.00|-99 999 999.00|1 000 000.99|1|1 000 000.99|"}));
    invoice(w);
    EXPECT_EQ(w.messages(), Texts());
    EXPECT_EQ(lines(), Texts({"UNITE|-99 999 999.00|1 000 000.99|1 000 000.99|1 000 000.99"}));
    // A reader independent of the tables' own code confirms that the wide figures reached the
    // file.
    EXPECT_THAT(readByPython(books.bou.path()).value(0).toStdString(),
                testing::HasSubstr("|1000000.99|10.0|-99999999.0|"));
}

TEST_F(LargeAllotments, AnAllotmentOrADayThatTheFieldsWouldNotHoldIsRefused)
{
    Driver w(addWindows, "bou", books);
    start(w, "10.00");
    w.enter("rpv", "1000000");
    // 1 000 000 × 10 000 makes 10 000 000 000.00, which is refused; with 9999 the line totals 9
    // 999 000 000.00 and passes.
    w.enter("rqte", "10000");
    EXPECT_EQ(w.messages(), Texts({tooLarge}));
    EXPECT_FALSE(w.isEnabled("ENREGISTRER"));
    w.enter("rqte", "9999");
    w.press("ENREGISTRER");

    // The day's invoice must hold every allotment of the day.
    take(w, "20.00");
    // Alone, 2 × 500 000 is a small amount, but with the 9 999 000 000.00 already allotted it
    // makes 10 000 000 000.00. One piece fewer leaves 9 999 999 998.00.
    w.enter("rpv", "2");
    w.enter("rqte", "500000");
    EXPECT_EQ(w.messages(), Texts({tooLarge}));
    EXPECT_EQ(w.texts({"rpv", "rqte"}), Texts({"2.00", "500000"})) << "what was typed stays";
    w.enter("rqte", "499999");
    w.press("ENREGISTRER");
    invoice(w);
    EXPECT_EQ(w.messages(), Texts());
    EXPECT_EQ(allotted(), Texts({"UNITE|10.00|-99 999 900.00|1 000 000.00|9999|9 999 000 000.00|OUI",
                                 "UNITE|20.00|-100.00|2.00|499999|999 998.00|OUI"}));
    // totgen and av are those of the whole invoice, so both lines repeat 9 999 999 998.00.
    EXPECT_EQ(lines(), Texts({"UNITE|-99 999 900.00|9 999 000 000.00|9 999 999 998.00|9 999 999 998.00",
                              "UNITE|-100.00|999 998.00|9 999 999 998.00|9 999 999 998.00"}));
}

TEST_F(LargeAllotments, TheDayAndAnOrderAreInvoicedWithAPaymentOfTenFigures)
{
    {
        Driver w(addWindows, "bou", books);
        w.type("\n\nNadia\n");
        w.key(Qt::Key_F7);
        allot(w, "10.00", "1000000", "9999");
        allot(w, "20.00", "9899.01", "1");
        w.press("PRET");
        w.type("\n");
        // 9 999 000 000.00 + 9 899.01, the total of the two allotments.
        w.enter("rav", "9999009899.01");
        w.snapshot("-large-payment");
        w.press("VALIDER LA FACTURE");
        EXPECT_EQ(w.messages(), Texts());
    }
    // An order of 100 gold bars, sold at their face value to a client who pays it all.
    const Card bar = addCard(otherArticles, 99'990'098.99_dh, "LINGOT");
    addLot(bar, Place::Small, 1_pc, 100);
    // The order's rate is left at zero and its price is the face value: 100 × 99 990 098.99 = 9
    // 999 009 899.00.
    books.adis.append({bar.nom, bar.cat, {}, bar.cat, 100, "Kiosque Salam", 1, 0});
    Driver w(addWindows, "adis", books);
    w.pick("order", "LINGOT");
    w.pick("smallLots", "1.00");
    w.type("\n\n\n");
    EXPECT_EQ(w.text("rav"), "9999009899.00");
    w.enter("rav", "9999009899.00");
    w.snapshot("-large-payment");
    w.press("VALIDER LA FACTURE");
    EXPECT_EQ(w.messages(), Texts());
    EXPECT_EQ(
        dump(books.atf, &Line::cli, &Line::totgen, &Line::av, &Line::reste),
        Texts({"BOUTIQUE|9 999 009 899.01|9 999 009 899.01|0.00", "BOUTIQUE|9 999 009 899.01|9 999 009 899.01|0.00",
               "Kiosque Salam|9 999 009 899.00|9 999 009 899.00|0.00"}));
    EXPECT_EQ(dump(books.san, &CashEntry::mont), Texts({"9 999 009 899.01", "9 999 009 899.00"}));
}

} // namespace
} // namespace korvale::counter
