#pragma once

#include "treasury/credits.h"
#include "treasury/extracts.h"
#include "ui/report.h"

namespace korvale::treasury {

/// `RECU`, for a payment just recorded on a document whose rest was `restBefore`.
Report receiptReport(const Books& books, const Payment& payment, Money restBefore, const std::vector<Unpaid>& unpaid);
/// `credit` or `creditf`: every entry of a party's account.
Report accountReport(const Books& books, Side side, const QString& party);
/// `banq`
Report bankReport(const Books& books);

/// `RJ1`: every movement of a period, from its opening balance to its closing one.
Report journalReport(const Books& books, Period period);
/// `jour` for a box, `jour1` for the whole journal: the entries or the exits behind a total.
Report cashDetailsReport(const Books& books, const CashFilter& filter);
/// `RJ`
Report expensesReport(const Books& books, Period period);
/// `RJ100`: one day of the till.
Report tillDayReport(const Books& books, QDate day);
/// `TOTV`: the entries or the exits of a period.
Report cashListReport(Books& books, Period period, const QString& op);

/// `ctl`
Report auditReport(const Books& books, Period period);

} // namespace korvale::treasury
