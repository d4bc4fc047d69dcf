#pragma once

#include "statements/earnings.h"
#include "ui/report.h"

namespace korvale::statements {

Report profitReport(Books& books, Range range, const Period& period);
/// `rnom` is the party's name, or the heading of a statement of all parties.
Report turnoverReport(const Books& books, Side side, const QString& rnom, const Period& period, Turnover turnover);

} // namespace korvale::statements
