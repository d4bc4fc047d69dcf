#include "sales/sale.h"
#include "statements/windows/windows.h"
#include "support/driver.h"

namespace korvale::statements {
namespace {

/// A day with an article of 12 345 678.90 beside the usual cards: 2 bought at 10 %, 3 more in stock, and 1 sold to
/// ALAMI at 11 666 666.56 with a JAWAL 10 at 9.60.
class WideFigures : public Shop {
protected:
    WideFigures()
    {
        stockUp();
        const Card ingot = addCard("AUTRES", 12'345'678.90_dh, "LINGOT");
        addLot(ingot, Place::Small, 10_pc, 3);
        const Card jawal = catalogue::Stock(books, Range::Rated).card("JAWAL 10").value();
        const Money cost = priceAt(ingot.cat, 10_pc);
        const Line bought{.num = 1,
                          .date = today(),
                          .op = op::purchase,
                          .numb = 1,
                          .nom = ingot.nom,
                          .cat = ingot.cat,
                          .type = ingot.type,
                          .qte = 2,
                          .pach = cost,
                          .taux = 10_pc,
                          .tot = cost * 2,
                          .bia = "ATLAS"};
        sales::appendDocument(books.atf, {bought}, {cost * 2, {}});
        const std::vector<Line> lines = {
            sales::saleLine(catalogue::Stock::key(ingot, catalogue::Cost(10_pc)), rateOf(ingot.cat, 11'666'666.56_dh),
                            11'666'666.56_dh, 1),
            sales::saleLine(catalogue::Stock::key(jawal, catalogue::Cost(6_pc)), rateOf(jawal.cat, 9.6_dh), 9.6_dh, 1)};
        const NextDocument next = nextDocument(books.atf);
        EXPECT_FALSE(sales::recordSale(
            books, {sales::Origin::Invoice, next.num, next.numf, today(), "ALAMI", "AB1234", true, lines, 0_dh}));
    }
};

/// The last group of digits of a figure, a word of its own on paper.
QString lastGroup(const QString& figure)
{
    return figure.split(' ').last();
}

TEST_F(WideFigures, ALargeFigurePrintsAtTheSizeOfTheOthersInEveryStatement)
{
    struct Case {
        QString window;
        std::function<void(Driver&)> ask; ///< what the user does for the report
        QString wide, ordinary;           ///< words of the same column, or of the same block
    };
    const auto typed = [](const QString& keys, const QString& button = {}) {
        return [=](Driver& w) {
            w.type(keys);
            if (!button.isEmpty())
                w.press(button);
        };
    };
    const std::vector<Case> cases = {
        {"bis", typed("\n\n", "IMPRIMER"), "678.90", "10.00"}, // the face values
        {"bis", typed("\n\n", "APERCU"), "666.56", "9.60"},    // the prices
        {"rjfact", typed("\n\n\n\n"), "666.56", "9.60"},
        {"ben",
         [](Driver& w) {
             w.enter("rD1", shown(today()));
             w.type("\n\n");
         },
         "666.56", "9.60"},
        {"ras", typed({}, "details-rvs"), "678.90", "10.00"},
        {"ras", typed({}, "IMPRIMER"), {}, {}},
    };
    for (const Case& c : cases) {
        Driver w(addWindows, c.window, books);
        c.ask(w);
        const std::vector<Printed> reports = w.reports();
        ASSERT_FALSE(reports.empty()) << c.window.toStdString();
        // The position sets its figures in one block: the stock's against the cash's.
        const QString wide = c.wide.isEmpty() ? lastGroup(w.text("rvs")) : c.wide;
        const QString ordinary = c.ordinary.isEmpty() ? lastGroup(w.text("rtc")) : c.ordinary;
        for (const Printed& report : reports)
            EXPECT_THAT(report, PrintsAtFullSize(wide, ordinary));
    }
}

TEST_F(WideFigures, TheRegisterPrintsALongUnitPriceOnOneLine)
{
    Driver w(addWindows, "rjfact", books);
    w.type("\n\n");
    for (const char* kind : {"Factures de ventes", "Tous"}) {
        w.press(kind);
        w.type(shown(today()).remove('/'));
        w.press("IMPRIMER");
        const Printed report = w.reports().at(0);
        EXPECT_FALSE(report.lines.filter("LINGOT 11 666 666.56 1").isEmpty()) << report.text().toStdString();
        EXPECT_THAT(report, PrintsAtFullSize("666.56", "9.60"));
    }
}

} // namespace
} // namespace korvale::statements
