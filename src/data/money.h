#pragma once

#include "dbf/disk.h"

#include <QString>

#include <compare>
#include <stdexcept>

namespace korvale {

/// A quantity or a document number.
using Whole = qint64;

/// Thrown by a sum, a product or a price that would pass what its figures can hold. Only values of an older or a
/// foreign folder come so far, since every entry holds less: such a value is refused rather than computed with. Its
/// message names the table whose reading it arose in, if any.
class TooLarge : public std::overflow_error, public dbf::InTable {
public:
    TooLarge();

    const char* what() const noexcept override;

private:
    void named() override;

    std::string told_;
};

namespace checked {

[[noreturn]] void tooLarge();

constexpr qint64 plus(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        tooLarge();
    return sum;
}
constexpr qint64 minus(qint64 a, qint64 b)
{
    qint64 difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        tooLarge();
    return difference;
}
constexpr qint64 times(qint64 a, qint64 b)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        tooLarge();
    return product;
}

} // namespace checked

/// A number of two decimals, held exactly. Each `Tag` makes a type that mixes with no other.
template <class Tag> class Hundredths {
public:
    static constexpr int decimals = 2;

    constexpr Hundredths() = default;
    /// The same figure under another meaning, for the fields that hold now a rate and now a price.
    template <class Other> constexpr explicit Hundredths(Hundredths<Other> other) : units_(other.units()) {}

    static constexpr Hundredths fromUnits(qint64 hundredths)
    {
        Hundredths value;
        value.units_ = hundredths;
        return value;
    }
    static constexpr Hundredths whole(qint64 value) { return fromUnits(checked::times(value, 100)); }

    constexpr qint64 units() const { return units_; }
    constexpr bool isZero() const { return units_ == 0; }
    constexpr Hundredths abs() const { return units_ < 0 ? -*this : *this; }
    /// To the nearest whole number, halves away from zero.
    constexpr Whole rounded() const { return units_ / 100 + (units_ % 100 >= 50) - (units_ % 100 <= -50); }

    // Whatever the figures, the arithmetic never wraps round: it throws `TooLarge`.
    constexpr auto operator<=>(const Hundredths&) const = default;
    constexpr Hundredths operator-() const { return fromUnits(checked::minus(0, units_)); }
    constexpr Hundredths operator+(Hundredths other) const { return fromUnits(checked::plus(units_, other.units_)); }
    constexpr Hundredths operator-(Hundredths other) const { return fromUnits(checked::minus(units_, other.units_)); }
    constexpr Hundredths operator*(Whole times) const { return fromUnits(checked::times(units_, times)); }
    constexpr Hundredths& operator+=(Hundredths other) { return *this = *this + other; }
    constexpr Hundredths& operator-=(Hundredths other) { return *this = *this - other; }

private:
    qint64 units_ = 0;
};

/// Dirhams, in whole centimes.
using Money = Hundredths<struct MoneyTag>;
/// A percentage off the face value, in hundredths of a percent.
using Rate = Hundredths<struct RateTag>;

/// The rate of goods received free.
constexpr Rate offeredRate = Rate::whole(100);

/// The face value less the rate, rounded to the centime.
Money priceAt(Money face, Rate rate);
/// The rate that a typed price amounts to, rounded; 0 for a face value of 0.
Rate rateOf(Money face, Money price);

/// A sum of amounts and of unrounded prices, for the statements that round once, at the end.
class ExactSum {
public:
    void add(Money amount) { add(Wide(amount.units()) * perCentime); }
    /// Adds `quantity` times the face value less the rate.
    void add(Money face, Rate rate, Whole quantity);
    ExactSum& operator+=(const ExactSum& other);
    Money rounded() const;

private:
    /// A product of any two figures holds in it.
    using Wide = __int128;
    static constexpr qint64 perCentime = offeredRate.units();

    void add(Wide parts);

    Wide parts_ = 0; ///< in hundredths of a hundredth of a centime, as a price at a rate comes
};

/// The sum of one member over records in memory.
template <class Records, class T, class Owner> T sumOf(const Records& records, T Owner::*member)
{
    T total{};
    for (const auto& record : records)
        total += record.*member;
    return total;
}

/// A number as stored texts and messages quote it: its digits alone, or right-aligned in ten characters.
QString digits(Whole number);
QString padded(Whole number);

} // namespace korvale
