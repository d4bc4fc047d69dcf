// Orders, on their way from the order-taking program to the shop through `adis`.
//
// Invariants: a line is never deleted, so its place in the table tells its age. The two flags alone give its state:
// unsent, pending (`dem` 1) or out of play (`supp` 1). Both programs read them afresh at each use.
#pragma once

#include "sales/sale.h"

namespace korvale::counter {

// The customer's side, which touches `cat11` and `adis` alone.

/// Takes the folder's one order-taking seat for as long as the books live: a second seat would throw away the unsent
/// lines of the first as it opens, and send them with its own. False when another program has it.
bool takeSeat(Books& books);

std::vector<Card> offeredCards(const Books& books, const QString& family);
/// The lines in play, sent or not.
std::vector<OrderLine> liveLines(const Books& books);
Money totalOf(const std::vector<OrderLine>& lines);

bool isOrderPending(const Books& books);
/// No card can be ordered while an order waits for the shop.
Verdict checkCanOrder(const Books& books);

Verdict addOrderLine(Books& books, const Card& card, Rate rate, Whole quantity, const QString& client);
/// Takes back every line of a card, even one already sent.
void withdrawCard(Books& books, const QString& name);
void sendOrder(Books& books);
void discardUnsent(Books& books);

// The shop's side.

/// The pending order, as it stood at one moment.
struct PendingOrder {
    std::vector<OrderLine> lines;
    RecordNumber end = 0; ///< lines from this place on were appended later

    /// The first line of a card, which gives the rate and the quantity proposed for it.
    OrderLine lineOf(const QString& card) const;
};
PendingOrder pendingOrder(const Books& books);

/// Refuses a line of the order that no entry of a sale line could give, naming the order table and its card: the
/// order-taking program, another program or a damaged file may have written what no one could type in the sale.
Verdict checkOrdered(const Books& books, const OrderLine& line);

/// Today's invoice to the client of the order's first line, with its numbers and as yet no line.
sales::Sale startInvoice(const Books& books, const PendingOrder& order);
/// Records the sale and, with it, puts out of play every line that `adis` held when the order was read, invoiced or
/// not, once it has found each card of the sale still pending there. A refusal leaves the order as it is.
Verdict invoiceOrder(Books& books, const PendingOrder& order, const sales::Sale& sale);

} // namespace korvale::counter
