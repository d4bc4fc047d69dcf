#include "sales/windows/windows.h"
#include "support/driver.h"

namespace korvale::sales {
namespace {

const QString tooLarge = "ATTENTION: MONTANT TROP GRAND............";

/// An "AUTRES" article of 1 dirham, whose typed prices derive rates far below zero, from two lots.
class LargeAmounts : public Shop {
protected:
    LargeAmounts()
    {
        stockUp();
        const Card unit = addCard(otherArticles, 1_dh, "UNITE");
        addLot(unit, Place::Small, 10_pc, 20'000);
        addLot(unit, Place::Small, 20_pc, 500'000);
    }

    /// An invoice to ALAMI, with the article in hand from the lot of this rate.
    void start(Driver& w, const QString& lot)
    {
        w.type("\n\n\nA\n");
        w.key(Qt::Key_F7);
        take(w, lot);
    }
    static void take(Driver& w, const QString& lot)
    {
        w.pick("cards", "UNITE");
        w.pick("smallLots", lot);
    }
    /// Takes the article from a lot at a typed price, and adds the line.
    static void add(Driver& w, const QString& lot, const QString& price, const QString& quantity)
    {
        take(w, lot);
        w.enter("rpv", price);
        w.enter("rqte", quantity);
        w.press("AJJOUTER>");
    }

    /// Makes a table again with its rates 9 wide, as folders were made before, and keeps its records.
    template <class R> static void narrowRates(Table<R>& table, dbf::Columns<R> columns = R::columns())
    {
        for (dbf::Column& column : columns.list)
            if (column.width == width::rate)
                column.width = 9;
        const TemporaryFolder aside;
        dbf::Folder folder(aside.path());
        Table<R> narrow(folder, table.name(), dbf::Keeping::Lasting, columns);
        narrow.create();
        narrow.appendFrom(table.path());
        std::filesystem::copy_file(narrow.path(), table.path(), std::filesystem::copy_options::overwrite_existing);
    }

    Texts journal() const
    {
        return dump(books.atf, &Line::nom, &Line::pach, &Line::taux, &Line::pv, &Line::qte, &Line::tot, &Line::totgen);
    }
};

TEST_F(LargeAmounts, AnInvoiceStoresTheRateOfAnyPriceThatItsFieldHolds)
{
    Driver w(addWindows, "facture", books);
    start(w, "10.00");
    w.enter("rpv", "1000001");
    EXPECT_EQ(w.messages(), Texts({tooLarge}));
    EXPECT_EQ(w.focus(), "rpv");
    EXPECT_FALSE(w.isEnabled("rqte"));
    w.enter("rpv", "1000000.99");
    EXPECT_EQ(w.text("rtaux"), "-99999999.00");
    w.snapshot("-large-rate");
    w.enter("rqte", "2");
    w.press("AJJOUTER>");
    w.enter("rav", "0");
    w.press("VALIDER LA FACTURE");
    EXPECT_EQ(w.messages(), Texts());
    EXPECT_THAT(
        readByPython(books.atf.path()).value(0).toStdString(),
        testing::StartsWith("1|2026-03-10|FGH||1|0|UNITE|1.0|AUTRES|2|1000000.99|10.0|-99999999.0|0.0|2000001.98|"));
}

TEST_F(LargeAmounts, AnInvoiceRefusesALineOrATotalThatItsFieldsWouldNotHold)
{
    Driver w(addWindows, "facture", books);
    start(w, "10.00");
    w.enter("rpv", "1000000");
    w.enter("rqte", "10000");
    EXPECT_EQ(w.messages(), Texts({tooLarge}));
    EXPECT_FALSE(w.isEnabled("AJJOUTER>"));
    w.enter("rqte", "9998");
    w.snapshot("-large-line");
    w.press("AJJOUTER>");

    // The same lot joins the line, at its price.
    take(w, "10.00");
    w.enter("rpv", "1");
    w.enter("rqte", "2");
    EXPECT_EQ(w.messages(), Texts({tooLarge}));
    w.enter("rqte", "1");
    w.press("AJJOUTER>");

    // Another lot makes another line, which the invoice's total must hold too.
    take(w, "20.00");
    w.enter("rpv", "2");
    w.enter("rqte", "500000");
    EXPECT_EQ(w.messages(), Texts({tooLarge}));
    EXPECT_EQ(w.texts({"rpv", "rqte"}), Texts({"2.00", "500000"})) << "what was typed stays";
    w.enter("rqte", "499999");
    w.press("AJJOUTER>");
    EXPECT_EQ(w.text("rtotgen"), "9 999 999 998.00");
    w.snapshot("-large-total");
    w.enter("rav", "0");
    w.press("VALIDER LA FACTURE");
    EXPECT_EQ(w.messages(), Texts());
    EXPECT_EQ(journal(), Texts({"UNITE|10.00|-99 999 900.00|1 000 000.00|9999|9 999 000 000.00|9 999 999 998.00",
                                "UNITE|20.00|-100.00|2.00|499999|999 998.00|9 999 999 998.00"}));
    EXPECT_EQ(dump(books.amr, &ClientEntry::mont), Texts({"9 999 999 998.00"}));
}

TEST_F(LargeAmounts, TheAmountPaidTakesEveryTotalAndNoRestThatTheJournalWouldNotHold)
{
    // An ordinary client: the amount paid comes preset with the total, and can be typed again as it is.
    Driver w(addWindows, "facture", books);
    w.type("\n\n");
    w.key(Qt::Key_Right);
    w.type("\nM. Idrissi\nX9\n");
    w.key(Qt::Key_F7);
    add(w, "10.00", "1000000", "9999");
    add(w, "20.00", "9899.01", "1");
    EXPECT_EQ(w.text("rav"), "9999009899.01");
    w.enter("rav", "9999009899.01");
    w.snapshot("-large-payment");
    w.press("VALIDER LA FACTURE");
    EXPECT_EQ(w.messages(), Texts());
    EXPECT_EQ(dump(books.atf, &Line::totgen, &Line::av, &Line::reste),
              Texts(2, "9 999 009 899.01|9 999 009 899.01|0.00"));
    EXPECT_EQ(dump(books.san, &CashEntry::op, &CashEntry::mont), Texts({"ENTREE|9 999 009 899.01"}));

    // A client with credit may pay more than he owes, but not so much more that the rest would not be stored.
    w.type("\n\n\nA\n");
    w.key(Qt::Key_F7);
    add(w, "10.00", "1", "1");
    w.enter("rav", "9999999999.99");
    EXPECT_EQ(w.messages(), Texts({tooLarge}));
    EXPECT_FALSE(w.isEnabled("VALIDER LA FACTURE"));
    w.enter("rav", "1000000000");
    w.press("VALIDER LA FACTURE");
    EXPECT_EQ(w.messages(), Texts());
    EXPECT_EQ(dump(books.atf, &Line::totgen, &Line::av, &Line::reste).last(), "1.00|1 000 000 000.00|-999 999 999.00");
    EXPECT_EQ(dump(books.amr, &ClientEntry::op, &ClientEntry::mont), Texts({"CREDIT|-999 999 999.00"}));
}

TEST_F(LargeAmounts, AFolderOfNarrowerRatesKeepsWorkingAndRefusesWhatTheyWouldNotHold)
{
    narrowRates(books.atf, Line::columns().without(&Line::off));
    narrowRates(books.frrk);
    Driver w(addWindows, "facture", books);
    start(w, "10.00");
    w.enter("rpv", "1001");
    EXPECT_EQ(w.messages(), Texts({tooLarge}));
    w.enter("rpv", "1000.99");
    w.enter("rqte", "3");
    w.press("AJJOUTER>");
    w.enter("rav", "0");
    w.press("VALIDER LA FACTURE");
    EXPECT_EQ(w.messages(), Texts());
    EXPECT_EQ(journal(), Texts({"UNITE|10.00|-99 999.00|1 000.99|3|3 002.97|3 002.97"}));
    EXPECT_THAT(readByPython(books.frrk.path()),
                testing::Contains("UNITE|1.0|AUTRES|2|PETIT STOCK|10.0|0.9|19997||0.0|0||"));
    EXPECT_EQ(readByPython(books.atf.path()).value(0).section('|', 12, 12), "-99999.0");
}

} // namespace
} // namespace korvale::sales
