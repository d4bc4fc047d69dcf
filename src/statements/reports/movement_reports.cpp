/*
 * Turns registers, sheets and movement records into printable reports. The two reports of single
 * lines fetch a `Register` and share `listLines`, which works out for each line the side it
 * belongs to and takes the document, the party and the price from that side. The sheet and the
 * reports by card and by face value only lay out what the caller has computed. Long lists of
 * movement numbers are cut into several rows before they reach the table.
 */
#include "statements/reports/movement_reports.h"

#include "sales/document.h"
#include "statements/reports/head.h"

namespace korvale::statements {
namespace {

// Lines can lack a date, and a report on them still needs a subtitle.
QString dayOf(QDate day)
{
    return day.isValid() ? "Journée du " + shown(day) : "Journée sans date";
}

/// A sheet's columns are narrow: one word to a line, and the pager breaks a word that is too wide.
QString cardHeading(const Card& card)
{
    return card.nom.simplified().replace(' ', '\n');
}

/// The side of the document that a line belongs to, or that a counter-line undoes.
Side sideOf(const Line& line)
{
    // The operation alone settles the side of a line that is not cancelled. A cancelled line may
    // be the document's own or its counter-line, whose operation is reversed, so there a non-zero
    // `numf` marks an invoice.
    const bool invoice = line.ann == yes ? line.numf != 0 : line.op == op::sale;
    return invoice ? Side::Client : Side::Supplier;
}

QString documentOf(const Line& line)
{
    const Side side = sideOf(line);
    const bool invoice = side == Side::Client;
    // An operation that disagrees with the side reveals the counter-line. With `ann` set and
    // `numf` at 12, a purchase reads "Annulation de facture", while a sale is the invoice itself
    // and is marked "annulée".
    if (line.op != sales::opOf(side))
        return invoice ? "Annulation de facture" : "Annulation de bon";
    const QString name = (invoice ? "Facture " : "Bon ") + digits(line.*sales::numberField(side));
    return line.ann != yes ? name : name + (invoice ? " annulée" : " annulé");
}

/// `when` is the first column: the date or the time.
void listLines(Report& report, const Books& books, const Column<Line>& when, LineKind kind, Register lines)
{
    using C = Column<Line>;
    // Number, party and price sit in different fields for sales and purchases, so these columns
    // ask `sideOf` for every line.
    Columns<Line> columns = {
        when,
        {"Opér.", &Line::num},
        {"Pièce", documentOf, 20},
        {"Client ou fournisseur", [](const Line& line) { return line.*sales::partyField(sideOf(line)); }},
        {"Article", &Line::nom, 17},
        {"Prix", [](const Line& line) { return line.*sales::priceField(sideOf(line)); }, 9}};
    // Adds a quantity and an amount column for one direction. A line of the other direction leaves
    // both cells empty, and the totals come from the register.
    const auto addFlow = [&](const QString& title, const QString& op, const Register::Flow& flow) {
        // `op` is copied into the functions because they run after `addFlow` has returned.
        const auto only = [op](auto member) {
            return [=](const Line& line) { return line.op == op ? std::optional(line.*member) : std::nullopt; };
        };
        columns.push_back(C(title + "\nquantité", only(&Line::qte), 9).totalling(flow.quantity));
        columns.push_back(C(title + "\nmontant", only(&Line::tot), 14).totalling(flow.amount));
    };
    // A register of one direction has no columns for the other; `Any` gets both, entries first.
    if (kind != LineKind::Leaving)
        addFlow("Entrées", op::purchase, lines.in);
    if (kind != LineKind::Entering)
        addFlow("Sorties", op::sale, lines.out);
    report.setTable(columns, {books.atf, std::move(lines.places)});
    report.remark = "Les quantités sont nettes des retours ; les montants restent ceux des pièces.";
}

/// A list of movement numbers, in lines that end between two numbers.
QStringList wrapped(const QString& numbers, int width)
{
    QStringList lines;
    // Trimming removes the padding that a lone number may carry. An empty list gives no line at
    // all.
    for (const QString& number : numbers.trimmed().split('.', Qt::SkipEmptyParts)) {
        // The dot makes up the difference between `>=` and `>`, so a joined line never exceeds
        // `width`. With a width of 28 and numbers of four digits, "n° " and five numbers take 27
        // characters and the sixth starts a new line. A single number that is too wide still gets
        // a line of its own.
        if (lines.isEmpty() || lines.last().size() + number.size() >= width)
            lines.push_back("n° " + number);
        else
            lines.last() += '.' + number;
    }
    return lines;
}

} // namespace

Report sheetReport(const Books& books, const Sheet& sheet)
{
    // A sheet without a family covers all of them, which changes the report's name and drops the
    // family from the title.
    const bool all = sheet.family.isEmpty();
    Report report = headed(books, all ? "recap1" : "recap3", movementsCaption + (all ? "" : " – " + sheet.family),
                           dayOf(sheet.day) + " – feuille " + digits(sheet.number) + " sur " + digits(sheet.count),
                           Paper::A4Landscape);
    Columns<MovementRow> columns = {{"Heure", &MovementRow::hh, 8}, {"Opér.", &MovementRow::num}};
    // These three rows begin with a caption and an empty cell, which stand under "Heure" and
    // "Opér.". A column added before the cards needs a cell in each of them.
    QStringList opening = {"Stock de départ", {}};
    QStringList moved = {"Mouvements", {}};
    QStringList closing = {"Stock de clôture", {}};
    // The columns without a card leave their room to the others.
    columns[0].heading.stretches = false;
    // The first card is paired with the first field of `sheetColumns`, the second with the second,
    // and so on. A sheet must not hold more cards than there are fields.
    for (std::size_t k = 0; const Sheet::CardStock& stock : sheet.columns) {
        columns.emplace_back(cardHeading(stock.card),
                             [field = sheetColumns[k++]](const MovementRow& row) { return unlessZero(row.*field); });
        opening.push_back(shown(stock.opening));
        // The net movement is derived from the two stocks: 50 at the opening and 42 at the closing
        // show -8.
        moved.push_back(shown(stock.closing - stock.opening));
        closing.push_back(shown(stock.closing));
    }
    report.setTable(columns, sheet.rows);
    // Without cards the stock rows would hold only captions, so a remark replaces them.
    if (sheet.columns.empty()) {
        report.remark = "Aucune carte sur cette feuille.";
    } else {
        report.openingRows = {opening};
        report.closingRows = {moved, closing};
    }
    return report;
}

Report documentLinesReport(const Books& books, LineKind kind, const Period& period)
{
    // `LineKind` starts at 1 and the list of names at 0: `Leaving` takes the first name.
    Report report = headed(books, "rjfact", registerCaption, lineKindNames[int(kind) - 1] + " – " + shown(period),
                           Paper::A4Landscape);
    listLines(report, books, {"Date", &Line::date}, kind, documentLines(books, kind, period));
    return report;
}

Report dayLinesReport(const Books& books, QDate day)
{
    Report report = headed(books, "BIS2", movementsCaption, dayOf(day) + ", hors annulations", Paper::A4Landscape);
    // Both directions are listed, but `dayLines` has already dropped cancelled lines, so no
    // document is marked as cancelled here.
    listLines(report, books, {"Heure", [](const Line& line) { return line.time.left(8); }, 8}, LineKind::Any,
              dayLines(books, day));
    return report;
}

Report cardMovementsReport(const Books& books, const Period& period, const std::vector<CardMovement>& movements)
{
    using C = Column<CardMovement>;
    Report report = headed(books, "details", "ENTREES ET SORTIES PAR CARTE", shown(period));
    // The records arrive without totals, so the two quantity columns are summed by the table.
    report.setTable<CardMovement>({{"Type", &CardMovement::type},
                                   {"Valeur", &CardMovement::cat},
                                   C("Entrées", &CardMovement::qte1, 14).summed(),
                                   C("Sorties", &CardMovement::qte2, 14).summed()},
                                  movements);
    report.remark = "Les pièces annulées et leurs annulations sont comptées.";
    return report;
}

Report faceMovementsReport(const Books& books, QDate day, const std::vector<DayMovement>& movements)
{
    // Long lists of numbers run on in rows that hold nothing else.
    struct Printed {
        // Optional, so that a row that only continues a list shows blanks rather than zeros and
        // adds nothing to the sums.
        std::optional<Money> cat, totgen;
        std::optional<Whole> qtee, qtes;
        QString nume, nums;
    };
    constexpr int enteringWidth = 28;
    constexpr int leavingWidth = 56;
    std::vector<Printed> rows;
    for (const DayMovement& face : movements) {
        const QStringList in = wrapped(face.nume, enteringWidth);
        const QStringList out = wrapped(face.nums, leavingWidth);
        rows.push_back({face.cat, face.totgen, face.qtee, face.qtes, in.value(0), out.value(0)});
        // `value` gives an empty string past the end, so the lists may differ in length. Two lines
        // entering and three leaving make one full row and two further rows, the last with leaving
        // numbers only.
        for (qsizetype i = 1; i < std::max(in.size(), out.size()); ++i)
            rows.push_back({.nume = in.value(i), .nums = out.value(i)});
    }

    using C = Column<Printed>;
    Report report = headed(books, "BIS1", "MOUVEMENTS PAR VALEUR", dayOf(day), Paper::A4Landscape);
    // The columns of numbers use the same widths as the wrapping above; the two must change
    // together.
    report.setTable<Printed>({{"Valeur", &Printed::cat, 9},
                              C("Entrées", &Printed::qtee, 9).summed(),
                              {"Opérations d'entrée", &Printed::nume, enteringWidth},
                              C("Sorties", &Printed::qtes, 9).summed(),
                              {"Opérations de sortie", &Printed::nums, leavingWidth},
                              {"Total de la\ndernière pièce", &Printed::totgen, 14}},
                             rows);
    report.remark = "Les pièces annulées et leurs annulations sont comptées.";
    return report;
}

} // namespace korvale::statements
