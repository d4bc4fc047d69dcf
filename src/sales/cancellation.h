// The cancellation of a whole invoice, which is the administrator's alone.
#pragma once

#include "sales/document.h"

namespace korvale::sales {

/// The counter's daily invoice cannot be cancelled.
bool canBeCancelled(const Document& invoice);

/// As the messages name it: "l'annulation de la facture N° 12", "l'annulation du bon d'achat N° 3".
QString cancellationName(const Document& document);

/// The audit line, which is written before the question and stays whatever the answer.
void noteCancellation(Books& books, Range range, const Document& invoice);
/// Takes the rest off the client's account, as far as he owes it, refunds what was paid and what the account could
/// not take, and gives the cards back to their lots.
void cancelInvoice(Books& books, Range range, const Document& invoice);

/// The cheque that paid an invoice, which only old invoices have.
Cheque chequeOf(const Books& books, const Document& invoice);
/// The earlier way: the refund must be in the cash, the cards go to a chosen depot, and the cheque is removed.
Verdict cancelInvoiceInto(Books& books, const Document& invoice, const Depot& depot);

} // namespace korvale::sales
