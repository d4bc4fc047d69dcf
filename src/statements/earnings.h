// Profit and turnover. The statistics read every line of their period, cancelled or not; elsewhere a cancelled
// document earned nothing, and neither its lines nor its counter-lines count.
#pragma once

#include "data/ledger.h"

namespace korvale::statements {

/// Whether a line is a sale, or a purchase, that still stands.
bool stands(const Row<Line>& line, Side side);

/// The rank in `families` of a line's card; an express card goes with its operator.
std::optional<std::size_t> familyRank(const Row<Line>& line);

struct Statistics {
    struct Figures {
        Money profit;
        Money purchases;
    };

    std::vector<Figures> byFamily; ///< in the order of `families`
    Figures total;
};
Statistics operatorStatistics(const Books& books, const Period& period);

/// What some sale lines brought in, net of returns.
struct Margin {
    Whole quantity = 0;
    Money sales;
    Money profit;

    Money cost() const { return sales - profit; }
};
Margin marginOf(const Line& sale, Range range);

struct ProfitLines {
    std::vector<RecordNumber> places; ///< in the range's journal
    Margin total;
};
ProfitLines profitLines(Books& books, Range range, const Period& period);

struct Turnover {
    std::vector<RecordNumber> places; ///< in the print buffer
    Money total;
};
/// Fills the print buffer with one row per document of a party, or of all, whatever its date, and picks out those of
/// the period.
Turnover turnover(Books& books, Side side, const std::optional<QString>& party, const Period& period);

} // namespace korvale::statements
