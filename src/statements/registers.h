// Registers of what entered and left. They show movements, not earnings: unless one says otherwise, it keeps cancelled
// documents and their counter-lines.
#pragma once

#include "data/books.h"

namespace korvale::statements {

/// The values are those of the options, `rfact`.
enum class LineKind { Leaving = 1, Entering, Any };

struct Register {
    struct Flow {
        Whole quantity = 0;
        Money amount;
    };

    std::vector<RecordNumber> places; ///< in `atf`
    Flow in;
    Flow out;
};
Register documentLines(const Books& books, LineKind kind, const Period& period);
/// Without what has been cancelled.
Register dayLines(const Books& books, QDate day);

/// One record per card of the catalogue; also left in the work table `details`.
std::vector<CardMovement> movementsByCard(Books& books, const Period& period);
/// One record per face value that moved; also left in the work table `bis`, which cuts the longest lists of numbers.
std::vector<DayMovement> movementsByFace(Books& books, QDate day);

} // namespace korvale::statements
