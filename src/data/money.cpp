/*
 * Does the price, rate and sum arithmetic in 128 bits, rounds to the nearest unit and goes back to
 * 64 bits. A result that does not fit throws `TooLarge` instead of wrapping round.
 */
#include "data/money.h"

#include <limits>

namespace korvale {
namespace {

using Wide = __int128;

/// Halves go away from zero.
Wide divideRounded(Wide dividend, Wide divisor)
{
    const auto magnitude = [](Wide value) { return value < 0 ? -value : value; };
    const Wide quotient = dividend / divisor;
    if (2 * magnitude(dividend % divisor) < magnitude(divisor))
        return quotient;
    // The direction comes from the operands because the quotient may be 0 and carry no sign: -1 by
    // 2 gives -1. The divisor must not be 0.
    return (dividend < 0) == (divisor < 0) ? quotient + 1 : quotient - 1;
}

qint64 narrowed(Wide value)
{
    if (value > std::numeric_limits<qint64>::max() || value < std::numeric_limits<qint64>::min())
        checked::tooLarge();
    return qint64(value);
}

} // namespace

TooLarge::TooLarge() : std::overflow_error("Un montant ou un taux lu dans les tables est trop grand pour être calculé.")
{}

const char* TooLarge::what() const noexcept
{
    return told_.empty() ? std::overflow_error::what() : told_.c_str();
}

void TooLarge::named()
{
    // Built here and kept in the exception, so `what` can return a pointer without allocating.
    told_ = "Un montant ou un taux lu dans " + dbf::nameOf(*table()) + " est trop grand pour être calculé.";
}

void checked::tooLarge()
{
    throw TooLarge();
}

Money priceAt(Money face, Rate rate)
{
    // A face of 10.00 at 3.25 gives 1000 x 9675 / 10000 = 967.5, hence 9.68.
    const Wide exact = Wide(face.units()) * (offeredRate - rate).units();
    return Money::fromUnits(narrowed(divideRounded(exact, offeredRate.units())));
}

Rate rateOf(Money face, Money price)
{
    if (face.isZero())
        return {};
    // A price above the face value gives a negative rate: 51.00 for 50.00 is -2.00.
    const Wide exact = Wide((face - price).units()) * offeredRate.units();
    return Rate::fromUnits(narrowed(divideRounded(exact, face.units())));
}

void ExactSum::add(Money face, Rate rate, Whole quantity)
{
    Wide parts = 0;
    // Two figures fit in 128 bits, but the quantity as a third factor may not. Three cards at
    // 9.675 sum to 29.03, where rounding each first would give 29.04.
    if (__builtin_mul_overflow(Wide(face.units()) * (offeredRate - rate).units(), quantity, &parts))
        checked::tooLarge();
    add(parts);
}

void ExactSum::add(Wide parts)
{
    if (__builtin_add_overflow(parts_, parts, &parts_))
        checked::tooLarge();
}

ExactSum& ExactSum::operator+=(const ExactSum& other)
{
    add(other.parts_);
    return *this;
}

Money ExactSum::rounded() const
{
    return Money::fromUnits(narrowed(divideRounded(parts_, perCentime)));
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
