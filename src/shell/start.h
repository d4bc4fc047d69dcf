#pragma once

#include "data/books.h"

namespace korvale::shell {

/// The shop program and the compaction tool, from their first window to their exit status.
int runShop(Books& books);
int runCompaction(Books& books);

} // namespace korvale::shell
