// The two ways in which the administrator undoes a purchase. Both read the voucher afresh, so neither acts twice.
#pragma once

#include "sales/document.h"

namespace korvale::purchasing {

/// Takes the goods out of the main stock, then out of the small one; takes the rest off the supplier's account, as far
/// as the shop owes it, and puts back into the cash what was paid and what the account could not take. When the goods
/// are no longer all there, only the audit line is written.
Verdict cancelVoucher(Books& books, Range range, const sales::Document& voucher);

/// The earlier way: part of one line goes back to the supplier, and the voucher is closed to any further return or
/// cancellation.
struct LineReturn {
    Line line; ///< of the voucher
    Whole quantity = 0;
    Money handedBack;

    Money value() const { return line.pach * quantity; }
};

Refusal unknownVoucher();
/// The quantity must be on the line and in its lot of the main stock, and no more is handed back than it is worth.
Verdict checkReturn(Books& books, const LineReturn& goods);
/// What is handed back enters the cash, and the remainder lowers the supplier's account. A refusal writes nothing.
Verdict recordReturn(Books& books, const LineReturn& goods);

} // namespace korvale::purchasing
