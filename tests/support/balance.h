// The invariants that the books keep whatever is recorded, for tests that play many operations.
#pragma once

#include "data/books.h"

namespace korvale {

/// What is out of balance in the stock, the ledgers and the journals, or nothing.
QString unbalanced(const Books& books);

} // namespace korvale
