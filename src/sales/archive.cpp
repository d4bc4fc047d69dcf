#include "sales/archive.h"

#include <QSet>

namespace korvale::sales {

void listDocuments(Books& books, Range range)
{
    QSet<Whole> listed;
    std::optional<Whole> previous;
    books.listfact.refill([&](dbf::Writer<Line>& out) {
        books.journal(range).scan([&](const Row<Line>& line) {
            const Whole num = line[&Line::num];
            if (std::exchange(previous, num) == num || listed.contains(num))
                return;
            listed.insert(num);
            out.add(line);
        });
    });
}

std::vector<RecordNumber> searchDocuments(const Books& books, Side side, const Search& search)
{
    return books.listfact.select([&](const Row<Line>& row) {
        return row[&Line::op] == opOf(side) && row[&Line::ann] != yes &&
               (!search.number || row[numberField(side)] == *search.number) &&
               (!search.date || row[&Line::date] == *search.date) &&
               (!search.party || row[partyField(side)] == *search.party);
    });
}

} // namespace korvale::sales
