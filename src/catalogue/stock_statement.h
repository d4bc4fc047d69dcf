#pragma once

#include "data/books.h"

namespace korvale::catalogue {

/// Rewrites the lots in the order of the operators, then of the face values.
void reorderLots(Books& books);

/// Each card's quantity in the two stocks, in the order of the lots; also left in the work table `stock`.
std::vector<StockLine> stockStatement(Books& books);
/// Keeps a statement as today's snapshot, in place of any earlier one of today.
void keepSnapshot(Books& books, const std::vector<StockLine>& statement);

/// The lots of a depot that hold something.
std::vector<Lot> depotLots(const Books& books, const Depot& depot);

} // namespace korvale::catalogue
