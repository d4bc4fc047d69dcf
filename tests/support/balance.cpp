/*
 * Cross-checks the figures that the books hold twice and describes in text what disagrees. Stock
 * totals are compared with their lots, ledger balances are worked out again from the entries, and
 * journal documents are checked for numbering and sums. The checks only read the tables, and an
 * empty text means agreement. `unbalanced` strings the answers of all the checks together.
 */
#include "support/balance.h"

#include "data/ledger.h"

#include <map>

namespace korvale {
namespace {

// Each check answers what is wrong, or nothing.

QString checkStock(const Table<Lot>& lots, const Table<CardTotal>& totals)
{
    // Totals are added and lots taken away, so each type and price must end at 0: a total of 5
    // against lots of 2 and 3 leaves 0. A lot without a total ends below 0, a total without lots
    // above.
    std::map<std::pair<QString, Money>, Whole> surplus;
    for (const CardTotal& total : totals.all())
        surplus[{total.type, total.cat}] += total.qte;
    for (const Lot& lot : lots.all()) {
        if (lot.qte < 0)
            return "a lot of " + lot.type + " is below 0";
        surplus[{lot.type, lot.cat}] -= lot.qte;
    }
    for (const auto& [card, quantity] : surplus)
        if (quantity != 0)
            return "the total of " + card.first + " is not the sum of its lots";
    return {};
}

template <class Entry> QString checkLedger(const Table<Entry>& ledger)
{
    Money balance;
    bool sound = true;
    ledger.scan([&](const Row<Entry>& entry) {
        // Bank entries give their direction in `op` and are not checked for numbering. Other
        // ledgers must be numbered 1, 2, 3 in the order of their places, which count from 0.
        if constexpr (std::is_same_v<Entry, BankEntry>) {
            balance += entry[&Entry::op] == op::in ? entry[&Entry::mont] : -entry[&Entry::mont];
        } else {
            balance += signedAmount(entry);
            sound = entry[&Entry::num] == entry.place() + 1;
        }
        return sound = sound && entry[&Entry::bal] == balance;
    });
    return sound ? QString()
                 : "an entry of " + QString::fromStdString(ledger.name()) + " does not follow the one before";
}

QString checkJournal(const Table<Line>& journal)
{
    QString problem;
    Whole num = 0, numf = 0, numb = 0;
    Money unlisted; // of the total of the document in hand
    journal.scan([&](const Row<Line>& line) {
        const bool live = line[&Line::ann] != yes;
        // After the exchange `num` is this line's number and `previous` the one before, so the
        // block runs once per document, on its first line. As `num` starts at 0, the first
        // document must be number 1.
        if (const Whole previous = std::exchange(num, line[&Line::num]); num != previous) {
            const Whole invoice = line[&Line::numf], voucher = line[&Line::numb];
            // Only a non-zero invoice or voucher number moves its own count: documents 1, 2, 3
            // with invoices 1, 0, 2 pass.
            if (num != previous + 1 || (invoice && invoice != ++numf) || (voucher && voucher != ++numb))
                problem = "a number is skipped or used again";
            if (!unlisted.isZero())
                problem = "the lines before do not add up to their total";
            unlisted = live ? line[&Line::totgen] : Money();
        }
        if (live) {
            unlisted -= line[&Line::tot];
            if (line[&Line::av] + line[&Line::reste] != line[&Line::totgen] || line[&Line::qte] < 0)
                problem = "paid plus rest is not the total, or a quantity is below 0";
        }
        return problem.isEmpty();
    });
    return problem.isEmpty() ? problem : problem + " at movement " + digits(num);
}

} // namespace

QString unbalanced(const Books& books)
{
    return checkStock(books.frrk, books.chhal) + checkStock(books.frrk10, books.chhal10) + checkLedger(books.san) +
           checkLedger(books.amr) + checkLedger(books.amri) + checkLedger(books.banq) + checkJournal(books.atf) +
           checkJournal(books.atf10);
}

} // namespace korvale
