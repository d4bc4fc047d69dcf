/*
 * Lays out one order for print from its stored lines. The sum is taken from those lines and not
 * from the header, and serves both the closing figure and the amount in words, so the two agree.
 */
#include "purchasing/reports/order_report.h"

#include "purchasing/order.h"
#include "sales/reports/document_reports.h"

namespace korvale::purchasing {

Report orderReport(const Books& books, const PurchaseOrder& order)
{
    const std::vector<Line> lines = orderLines(books, order.num);
    const Money total = sales::totalOf(lines);
    // An offered line has a price and an amount of zero; the mark after its name tells the
    // supplier why.
    const auto designation = [](const Line& line) { return line.off == yes ? line.nom + " (OFFRE)" : line.nom; };

    Report report =
        sales::letterheadReport(books, "bcomm", Paper::A4, "BON DE COMMANDE N° " + digits(order.num), order.date);
    report.facts = {{"Fournisseur", order.bia.trimmed(), true}};
    report.setTable<Line>({{"Désignation", designation},
                           {"Quantité", &Line::qte, 10},
                           {"Taux %", &Line::taux, 9},
                           {"Prix unitaire", &Line::pach, 14},
                           {"Montant", &Line::tot, 14}},
                          lines);
    report.closing = {{"Total", shown(total) + ' ' + currency(books), true}};
    report.remark = sales::totalInWords("Arrêté le présent bon de commande", total);
    return report;
}

} // namespace korvale::purchasing
