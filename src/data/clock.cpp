/*
 * Gives the current moment and day from the system clock, or from one fixed moment that the whole
 * program shares.
 */
#include "data/clock.h"

#include <QDateTime>

namespace korvale {
namespace {

std::optional<Moment> stopped;

} // namespace

Moment now()
{
    if (stopped)
        return *stopped;
    const QDateTime current = QDateTime::currentDateTime();
    return {current.date(), current.time()};
}

QDate today()
{
    return now().date;
}

void setClock(std::optional<Moment> moment)
{
    stopped = moment;
}

} // namespace korvale
