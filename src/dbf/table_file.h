#pragma once

#include "dbf/format.h"

#include <map>
#include <memory>
#include <span>

namespace dbf {

class Undo;

/// A header matched by name with the columns that the program declares: the way between bytes and records.
class Layout {
public:
    /// Fails when a declared column is missing from the header, or is of another kind.
    Layout(Path path, Header header, const std::vector<Column>& columns);

    const Header& header() const { return header_; }
    /// The field of the member at this offset; its width is 0 when the table does not store the member.
    const Field& fieldOf(std::size_t member) const
    {
        static const Field absent;
        return member / slotSize < bySlot_.size() ? bySlot_[member / slotSize] : absent;
    }

    /// `objectFile` is that of a table that declares objects.
    void decode(const char* bytes, void* record, const File* objectFile) const;
    /// Fields that the program does not declare keep what `bytes` holds, and so does a field finer than its member
    /// (more decimals, a time of day) whose member has not changed.
    void encode(const void* record, char* bytes, std::string* objectFile) const
    {
        encode(record, columns_, bytes, objectFile);
    }
    /// The same for some of the declared columns only.
    void encode(const void* record, std::span<const Column> columns, char* bytes, std::string* objectFile) const;
    /// Whether `encode` would store every number of the record whole.
    bool holdsNumbers(const void* record) const;

    [[noreturn]] void fail(const std::string& problem) const;
    [[noreturn]] void fail(const BadValue& bad) const;

private:
    static constexpr std::size_t slotSize = 4;

    Path path_;
    Header header_;
    const std::vector<Column>& columns_;
    std::vector<Field> bySlot_;
};

/// An open table. Changes wait in memory, where reads already see them, until `store()`.
class TableFile {
public:
    TableFile(const Path& path, const std::vector<Column>& columns, Disk::Mode mode);

    const Path& path() const { return file_.path(); }
    const Layout& layout() const { return layout_; }
    /// The object file, for a table that has one.
    const File* objects() const { return objects_ ? &*objects_ : nullptr; }
    /// Deleted records included.
    RecordNumber count() const { return layout_.header().count + RecordNumber(appended_.size() / length()); }

    std::string read(RecordNumber record) const;
    bool isLive(const char* bytes) const
    {
        if (*bytes != liveMark && *bytes != deletedMark)
            layout_.fail("endommagée (début d'un enregistrement)");
        return *bytes == liveMark;
    }

    /// Calls `visit(bytes, number)` on each live record, in stored order, until it answers false.
    template <class Visit> void scan(Visit visit) const
    {
        const RecordNumber total = count();
        const std::size_t step = length();
        const auto perBlock = std::min(total, RecordNumber(blockSize / step + 1));
        const auto block = std::make_unique_for_overwrite<char[]>(perBlock * step);
        try {
            for (RecordNumber number = 0; number < total;) {
                const RecordNumber end = number + std::min(perBlock, total - number);
                read(number, end, block.get());
                for (const char* bytes = block.get(); number < end; ++number, bytes += step)
                    if (isLive(bytes) && !visit(bytes, number))
                        return;
            }
        } catch (const BadValue& bad) {
            layout_.fail(bad);
        }
    }

    void append(const void* record);
    void update(RecordNumber number, const void* record);

    /// Notes in `undo` all that `store()` will overwrite.
    void prepare(Undo& undo) const;
    void store();
    void flush() { file_.flush(); }

private:
    /// Small enough to stay in the processor's cache while its records are tested.
    static constexpr std::size_t blockSize = 128 * 1024;

    std::size_t length() const { return std::size_t(layout_.header().recordLength); }
    void read(RecordNumber first, RecordNumber end, char* bytes) const;

    File file_;
    Layout layout_;
    std::optional<File> objects_;
    std::string appended_;
    std::map<RecordNumber, std::string> updated_;
};

/// Writes a whole new table, in blocks.
class TableWriter {
public:
    /// `shownAs` is the table that the new file will replace, and the name that errors give.
    TableWriter(const Path& path, const Path& shownAs, Header header, const std::vector<Column>& columns);

    void add(const void* record);
    void add(const void* record, std::span<const Column> columns);
    /// Adds a record of another table, field by field of the same name.
    void add(const Layout& source, const char* bytes);
    void finish();

private:
    char* extend();
    void drain();

    File file_;
    Layout layout_;
    std::string blank_;
    std::string block_;
    std::string objects_;
    RecordNumber count_ = 0;
    std::int64_t written_ = 0;
    /// For the source last seen: its header, and each of our fields with the source's field of that name.
    std::string sourceHeader_;
    std::vector<std::pair<Field, const Field*>> pairs_;
};

/// The object file that goes with a table file.
Path objectFileOf(const Path& table);

} // namespace dbf
