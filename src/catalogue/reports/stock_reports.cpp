/*
 * Fills printable reports with a heading and a table of stock quantities. The live and the dated
 * stock report share one layout and differ in the report name, the day shown and the source of the
 * lines: the caller passes the live lines, while the dated ones are read from `stockdat`. The
 * depot report has a table of its own, with a row per lot instead of per card.
 */
#include "catalogue/reports/stock_reports.h"

#include "catalogue/stock_statement.h"

namespace korvale::catalogue {
namespace {

Report statement(const Books& books, const QString& name, QDate day, const std::vector<StockLine>& lines)
{
    using C = Column<StockLine>;
    Report report{
        .name = name, .title = "STOCK GENERAL", .subtitle = "Au " + shown(day), .shop = books.logo.first().sos};
    // The total is worked out line by line, so 5 in one stock and 3 in the other print 8.
    report.setTable<StockLine>({{"Recharge", &StockLine::nom},
                                C("Grand stock", &StockLine::qte1, 12).summed(),
                                C("Petit stock", &StockLine::qte2, 12).summed(),
                                C(
                                    "Total", [](const StockLine& line) { return line.qte1 + line.qte2; }, 12)
                                    .summed()},
                               lines);
    return report;
}

} // namespace

Report stockReport(const Books& books, const std::vector<StockLine>& lines)
{
    return statement(books, "stockhan", today(), lines);
}

Report snapshotReport(const Books& books, QDate day)
{
    // A day without a snapshot gives a table with no lines.
    return statement(books, "DER", day, books.stockdat.all(where(&StockLine::date, day)));
}

Report depotReport(const Books& books, const Depot& depot)
{
    Report report{.name = "stockhan1",
                  .title = "STOCK DEPOTS",
                  .subtitle = "Dépôt n° " + digits(depot.cd) + ", " + depot.han + ", au " + shown(today()),
                  .shop = books.logo.first().sos};
    report.setTable<Lot>({{"Recharge", &Lot::nom},
                          {"Type", &Lot::type},
                          {"Valeur", &Lot::cat},
                          {"Taux %", &Lot::taux, 10},
                          Column<Lot>("Quantité", &Lot::qte, 10).summed()},
                         depotLots(books, depot));
    return report;
}

} // namespace korvale::catalogue
