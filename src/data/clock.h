#pragma once

#include "dbf/columns.h"

#include <optional>

namespace korvale {

using dbf::Moment;

/// The shop's wall clock.
Moment now();
QDate today();
/// Stops the clock at a moment; nothing sets it going again.
void setClock(std::optional<Moment> moment);

/// Both days belong to it. An empty date is earlier than every date.
struct Period {
    QDate from;
    QDate to;

    bool contains(QDate day) const { return from <= day && day <= to; }
};

} // namespace korvale
