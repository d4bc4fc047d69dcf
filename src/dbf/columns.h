#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <algorithm>
#include <concepts>
#include <cstring>
#include <vector>

namespace dbf {

/// A date and a time of day as a wall clock shows them, in no time zone. Empty when its date is.
struct Moment {
    QDate date;
    QTime time{0, 0};

    bool operator==(const Moment&) const = default;
};

/// A number held as a whole count of its last decimal, and nothing else.
template <class T>
concept FixedPoint = sizeof(T) == sizeof(qint64) && std::is_trivially_copyable_v<T>&& requires
{
    T::decimals;
    T::fromUnits(qint64());
};

/// What becomes of a text that is longer than its field.
enum class Overflow { Fail, Cut };

/// One member of a record and the field that stores it.
struct Column {
    const char* name;
    std::size_t member; ///< where the member lies in the record's struct
    char kind;
    int width;
    int decimals = 0;
    Overflow overflow = Overflow::Fail;
    std::int64_t largest = 0; ///< for an object, the most bytes that it may hold
};

template <class R> inline const R blankRecord{};

template <class R, class T, class Owner> std::size_t offsetOf(T Owner::*member)
{
    const R& record = blankRecord<R>;
    return std::size_t(reinterpret_cast<const char*>(&(record.*member)) - reinterpret_cast<const char*>(&record));
}

/// A column of `R`, whose kind follows from the type of its member.
template <class R> struct ColumnOf : Column {
    ColumnOf(const char* name, QString R::*m, int width, Overflow overflow = Overflow::Fail)
        : Column{name, offsetOf<R>(m), 'C', width, 0, overflow}
    {}
    ColumnOf(const char* name, qint64 R::*m, int width) : Column{name, offsetOf<R>(m), 'N', width} {}
    template <FixedPoint T>
    ColumnOf(const char* name, T R::*m, int width) : Column{name, offsetOf<R>(m), 'N', width, T::decimals}
    {}
    ColumnOf(const char* name, QDate R::*m) : Column{name, offsetOf<R>(m), 'D', 8} {}
    ColumnOf(const char* name, Moment R::*m) : Column{name, offsetOf<R>(m), 'T', 8} {}
    ColumnOf(const char* name, QByteArray R::*m, std::int64_t largest)
        : Column{name, offsetOf<R>(m), 'G', 4, 0, Overflow::Fail, largest}
    {}
};

/// The fields of a table of `R`. A member that has no column is not stored, and reads as empty.
template <class R> struct Columns {
    std::vector<Column> list;

    Columns(std::initializer_list<ColumnOf<R>> columns) : list(columns.begin(), columns.end()) {}

    /// The columns of a base of `R`, and more.
    template <std::derived_from<R> Derived> Columns<Derived> plus(Columns<Derived> more) const
    {
        more.list.insert(more.list.begin(), list.begin(), list.end());
        return more;
    }

    /// For a table that stores only these members.
    template <class... Members> Columns only(Members... members) const
    {
        Columns kept = *this;
        std::erase_if(kept.list, [&](const Column& c) { return ((c.member != offsetOf<R>(members)) && ...); });
        return kept;
    }

    template <class... Members> Columns without(Members... members) const
    {
        Columns kept = *this;
        std::erase_if(kept.list, [&](const Column& c) { return ((c.member == offsetOf<R>(members)) || ...); });
        return kept;
    }
};

/// Every value that a record stores, in one text: two records that differ in any field give two texts.
template <class R> QString fingerprint(const std::type_identity_t<R>& record, const Columns<R>& columns)
{
    QString print;
    const char* base = reinterpret_cast<const char*>(&record);
    for (const Column& column : columns.list) {
        const char* member = base + column.member;
        switch (column.kind) {
        case 'C':
            print += *reinterpret_cast<const QString*>(member);
            break;
        case 'N': {
            qint64 units = 0;
            std::memcpy(&units, member, sizeof units);
            print += QString::number(units);
            break;
        }
        case 'D':
            print += QString::number(reinterpret_cast<const QDate*>(member)->toJulianDay());
            break;
        case 'T': {
            const auto* moment = reinterpret_cast<const Moment*>(member);
            print += QString::number(moment->date.toJulianDay()) + ' ' +
                     QString::number(moment->time.msecsSinceStartOfDay());
            break;
        }
        case 'G':
            print += QString::fromLatin1(reinterpret_cast<const QByteArray*>(member)->toBase64());
            break;
        }
        print += QChar(0x1f);
    }
    return print;
}

} // namespace dbf
