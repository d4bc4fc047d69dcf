// The cheques received from clients and given to suppliers, and the names of their banks. A cheque is known by its
// place in its register. Only a renewal moves money.
#pragma once

#include "data/ledger.h"

namespace korvale::treasury {

inline Table<Cheque>& chequeRegister(Books& books, Side side)
{
    return side == Side::Client ? books.sik : books.sika;
}

/// Not debited yet.
bool isPending(const Row<Cheque>& cheque);
/// Pending, and planned for three days from now or sooner.
bool isDue(const Row<Cheque>& cheque);
/// Without a planned date, where a renewal writes its own.
bool isRenewable(const Row<Cheque>& cheque);

void recordCheque(Books& books, Side side, const Cheque& cheque);
/// As the messages name what the cheque windows record.
constexpr auto chequeName = "le chèque", debitName = "le débit du chèque", renewalName = "le renouvellement du chèque";
void debitCheque(Books& books, Side side, RecordNumber place, QDate date);

/// A client pays part of his cheque in cash, and gives a new cheque for the rest.
struct Renewal {
    Stored<Cheque> old;
    QDate date;
    Money paid;
    QString number; ///< of the new cheque

    Money rest() const { return old.montc - paid; }
};

/// Something must be left for the new cheque.
Verdict checkRenewalAmount(const Books& books, const Renewal& renewal);
/// The cash belongs to neither box. A refusal writes nothing.
Verdict renewCheque(Books& books, const Renewal& renewal);

/// The banks whose name begins with a text, in whatever case it was typed.
std::vector<Bank> banksStartingWith(const Books& books, const QString& start);
/// As the messages name a bank: "la banque BMCE".
QString bankName(const QString& name);
void addBank(Books& books, const QString& name);
/// Removes every bank of this name; cheques keep theirs.
void removeBank(Books& books, const QString& name);

} // namespace korvale::treasury
