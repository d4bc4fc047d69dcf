// Selections from the ledgers, for the reports. They hold places and totals, never records.
#pragma once

#include "data/ledger.h"

namespace korvale::treasury {

/// Some entries of a ledger, with the sums that raise and that lower its balance.
struct Extract {
    std::vector<RecordNumber> places;
    Money up;
    Money down;

    Money net() const { return up - down; }
};

Extract accountOf(const Books& books, Side side, const QString& party);
Extract bankLedger(const Books& books);

/// Refuses a period that ends before it starts.
Verdict checkPeriod(Period period);

/// Which movements of the cash journal are wanted.
struct CashFilter {
    Period period;
    QString box; ///< blank for every movement, those without a box included
    QString op;  ///< lists only the entries or only the exits; the sums still count both
    bool expensesOnly = false;
};

struct CashExtract : Extract {
    Money held; ///< the balance of the box, or of the whole journal, over all dates
};
CashExtract cashExtract(const Books& books, const CashFilter& filter);

/// The balance of the whole cash journal on the eve of a day.
Money openingBalance(const Books& books, QDate day);

/// Fills the work table `rec` with a heading, the entries or the exits of a period, and their total. Answers the
/// number of movements.
int listCash(Books& books, Period period, const QString& op);

std::vector<RecordNumber> auditLines(const Books& books, Period period);

} // namespace korvale::treasury
