// Money moved by hand: into and out of the boxes, between them, to the bank and to the reserve account.
//
// A recording rule makes every check itself, and writes nothing when it refuses. Its cash record bears today's date,
// whatever date was typed.
#pragma once

#include "data/ledger.h"

namespace korvale::treasury {

/// The date typed for a cash operation must be there, and not before the last one stored.
Verdict checkOperationDate(const Books& books, QDate date);
/// Money only moves by an amount above zero, in or out of one of the two boxes.
Verdict checkMovement(const QString& box, Money amount);
/// Refuses a payment that the box cannot make.
Verdict checkBoxCanPay(const Books& books, const QString& box, Money amount);

struct CashOperation {
    QDate date;
    QString box;
    Money amount;
    QString note;
};

Verdict recordCashEntry(Books& books, const CashOperation& entry);
Verdict checkExpense(const Books& books, const QString& box, Money amount);
/// An expense always carries a note.
Verdict recordExpense(Books& books, const CashOperation& expense);

/// What the two boxes hold.
struct Boxes {
    Money till;
    Money safe;

    Verdict checkTransfer(Money amount) const;
    Boxes afterTransfer(Money amount) const { return {till - amount, safe + amount}; }
};
Boxes boxBalances(const Books& books);
Verdict transferToSafe(Books& books, Money amount);

/// Seen from the shop's cash. The values are the ranks of the options in the windows.
enum class Direction { FromCash = 1, ToCash = 2 };

struct BankTransfer {
    Direction direction = Direction::FromCash;
    QDate date;
    Money amount;
    QString note;
};

/// The limit is the running balance of the ledger that the money leaves, not that of a box.
Verdict checkBankFunds(const Books& books, const BankTransfer& transfer);
/// A transfer always carries a note, and belongs to neither box.
Verdict recordBankTransfer(Books& books, const BankTransfer& transfer);

struct ReserveTransfer {
    Direction direction = Direction::FromCash;
    QString box;
    Money amount;
    QString note;
};

/// A box cannot give more than it holds; the reserve can.
Verdict checkReserveFunds(const Books& books, const ReserveTransfer& transfer);
Verdict recordReserveTransfer(Books& books, const ReserveTransfer& transfer);
constexpr auto reserveTransferName = "le transfert du compte de réserve";

struct ReserveStanding {
    Money difference; ///< the balance without its sign
    QString side;     ///< whose money it is
};
ReserveStanding reserveStanding(const Books& books);

} // namespace korvale::treasury
