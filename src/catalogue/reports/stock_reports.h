/*
 * Declares the reports on the current stock, a day's snapshot and a depot's lots.
 */
#pragma once

#include "ui/report.h"

namespace korvale::catalogue {

Report stockReport(const Books& books, const std::vector<StockLine>& lines);
Report snapshotReport(const Books& books, QDate day);
Report depotReport(const Books& books, const Depot& depot);

} // namespace korvale::catalogue
