// The rules that every part of the shop shares: ledgers, balances, document numbers, dates, audit and rights.
#pragma once

#include "data/books.h"

namespace korvale {

/// Why a rule says no, in the words that the user reads.
struct Refusal {
    QString title;
    QString text;
};
/// Empty when the rule agrees.
using Verdict = std::optional<Refusal>;

/// What a rule asks before it goes on, in the words that the user reads. Non stops it as a refusal would.
struct Question {
    QString title;
    QString text;
};

/// The two sides of the shop's trade: invoices to clients, vouchers from suppliers.
enum class Side { Client, Supplier };

QString currentUser(const Books& books);
QString currency(const Books& books);
void audit(Books& books, const QString& action);
Verdict checkAdministrator(const Books& books);

/// Appends an entry with the next number and the running balance, whatever `num` and `bal` it came with.
void post(Books& books, ClientEntry entry);
void post(Books& books, SupplierEntry entry);
void post(Books& books, CashEntry entry);
void post(Books& books, BankEntry entry);

/// An entry's amount, negative when it lowers the balance.
Money signedAmount(const Row<ClientEntry>& entry);
Money signedAmount(const Row<SupplierEntry>& entry);
Money signedAmount(const Row<CashEntry>& entry);

/// What a client owes the shop, or the shop owes a supplier.
Money partyBalance(const Books& books, Side side, const QString& name);
Money boxBalance(const Books& books, const QString& box);

/// What a journal gives to its next document.
struct NextDocument {
    Whole num = 1;
    Whole numf = 1;
    Whole numb = 1;
    QDate latest; ///< the latest date of the journal

    /// A document cannot be dated before another.
    Verdict checkDate(QDate date) const;
};
NextDocument nextDocument(const Table<Line>& journal);

/// A cash operation cannot be dated before the last one stored.
Verdict checkCashDate(const Books& books, QDate date);

/// A document or a cash operation dated after today holds back every one dated before it, so that a slip of the year
/// could lock the books for years: such a date is asked about first. `typed` is the date as its field shows it.
std::optional<Question> askIfLater(QDate date, const QString& typed);

/// The time of day as a journal line holds it.
QString lineTime();

/// Where the tests below end: the refusal of an amount, or of a rate that a typed price derives, that a field would
/// not hold whole.
Verdict checkFits(bool fits, const QString& title);

/// The one test of amounts and rates against the fields that store them, each as wide as its file was made: refuses,
/// under the title of the entry, a record of which the table would not store every number whole.
template <class R> Verdict checkFits(const Table<R>& table, const std::type_identity_t<R>& record, const QString& title)
{
    return checkFits(table.holds(record), title);
}
/// The same for a text that holds an amount, such as the name of a card, which holds its face value.
template <class R, class Owner>
Verdict checkFits(const Table<R>& table, QString Owner::*member, const QString& text, const QString& title)
{
    return checkFits(table.holds(member, text), title);
}

} // namespace korvale
