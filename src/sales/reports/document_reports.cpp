/*
 * Turns an invoice or voucher into a printable report, whether it comes from a sale just recorded
 * or from the journal. Both public functions reduce their source to stamped lines and the amount
 * paid, and the shared `documentReport` lays these out under the shop's letterhead. Building a
 * report has a side effect: the print buffer in the books is refilled, and the rows and the total
 * are taken from what it gives back.
 */
#include "sales/reports/document_reports.h"

#include "sales/amount_in_words.h"

namespace korvale::sales {
namespace {

// `lines` must hold at least one line, because the number, the date and the party are read from
// the first.
Report documentReport(Books& books, const QString& layout, Side side, const std::vector<Line>& lines, Money paid)
{
    const bool invoice = side == Side::Client;
    const Paper paper = layout == "tiquet" ? Paper::Ticket : layout == "facturep" ? Paper::A5 : Paper::A4;
    const Line& head = lines.front();
    const std::vector<Line> articles = fillPrintBuffer(books, side, lines);
    // The total is summed from the printed articles rather than taken from the stored one, so it
    // agrees with the rows above it. With articles of 300 and 200 and 150 paid, the rest is 350.
    const Amounts amounts{totalOf(articles), paid};
    const QString unit = ' ' + currency(books);

    Report report =
        letterheadReport(books, layout, paper,
                         (invoice ? "FACTURE N° " : "BON D'ACHAT N° ") + digits(head.*numberField(side)), head.date);
    report.facts = {{invoice ? "Client" : "Fournisseur", (head.*partyField(side)).trimmed(), true},
                    {"C.I.N", head.cin}};
    if (paper == Paper::Ticket) {
        // The name has the width of the paper, and the figures the line beneath it.
        struct Printed {
            QString nom;
            std::optional<Whole> qte;
            std::optional<Money> pv, tot;
        };
        // An article gives two records, its name alone and then its figures without a name, so
        // three articles fill six rows.
        std::vector<Printed> rows;
        for (const Line& article : articles) {
            rows.push_back({.nom = article.nom});
            rows.push_back({{}, article.qte, article.pv, article.tot});
        }
        report.setTable<Printed>({{"Article", &Printed::nom, 6},
                                  {"Qté", &Printed::qte, 5},
                                  {"P.U", &Printed::pv, 12},
                                  {"Total", &Printed::tot, 14}},
                                 rows);
        report.recordsPerItem = 2;
    } else
        report.setTable<Line>({{"Désignation", &Line::nom},
                               {"Quantité", &Line::qte, 10},
                               {"Prix unitaire", priceField(side), 14},
                               {"Montant", &Line::tot, 14}},
                              articles);
    report.closing = {{"Total", shown(amounts.total) + unit, true},
                      {"Avance", shown(amounts.paid) + unit},
                      {"Reste à payer", shown(amounts.rest()) + unit}};
    report.remark = totalInWords(invoice ? "Arrêtée la présente facture" : "Arrêté le présent bon", amounts.total);
    return report;
}

} // namespace

QImage readPicture(const dbf::Path& path)
{
    // Read through the disk, which opens only a regular file: a named pipe would hold the preview for ever.
    return QImage::fromData(QByteArray::fromStdString(dbf::File(path, dbf::Disk::Mode::Read).readAll()));
}

QImage logoOf(const Books& books)
{
    const std::optional<dbf::Path> path = books.logoPicture();
    return path ? readPicture(*path) : QImage();
}

Report letterheadReport(const Books& books, const QString& name, Paper paper, const QString& title, QDate date)
{
    const Letterhead head = books.logo.first();
    return {.name = name,
            .paper = paper,
            .title = title,
            .subtitle = (head.ville.isEmpty() ? "Le " : head.ville + ", le ") + shown(date),
            .shop = head.sos,
            .logo = logoOf(books),
            .footer = head.pied};
}

QString totalInWords(const QString& opening, Money total)
{
    // `simplified` collapses the spaces in the words only; the line break stands outside the call
    // and survives.
    return opening + " à la somme de :\n" + lchif(total).simplified();
}

Report saleReport(Books& books, const QString& layout, const Sale& sale)
{
    // Lines as `saleLine` makes them carry no number, date or client, and the report's heading
    // reads these from the first line.
    std::vector<Line> lines;
    for (const Line& line : sale.lines)
        lines.push_back(sale.stamped(line));
    return documentReport(books, layout, Side::Client, lines, sale.paid);
}

Report documentReport(Books& books, const QString& layout, const Document& document)
{
    return documentReport(books, layout, document.side, document.records(), document.amounts().paid);
}

} // namespace korvale::sales
