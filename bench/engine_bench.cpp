/*
 * Measures the table engine and the report preview. The first group holds a filtered sum over the
 * big journal to a plain read of it, and a small commit on the big shop to the same commit on the
 * empty one, which shows any cost that grows with the history. The second builds a report of
 * 100,000 journal rows and times its first page, then a far page against the first.
 */
#include "bench.h"
#include "ui/preview.h"

namespace korvale::bench {
namespace {

const Group engine(1, "engine", [](const Shops& shops) {
    const auto sum = [&] {
        shops.big.atf.sum(&Line::tot, [from = today().addYears(-5)](const Row<Line>& line) {
            return line[&Line::op] == op::sale && line[&Line::date] >= from;
        });
    };
    ratio("a filtered sum over the journal", seconds(sum), "R", shops.read, 1.5);
    memory("a filtered sum", sum, 50);

    const auto commit = [](Books& books) {
        // Writing a record back with its own values leaves the journal as it was, so the 31 runs
        // can repeat it.
        const Stored<Line> last = books.atf.at(0);
        return seconds(
            [&] {
                books.commit([&] {
                    audit(books, "Mesure");
                    books.atf.update(last);
                });
            },
            31);
    };
    // The commit needs a record 0, which the empty shop lacks; the blank line is cleared again for
    // the groups that follow.
    shops.empty.atf.append({});
    ratio("a small commit", commit(shops.big), "empty shop", commit(shops.empty), 1.5);
    shops.empty.atf.clear();
});

const Group reports(2, "reports", [](const Shops& shops) {
    const Table<Line>& journal = shops.big.atf;
    const auto select = [&] {
        std::vector<RecordNumber> places;
        journal.scan([&](const Row<Line>& line) {
            places.push_back(line.place());
            // Tested after the push, so the scan ends with exactly 100,000 places if the journal
            // has that many.
            return places.size() < 100'000;
        });
        return places;
    };
    const auto report = [&](std::vector<RecordNumber> places) {
        Report lines{.title = "JOURNAL"};
        lines.setTable<Line>(
            {{"Date", &Line::date}, {"Article", &Line::nom}, {"Qté", &Line::qte}, {"Total", &Line::tot}},
            {journal, std::move(places)});
        return lines;
    };
    const Report whole = report(select());
    Preview window(whole);
    const double firstPage = seconds([&] { window.showPage(0); }, 31);
    // With 20 ms for the scan and 10 ms for a page, the preview may take 90 ms.
    ratio("the first page of 100,000 rows", best([&] { return untilPreview([&] { preview(report(select())); }); }),
          "scan + page", seconds(select) + firstPage, 3);
    ratio("page 1,000", seconds([&] { window.showPage(999); }, 31), "page 1", firstPage, 1.5);
});

} // namespace
} // namespace korvale::bench
