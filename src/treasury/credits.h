// What clients owe and what suppliers are owed: payments of documents, and credits carried over from before.
#pragma once

#include "data/ledger.h"

namespace korvale::treasury {

/// Adds to the work list `nom` the clients of the ledger that it lacks, and gives the whole list.
QStringList listLedgerClients(Books& books);
/// The same with the clients entitled to credit.
QStringList listCreditClients(Books& books);
void forgetListedClients(Books& books);

/// The identity number on a client's first ledger entry.
QString ledgerCin(const Books& books, const QString& client);
/// The identity number of a client entitled to credit.
QString registeredCin(const Books& books, const QString& client);

/// Fills the work table `imp` with the party's documents that still have a rest, and gives them back. Their rests add
/// up to no more than the party owes in all.
std::vector<Unpaid> listUnpaid(Books& books, Side side, const QString& party);

struct Payment {
    Side side = Side::Client;
    QString party;
    Whole number = 0; ///< of the invoice or of the voucher
    Money amount;
    QString box;
    QString note;
};

/// The note that a payment starts with.
QString paymentNote(Side side, Whole number);
/// A payment cannot exceed the rest of its document.
Verdict checkWithinRest(const Books& books, const Payment& payment, Money rest);
/// A supplier cannot be paid more than the box holds.
Verdict checkPaymentFunds(const Books& books, const Payment& payment);
/// Lowers the party's credit and the document's rest, and moves the money. The rest and the balance are read afresh,
/// and a refusal writes nothing.
Verdict recordPayment(Books& books, const Payment& payment);
/// Brings the party's list in `imp` up to date with a payment just recorded, which spares a read of the journal.
std::vector<Unpaid> relistUnpaid(Books& books, const Payment& payment);

/// A credit that has no document and moves no money.
struct CarryOver {
    Side side = Side::Client;
    QString party;
    Money amount;
    QString note;
};
void recordCarryOver(Books& books, const CarryOver& credit);

} // namespace korvale::treasury
