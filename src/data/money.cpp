#include "data/money.h"

#include <cstdlib>

namespace korvale {
namespace {

/// Halves go away from zero.
qint64 divideRounded(qint64 dividend, qint64 divisor)
{
    const qint64 quotient = (std::abs(dividend) + std::abs(divisor) / 2) / std::abs(divisor);
    return (dividend < 0) == (divisor < 0) ? quotient : -quotient;
}

} // namespace

Money priceAt(Money face, Rate rate)
{
    return Money::fromUnits(divideRounded(face.units() * (offeredRate - rate).units(), offeredRate.units()));
}

Rate rateOf(Money face, Money price)
{
    if (face.isZero())
        return {};
    return Rate::fromUnits(divideRounded((face - price).units() * offeredRate.units(), face.units()));
}

ExactSum& ExactSum::operator+=(const ExactSum& other)
{
    centimes_ += other.centimes_;
    fraction_ += other.fraction_;
    return *this;
}

Money ExactSum::rounded() const
{
    // One centime goes back into the fraction, so that the fraction has the sign of the whole sum.
    const qint64 centimes = centimes_ + fraction_ / perCentime;
    const qint64 lent = (centimes > 0) - (centimes < 0);
    return Money::fromUnits(centimes - lent + divideRounded(lent * perCentime + fraction_ % perCentime, perCentime));
}

QString digits(Whole number)
{
    return QString::number(number);
}

QString padded(Whole number)
{
    return digits(number).rightJustified(10);
}

} // namespace korvale
