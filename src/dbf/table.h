#pragma once

#include "dbf/folder.h"

namespace dbf {

/// How a table is kept. Inside a commit, a write to any of them is part of that commit.
enum class Keeping {
    Lasting, ///< a write outside a commit is a commit of its own
    Shared,  ///< the same, and another program writes it too, so reading takes the write lock
    Work,    ///< emptied before each use: written with no journal and no flush, and emptied when damaged
    Copy,    ///< a work table that a new folder does not hold
};

/// A record read from a table, with its place there.
template <class R> struct Stored : R {
    RecordNumber place = 0;
};

/// A record during a scan. `row[&R::field]` decodes that one field, in place; the row dies with the visit.
template <class R> class Row {
public:
    Row(const TableFile& file, const char* bytes, RecordNumber place) : file_(file), bytes_(bytes), place_(place) {}

    template <class T, class Owner> auto operator[](T Owner::*member) const
    {
        const Field& field = file_.layout().fieldOf(offsetOf<R>(member));
        if constexpr (std::is_same_v<T, QString>)
            return Text(field.in(bytes_));
        else if constexpr (std::is_same_v<T, qint64>)
            return readNumber(field, bytes_, 0, Rounding::Refused);
        else if constexpr (FixedPoint<T>)
            return T::fromUnits(readNumber(field, bytes_, T::decimals));
        else if constexpr (std::is_same_v<T, QDate>)
            return readDate(field, bytes_);
        else
            return readMoment(field, bytes_);
    }

    RecordNumber place() const { return place_; }

    /// A field's bytes as they are stored: rows that store the same bytes hold the same value.
    template <class T, class Owner> std::string_view stored(T Owner::*member) const
    {
        return file_.layout().fieldOf(offsetOf<R>(member)).in(bytes_);
    }

    /// Decodes every field, which costs some fifty times more than testing one.
    Stored<R> record() const
    {
        Stored<R> record{{}, place_};
        file_.layout().decode(bytes_, static_cast<R*>(&record), file_.objects());
        return record;
    }

private:
    template <class> friend class Writer;

    const TableFile& file_;
    const char* bytes_;
    RecordNumber place_;
};

/// Receives the records of a table that is being rewritten.
template <class R> class Writer {
public:
    explicit Writer(TableWriter& out) : out_(out) {}

    void add(const R& record) { out_.add(&record); }
    /// Writes only these of the table's columns, and leaves the others blank.
    void add(const R& record, const Columns<R>& columns) { out_.add(&record, columns.list); }
    /// Copies the fields of the same name, without decoding them.
    template <class Other> void add(const Row<Other>& row) { out_.add(row.file_.layout(), row.bytes_); }

private:
    TableWriter& out_;
};

/// What can be done to a table without knowing its record. Every operation opens the file afresh.
class TableBase {
public:
    TableBase(Folder& folder, std::string name, std::vector<Column> columns, Keeping keeping);
    TableBase(const TableBase&) = delete;

    const std::string& name() const { return name_; }
    Keeping keeping() const { return keeping_; }
    /// Where the file is, or would be.
    Path path() const;

    /// Writes the table, empty, into a new folder.
    void create();
    /// Fails when the table is missing or its header is damaged; a work table is emptied instead.
    void check();

    void clear();
    /// Writes a flushed copy of the whole table, unless one of its records is damaged.
    void copyTo(const Path& file) const;
    /// Appends the records of another file, field by field of the same name. A value that does not fit is an error.
    void appendFrom(const Path& file);

protected:
    void read(const std::function<void(const TableFile&)>& reader) const;
    void change(const std::function<void(TableFile&)>& changer);
    void rewrite(const std::function<void(TableWriter&)>& filler);

private:
    bool isWork() const { return keeping_ == Keeping::Work || keeping_ == Keeping::Copy; }
    void changeNow(const std::function<void(TableFile&)>& changer);
    void write(const Path& file, Header header, const std::function<void(TableWriter&)>& filler) const;

