// The columns and rows of a list or of a report.
#pragma once

#include "data/books.h"
#include "ui/regional.h"

#include <functional>

namespace korvale {

/// Records by rank: held in memory, or read from their table one at a time.
template <class T> struct Rows {
    int count = 0;
    std::function<T(int)> at;
    /// Set when the records are read from a table: visits them all, by rank, in one read of the table.
    std::function<void(const std::function<void(int, const T&)>&)> scan;

    Rows() = default;
    Rows(int count, std::function<T(int)> at) : count(count), at(std::move(at)) {}
    Rows(std::vector<T> records) : count(int(records.size()))
    {
        at = [kept = std::make_shared<std::vector<T>>(std::move(records))](int i) { return (*kept)[std::size_t(i)]; };
    }
    template <class R> Rows(const Table<R>& table, std::vector<RecordNumber> places) : count(int(places.size()))
    {
        const auto kept = std::make_shared<std::vector<RecordNumber>>(std::move(places));
        at = [&table, kept](int i) -> T { return table.at((*kept)[std::size_t(i)]); };
        scan = [&table, kept](const std::function<void(int, const T&)>& visit) {
            std::vector<std::pair<RecordNumber, int>> wanted;
            for (int rank = 0; rank < int(kept->size()); ++rank)
                wanted.emplace_back((*kept)[std::size_t(rank)], rank);
            std::ranges::sort(wanted);
            auto next = wanted.begin();
            table.scan([&](const Row<R>& row) {
                while (next != wanted.end() && next->first < row.place())
                    ++next;
                for (; next != wanted.end() && next->first == row.place(); ++next)
                    visit(next->second, row.record());
                return next != wanted.end();
            });
        };
    }

    /// Visits every record with its rank.
    void each(const std::function<void(int, const T&)>& visit) const
    {
        if (scan)
            return scan(visit);
        for (int rank = 0; rank < count; ++rank)
            visit(rank, at(rank));
    }
};

/// What a list or a pager needs to know of a column.
struct Heading {
    QString text;
    int width = 0; ///< in characters; the text columns share whatever room is left
    bool isNumber = false;
    bool stretches = false;
};

/// A column over records of `T`, from a member or from a function of the record. Its type sets its alignment and,
/// unless one is given, its width.
template <class T> struct Column {
    Heading heading;
    std::function<QString(const T&)> text;
    std::function<QString(const Rows<T>&)> total; ///< set when the column is totalled

    template <class Get> Column(QString title, Get get, int width = 0)
    {
        using Value = decltype(bare(std::invoke(get, std::declval<const T&>())));
        constexpr bool isText = std::is_same_v<Value, QString>;
        constexpr bool isDate = std::is_same_v<Value, QDate> || std::is_same_v<Value, Moment>;
        constexpr int usual = isText                          ? 20
                              : std::is_same_v<Value, Moment> ? 18
                              : isDate                        ? 10
                              : std::is_same_v<Value, Money>  ? 12
                                                              : 7;
        heading = {std::move(title), width ? width : usual, !isText && !isDate, isText};
        text = [get](const T& record) { return shown(std::invoke(get, record)); };
        if constexpr (!isText && !isDate) {
            sum_ = [get](const Rows<T>& rows) {
                Value sum{};
                for (int i = 0; i < rows.count; ++i)
                    sum += bare(std::invoke(get, rows.at(i)));
                return shown(sum);
            };
        }
    }

    /// Totals the column over its rows, which should then be in memory.
    Column summed() const
    {
        Column column = *this;
        column.total = sum_;
        return column;
    }

    /// Gives the column a total that a rule has worked out.
    template <class Value> Column totalling(Value value) const
    {
        Column column = *this;
        column.total = [value](const Rows<T>&) { return shown(value); };
        return column;
    }

private:
    template <class V> static V bare(const V& value) { return value; }
    template <class V> static V bare(const std::optional<V>& value) { return value.value_or(V{}); }

    std::function<QString(const Rows<T>&)> sum_;
};

template <class T> using Columns = std::vector<Column<T>>;

template <class T> std::vector<Heading> headingsOf(const Columns<T>& columns)
{
    std::vector<Heading> headings;
    for (const Column<T>& column : columns)
        headings.push_back(column.heading);
    return headings;
}

template <class T> QStringList cellsOf(const Columns<T>& columns, const T& record)
{
    QStringList cells;
    for (const Column<T>& column : columns)
        cells.push_back(column.text(record));
    return cells;
}

template <class T> std::function<QStringList(int)> cellsOf(const Columns<T>& columns, const Rows<T>& rows)
{
    return [columns, rows](int rank) { return cellsOf(columns, rows.at(rank)); };
}

} // namespace korvale
