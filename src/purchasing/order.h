// Orders placed with suppliers. An open order touches no stock, ledger or journal.
//
// Invariants: an order exists from its first line on; its `mont` is the sum of its lines; a closed order has no lines
// but keeps its header, so that its number is never given again.
#pragma once

#include "purchasing/voucher.h"

namespace korvale::purchasing {

std::vector<PurchaseOrder> openOrders(const Books& books);
Whole nextOrderNumber(const Books& books);
std::vector<Line> orderLines(const Books& books, Whole order);

/// Stores a line, and the header with the first one. A card's second offered line only gives the first its quantity.
Verdict addToOrder(Books& books, const PurchaseOrder& order, const Line& line);
/// `rank` is the line's among `orderLines()`.
Verdict setOrderedQuantity(Books& books, Whole order, std::size_t rank, Whole quantity);

/// Closes an order without a voucher.
void deleteOrder(Books& books, Whole order);
/// As the messages name an order: "la commande N° 3".
QString orderName(Whole order);
/// Records the order as a voucher of its own date and supplier, and closes it.
Verdict executeOrder(Books& books, const PurchaseOrder& order, Money paid);

} // namespace korvale::purchasing