    Folder& folder_;
    std::string name_;
    std::vector<Column> columns_;
    Keeping keeping_;
};

/// The test that every record passes.
inline constexpr auto everyRow = [](const auto&) { return true; };
using EveryRow = decltype(everyRow);

/// The test that one field holds a value: `table.find(where(&Lot::nom, name))`.
template <class Member, class Value> auto where(Member member, Value value)
{
    return [member, value](const auto& row) { return row[member] == value; };
}

/// Visits each record of a table file that lies outside any folder of ours.
template <class R, class Visit> void scanFile(const Path& path, Visit visit)
{
    const Columns<R> columns = R::columns();
    const TableFile file(path, columns.list, Disk::Mode::Read);
    file.scan([&](const char* bytes, RecordNumber place) {
        visit(Row<R>(file, bytes, place));
        return true;
    });
}

/// A table of `R`. A `test` takes a `Row<R>`; "first" and "last" are in stored order.
template <class R> class Table : public TableBase {
public:
    Table(Folder& folder, std::string name, Keeping keeping = Keeping::Lasting, Columns<R> columns = R::columns())
        : TableBase(folder, std::move(name), std::move(columns.list), keeping)
    {}

    /// Calls `visit(row)` on each record; a visit that answers false ends the scan.
    template <class Visit> void scan(Visit visit) const
    {
        read([&](const TableFile& file) {
            file.scan([&](const char* bytes, RecordNumber place) {
                const Row<R> row(file, bytes, place);
                if constexpr (std::is_void_v<decltype(visit(row))>)
                    return visit(row), true;
                else
                    return visit(row);
            });
        });
    }

    template <class Test> std::optional<Stored<R>> find(Test test) const
    {
        std::optional<Stored<R>> found;
        scan([&](const Row<R>& row) {
            if (test(row))
                found = row.record();
            return !found;
        });
        return found;
    }

    template <class Test> bool any(Test test) const { return find(test).has_value(); }
    bool isEmpty() const { return !any(everyRow); }

    /// The first record, or a blank one when the table is empty.
    R first() const { return find(everyRow).value_or(Stored<R>{}); }

    /// The last record, or a blank one when the table is empty.
    R last() const
    {
        R record{};
        read([&](const TableFile& file) {
            for (RecordNumber place = file.count(); place-- > 0;)
                if (const std::string bytes = file.read(place); file.isLive(bytes.data()))
                    return file.layout().decode(bytes.data(), &record, file.objects());
        });
        return record;
    }

    Stored<R> at(RecordNumber place) const
    {
        Stored<R> record;
        read([&](const TableFile& file) { record = Row<R>(file, file.read(place).data(), place).record(); });
        return record;
    }

    /// Decoded records: for small tables and small selections.
    template <class Test = EveryRow> std::vector<R> all(Test test = {}) const
    {
        std::vector<R> records;
        scan([&](const Row<R>& row) {
            if (test(row))
                records.push_back(row.record());
        });
        return records;
    }

    /// Places only: for selections of any size.
    template <class Test = EveryRow> std::vector<RecordNumber> select(Test test = {}) const
    {
        std::vector<RecordNumber> places;
        scan([&](const Row<R>& row) {
            if (test(row))
                places.push_back(row.place());
        });
        return places;
    }

    /// One text field of every record, as a drop-down lists it.
    QStringList texts(QString R::*member) const
    {
        QStringList texts;
        scan([&](const Row<R>& row) { texts.push_back(row[member]); });
        return texts;
    }

    /// Whether the file's own fields, as wide as the file was made, can store every number of the record whole.
    bool holds(const R& record) const
    {
        bool fits = true;
        read([&](const TableFile& file) { fits = file.layout().holdsNumbers(&record); });
        return fits;
    }

    template <class Owner> bool holds(QString Owner::*member, const QString& text) const
    {
        int width = 0;
        read([&](const TableFile& file) { width = file.layout().fieldOf(offsetOf<R>(member)).width; });
        return width == 0 || text.size() <= width;
    }

    template <class T, class Owner, class Test = EveryRow> T sum(T Owner::*member, Test test = {}) const
    {
        T total{};
        scan([&](const Row<R>& row) {
            if (test(row))
                total += row[member];
        });
        return total;
    }

    void append(const R& record)
    {
        change([&](TableFile& file) { file.append(&record); });
    }

    void update(const Stored<R>& record)
    {
        change([&](TableFile& file) { file.update(record.place, static_cast<const R*>(&record)); });
    }

    /// Applies `edit(R&)` to every record that passes the test.
    template <class Test, class Edit> void updateAll(Test test, Edit edit)
    {
        change([&](TableFile& file) {
            file.scan([&](const char* bytes, RecordNumber place) {
                if (const Row<R> row(file, bytes, place); test(row)) {
                    R record = row.record();
                    edit(record);
                    file.update(place, &record);
                }
                return true;
            });
        });
    }

    /// Applies `edit(R&)` to the first record that passes the test; false when there is none.
    template <class Test, class Edit> bool updateFirst(Test test, Edit edit)
    {
        bool found = false;
        change([&](TableFile&) {
            if (auto record = find(test); (found = record.has_value())) {
                edit(static_cast<R&>(*record));
                update(*record);
            }
        });
        return found;
    }

    /// Like `updateFirst`, but a blank record is edited and appended when none passes the test.
    template <class Test, class Edit> void updateOrAppend(Test test, Edit edit)
    {
        change([&](TableFile&) {
            if (updateFirst(test, edit))
                return;
            R record{};
            edit(record);
            append(record);
        });
    }

    /// Replaces the whole table by what `fill(Writer<R>&)` adds; meanwhile the old records can still be read.
    template <class Fill> void refill(Fill fill)
    {
        rewrite([&](TableWriter& out) {
            Writer<R> writer(out);
            fill(writer);
        });
    }

    void replace(const std::vector<R>& records)
    {
        refill([&](Writer<R>& out) {
            for (const R& record : records)
                out.add(record);
        });
    }

    /// Removes records for good.
    template <class Test> void removeAll(Test test)
    {
        refill([&](Writer<R>& out) {
            scan([&](const Row<R>& row) {
                if (!test(row))
                    out.add(row);
            });
        });
    }

    template <class Test> void removeFirst(Test test)
    {
        bool removed = false;
        removeAll([&](const Row<R>& row) { return !removed && (removed = test(row)); });
    }

    /// Fills `target` with the records in ascending order of a member; equal ones keep their order.
    template <class Key> void sortInto(Table& target, Key key) const
    {
        std::vector<R> records = all();
        std::ranges::stable_sort(records, std::less<>(), key);
        target.replace(records);
    }
};

} // namespace dbf
