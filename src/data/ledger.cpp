/*
 * Posts entries to the ledgers and answers the questions asked of them: balances, next document
 * numbers, acceptable dates and rights. Each public `post` picks a ledger and a direction, then a
 * shared template numbers the entry and carries the balance forward. Balances by name do not use
 * that running figure; they add up signed amounts over the whole ledger. Rules answer with an
 * empty verdict when they agree.
 */
#include "data/ledger.h"

namespace korvale {
namespace {

// Derives the number and balance from the last entry, inside the commit that appends the new one.
// After a balance of 500.00, an amount of 120.00 gives 620.00 if it raises and 380.00 if not.
template <class Entry> void post(Books& books, Table<Entry>& ledger, Entry entry, bool raises)
{
    books.commit([&] {
        const Entry last = ledger.last();
        // Entry types without a `num` member skip the numbering at compile time.
        if constexpr (requires { entry.num; })
            entry.num = last.num + 1;
        entry.bal = raises ? last.bal + entry.mont : last.bal - entry.mont;
        ledger.append(entry);
    });
}

// A kind that is neither of the two counts as zero.
template <class Entry>
Money signedBy(const Row<Entry>& entry, QString Entry::*kind, const QString& more, const QString& less)
{
    return entry[kind] == more ? entry[&Entry::mont] : entry[kind] == less ? -entry[&Entry::mont] : Money();
}

// Both names are trimmed, so padding in a field or in the request does not hide an entry. A name
// without entries gives zero.
template <class Entry> Money balance(const Table<Entry>& ledger, QString Entry::*holder, const QString& name)
{
    const QString wanted = name.trimmed();
    Money total;
    ledger.scan([&](const Row<Entry>& entry) {
        if (entry[holder].trimmed() == wanted)
            total += signedAmount(entry);
    });
    return total;
}

} // namespace

QString currentUser(const Books& books)
{
    return books.uti.first().nom;
}

QString currency(const Books& books)
{
    return books.dev.first().dev.trimmed();
}

void audit(Books& books, const QString& action)
{
    // The clock is read once, so both date fields of the line agree even at midnight.
    const Moment moment = now();
    books.ctl.append({.nom = currentUser(books), .date = moment, .date1 = moment.date, .op = action});
}

Verdict checkAdministrator(const Books& books)
{
    if (currentUser(books) != administrator)
        return Refusal{"Attention", "Disponible pour l'ADMINISTRATEUR"};
    return {};
}

void post(Books& books, ClientEntry entry)
{
    // Four arguments select the template above, not this function again.
    post(books, books.amr, entry, entry.op == op::credit);
}

void post(Books& books, SupplierEntry entry)
{
    post(books, books.amri, entry, entry.nat == op::owed);
}

void post(Books& books, CashEntry entry)
{
    post(books, books.san, entry, entry.op == op::in);
}

void post(Books& books, BankEntry entry)
{
    post(books, books.banq, entry, entry.op == op::in);
}

Money signedAmount(const Row<ClientEntry>& entry)
{
    return signedBy(entry, &ClientEntry::op, op::credit, op::debit);
}

Money signedAmount(const Row<SupplierEntry>& entry)
{
    return signedBy(entry, &SupplierEntry::nat, op::owed, op::settled);
}

Money signedAmount(const Row<CashEntry>& entry)
{
    return signedBy(entry, &CashEntry::op, op::in, op::out);
}

Money partyBalance(const Books& books, Side side, const QString& name)
{
    return side == Side::Client ? balance(books.amr, &ClientEntry::nom, name)
                                : balance(books.amri, &SupplierEntry::bia, name);
}

Money boxBalance(const Books& books, const QString& box)
{
    return balance(books.san, &CashEntry::caisse, box);
}

Verdict NextDocument::checkDate(QDate date) const
{
    // The same day passes; only an earlier one is refused.
    if (date < latest)
        return Refusal{"AVERTISSEMENT", "DATE NON VALIDE IL Y A DES MOUVEMENTS APRES CETTE DATE"};
    return {};
}

// `num` follows the last line, while `numf` and `numb` follow the highest found anywhere: 9
// followed by 7 gives 10. In an empty journal the scan leaves those two at 1.
NextDocument nextDocument(const Table<Line>& journal)
{
    NextDocument next{.num = journal.last().num + 1};
    journal.scan([&](const Row<Line>& line) {
        next.numf = std::max(next.numf, line[&Line::numf] + 1);
        next.numb = std::max(next.numb, line[&Line::numb] + 1);
        next.latest = std::max(next.latest, line[&Line::date]);
    });
    return next;
}

Verdict checkCashDate(const Books& books, QDate date)
{
    if (date < books.san.last().date)
        return Refusal{"AVERTISSEMENT", "date non valide des opération effectuées après cette date"};
    return {};
}

std::optional<Question> askIfLater(QDate date, const QString& typed)
{
    if (date <= today())
        return {};
    return Question{"CONFIRMATION", "LA DATE " + typed + " EST POSTERIEURE A AUJOURD'HUI, CONFIRMEZ VOUS ?"};
}

QString lineTime()
{
    // Dropping the last digit cuts milliseconds to hundredths without rounding: 14:05:09.378
    // becomes 14:05:09.37.
    return now().time.toString("HH:mm:ss.zzz").chopped(1);
}

Verdict checkFits(bool fits, const QString& title)
{
    if (fits)
        return {};
    return Refusal{title, "MONTANT TROP GRAND............"};
}

} // namespace korvale
