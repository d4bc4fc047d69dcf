#pragma once

#include "ui/report.h"

namespace korvale::purchasing {

/// The layout `bcomm`: an open order, as the supplier receives it.
Report orderReport(const Books& books, const PurchaseOrder& order);

} // namespace korvale::purchasing
