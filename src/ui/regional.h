// How values are written for the user.
#pragma once

#include "data/clock.h"
#include "data/money.h"

namespace korvale {

/// The regional order and separator, always with a four-digit year: "dd/MM/yyyy" where there is no setting.
QString datePattern();

/// With the regional decimal mark, and nothing between the thousands.
QString plainNumber(qint64 units, int decimals);
/// The same with its thousands set apart.
QString groupedNumber(qint64 units, int decimals);

template <class Tag> QString shown(Hundredths<Tag> value)
{
    return groupedNumber(value.units(), 2);
}
inline QString shown(Whole value)
{
    return digits(value);
}
inline QString shown(const QString& text)
{
    return text;
}
QString shown(QDate date);
QString shown(const Moment& moment);
/// "Du … au …"
QString shown(const Period& period);

/// A value that may be left out, and is then blank.
template <class T> QString shown(const std::optional<T>& value)
{
    return value ? shown(*value) : QString();
}

/// Blank in place of zero, for a column where most cells would hold one.
template <class T> std::optional<T> unlessZero(T value)
{
    return value == T{} ? std::nullopt : std::optional(value);
}

} // namespace korvale
