/*
 * Derives listings and daily snapshots from the lots in `frrk`. Sorting passes through the work
 * tables `ordre` and `ordre1` before the lots are replaced in one commit. A snapshot stores the
 * lines it is given, so they have to be worked out by `stockStatement` beforehand.
 */
#include "catalogue/stock_statement.h"

namespace korvale::catalogue {

void reorderLots(Books& books)
{
    books.frrk.sortInto(books.ordre, &Lot::cat);
    books.ordre.updateAll(dbf::everyRow, [](Lot& lot) {
        const qsizetype rank = operators.indexOf(lot.type);
        // Ranks start at 1 for the first operator; a type outside the list gets 7, and other
        // articles get 8.
        lot.id = rank >= 0 ? rank + 1 : lot.type == otherArticles ? 8 : 7;
    });
    // This second sort relies on equal ranks keeping the face value order of the first.
    books.ordre.sortInto(books.ordre1, &Lot::id);
    books.commit("l'ordre des lots", [&] { books.frrk.replace(books.ordre1.all()); });
}

std::vector<StockLine> stockStatement(Books& books)
{
    std::vector<StockLine> lines;
    for (const Lot& lot : books.frrk.all()) {
        auto line = std::ranges::find(lines, lot.nom.trimmed(), &StockLine::nom);
        if (line == lines.end())
            line = lines.insert(line, {lot.nom.trimmed()});
        // A lot in neither of the two stocks adds nothing, yet its card still gets a line.
        line->qte1 += lot.han == nameOf(Place::Main) ? lot.qte : 0;
        line->qte2 += lot.han == nameOf(Place::Small) ? lot.qte : 0;
    }
    books.stock.replace(lines);
    return lines;
}

void keepSnapshot(Books& books, const std::vector<StockLine>& statement)
{
    const QDate day = today();
    books.commit("l'état du stock du jour", [&] {
        books.stockdat.removeAll(where(&StockLine::date, day));
        for (const StockLine& line : statement)
            books.stockdat.append({line.nom, line.qte1, line.qte2, day});
    });
}

std::vector<Lot> depotLots(const Books& books, const Depot& depot)
{
    return books.frrk.all([&](const Row<Lot>& lot) {
        return lot[&Lot::han] == depot.han && lot[&Lot::cd] == depot.cd && lot[&Lot::qte] != 0;
    });
}

} // namespace korvale::catalogue
