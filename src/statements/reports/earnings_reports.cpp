/*
 * Lays out profit and turnover as printable reports. `profitReport` computes its own lines,
 * whereas `turnoverReport` is handed a finished `Turnover` and takes its places over. Both tables
 * read their rows from a journal by record number, and the money totals beneath them are the ones
 * computed beforehand, not sums of the printed amounts.
 */
#include "statements/reports/earnings_reports.h"

#include "statements/reports/head.h"

namespace korvale::statements {

Report profitReport(Books& books, Range range, const Period& period)
{
    using C = Column<Line>;
    const bool rated = range == Range::Rated;
    ProfitLines lines = profitLines(books, range, period);
    // `get` names one member of a margin. It is applied to the margin worked out for each line and
    // to the overall total, so that a column and its foot show the same figure.
    const auto figure = [&](const QString& title, auto get) {
        const auto ofLine = [=](const Line& line) { return std::invoke(get, marginOf(line, range)); };
        return C(title, ofLine, 14).totalling(std::invoke(get, lines.total));
    };
    Report report = headed(books, rated ? "ben" : "ben10", rated ? "BENIFICE" : "BENIFICE " + rateFreeMark,
                           shown(period), Paper::A4Landscape);
    const Columns<Line> columns = {{"Date", &Line::date},
                                   {"Facture", &Line::numf},
                                   {"Client", &Line::cli},
                                   {"Article", &Line::nom, 18},
                                   C("Quantité", &Line::qte, 9).totalling(lines.total.quantity),
                                   {"Prix de\nvente", &Line::pv, 9},
                                   {rated ? "Taux\nd'achat %" : "Prix\nd'achat", &Line::pach, 9},
                                   figure("Vente", &Margin::sales),
                                   figure("Coût", &Margin::cost),
                                   figure("Bénéfice", &Margin::profit)};
    // Only `places` is moved out; `lines.total` is still read below for the closing figure.
    report.setTable(columns, {books.journal(range), std::move(lines.places)});
    report.closing = {{"Bénéfice de la période", shown(lines.total.profit) + ' ' + currency(books), true}};
    if (rated)
        report.remark = roundingRemark;
    return report;
}

Report turnoverReport(const Books& books, Side side, const QString& rnom, const Period& period, Turnover turnover)
{
    const bool sales = side == Side::Client;
    // A party whose name is empty still gets a title.
    Report report = headed(books, sales ? "AFF" : "AFF1", rnom.isEmpty() ? "SANS NOM" : rnom,
                           (sales ? "Factures de vente – " : "Bons d'achat – ") + shown(period));
    // The places are counted here because the table below takes them away. Their number stands for
    // the number of documents, so `turnover` must hold one place per document.
    report.closing = {{sales ? "Nombre de factures" : "Nombre de bons", digits(std::ssize(turnover.places))},
                      {"Chiffre d'affaires", shown(turnover.total) + ' ' + currency(books), true}};
    report.setTable<Line>({{"Date", &Line::date},
                           {sales ? "Facture n°" : "Bon d'achat n°", &Line::numb, 14},
                           {"Opération n°", &Line::num, 14},
                           Column<Line>("Montant", &Line::totgen, 16).totalling(turnover.total)},
                          {books.facture, std::move(turnover.places)});
    report.remark = "Les pièces annulées ne sont pas comptées ; les retours ne sont pas déduits.";
    return report;
}

} // namespace korvale::statements
