/*
 * Answers what the reports ask of the ledgers, mostly by scanning a table once and keeping row
 * places and running sums. Accounts and the bank share one generic scan, while the cash journal
 * has its own because of its filters and dates. `listCash` differs from the rest: it rewrites the
 * work table `rec`, so it needs writable books and its result lasts until the next refill.
 */
#include "treasury/extracts.h"

#include "treasury/recording.h"

namespace korvale::treasury {
namespace {

// A null `holder` takes every row. `name` must come already trimmed, since only the ledger's side
// is trimmed here. A row whose kind is neither `more` nor `less` is still listed but counts in
// neither sum.
template <class Entry>
Extract accountIn(const Table<Entry>& ledger, QString Entry::*holder, const QString& name, QString Entry::*kind,
                  const QString& more, const QString& less)
{
    Extract account;
    ledger.scan([&](const Row<Entry>& entry) {
        if (holder && entry[holder].trimmed() != name)
            return;
        account.places.push_back(entry.place());
        if (entry[kind] == more)
            account.up += entry[&Entry::mont];
        else if (entry[kind] == less)
            account.down += entry[&Entry::mont];
    });
    return account;
}

} // namespace

Extract accountOf(const Books& books, Side side, const QString& party)
{
    if (side == Side::Client)
        return accountIn(books.amr, &ClientEntry::nom, party.trimmed(), &ClientEntry::op, op::credit, op::debit);
    return accountIn(books.amri, &SupplierEntry::bia, party.trimmed(), &SupplierEntry::nat, op::owed, op::settled);
}

Extract bankLedger(const Books& books)
{
    // `Entry` is spelled out because it cannot be deduced from a null member pointer.
    return accountIn<BankEntry>(books.banq, nullptr, {}, &BankEntry::op, op::in, op::out);
}

Verdict checkPeriod(Period period)
{
    return refuseIf(period.from > period.to, "AVERTISSEMENT", "date non valide ");
}

CashExtract cashExtract(const Books& books, const CashFilter& filter)
{
    CashExtract extract;
    books.san.scan([&](const Row<CashEntry>& entry) {
        if (!filter.box.isEmpty() && entry[&CashEntry::caisse] != filter.box)
            return;
        // The order of the tests matters: `held` is summed before the period is looked at, and
        // `filter.op` comes last so that it limits the places but not the sums.
        extract.held += signedAmount(entry);
        if (!filter.period.contains(entry[&CashEntry::date]) ||
            (filter.expensesOnly && entry[&CashEntry::charg] != yes))
            return;
        const dbf::Text op = entry[&CashEntry::op];
        if (op == op::in)
            extract.up += entry[&CashEntry::mont];
        else if (op == op::out)
            extract.down += entry[&CashEntry::mont];
        if (filter.op.isEmpty() || op == filter.op)
            extract.places.push_back(entry.place());
    });
    return extract;
}

Money openingBalance(const Books& books, QDate day)
{
    // A refund bears the date of its invoice, so its running balance can hold movements of later days.
    Money opening;
    Money later;
    Whole highest = 0;
    books.san.scan([&](const Row<CashEntry>& entry) {
        if (entry[&CashEntry::date] >= day) {
            later += signedAmount(entry);
        } else if (entry[&CashEntry::num] >= highest) {
            highest = entry[&CashEntry::num];
            // Takes off the later-dated movements met so far in the scan. With +100 before `day`
            // (balance 100), +50 on `day` (150), then a refund of 20 dated before it (130), the
            // answer is 130 - 50 = 80.
            opening = entry[&CashEntry::bal] - later;
        }
    });
    return opening;
}

int listCash(Books& books, Period period, const QString& op)
{
    const bool entries = op == op::in;
    int count = 0;
    books.rec.refill([&](dbf::Writer<CashListLine>& list) {
        Money total;
        list.add({.cli = entries ? "OPERATIONS D'ENTREE" : "OPERATIONS DE SORTIE"});
        books.san.scan([&](const Row<CashEntry>& entry) {
            if (entry[&CashEntry::op] != op || !period.contains(entry[&CashEntry::date]))
                return;
            list.add({entry[&CashEntry::des], entry[&CashEntry::date], entry[&CashEntry::mont]});
            total += entry[&CashEntry::mont];
            ++count;
        });
        // `rec` now holds `count` + 2 rows, because the heading and this total are not counted.
        list.add({.cli = entries ? "TOTAL DES ENTREES" : "TOTAL DES SORTIES", .av = total});
    });
    return count;
}

std::vector<RecordNumber> auditLines(const Books& books, Period period)
{
    return books.ctl.select([&](const Row<AuditLine>& line) { return period.contains(line[&AuditLine::date1]); });
}

} // namespace korvale::treasury
