// One quantity per operator, kept as the text from which the chart is drawn: a heading line, then a label and a value
// on each line, with a tab between them.
#pragma once

#include "data/books.h"

namespace korvale::statements {

enum class ExpressCards { Counted, LeftOut };

// Both refill the work table `graph` and replace the stored chart.

/// Cancelled documents are left out.
void chartSales(Books& books, const Period& period, ExpressCards express);
/// Bought less sold, over the whole journal, without express cards.
void chartStockLeft(Books& books);

struct ChartData {
    QString heading; ///< of the values
    std::vector<ChartPoint> points;
};
/// The chart last computed; it has no point until there is one.
ChartData storedChart(const Books& books);

} // namespace korvale::statements
