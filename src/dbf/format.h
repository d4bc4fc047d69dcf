// The bytes of a table file: its header, and the value of each kind of field. Nothing read from a file is trusted.
#pragma once

#include "dbf/columns.h"
#include "dbf/disk.h"
#include "dbf/text.h"

#include <array>

namespace dbf {

/// The place of a record in its file, from 0. It holds until the table is rewritten.
using RecordNumber = std::uint32_t;

constexpr char liveMark = ' ';
constexpr char deletedMark = '*';
constexpr char endMark = 0x1A;

/// A field as a file's own header describes it.
struct Field {
    std::string name; ///< lower case
    char kind = 0;
    int offset = 0;
    int width = 0;
    int decimals = 0;

    std::string_view in(const char* record) const { return {record + offset, std::size_t(width)}; }
};

struct Header {
    std::string bytes; ///< all that comes before the first record
    RecordNumber count = 0;
    int recordLength = 0;
    std::vector<Field> fields;

    /// The header of a new, empty table.
    static Header of(const std::vector<Column>& columns);
    /// Reads a header and checks it against itself and against the length of its file.
    static Header read(const File& file);

    const Field* find(std::string_view name) const;
    bool hasObjects() const;
    std::int64_t position(RecordNumber record) const
    {
        return std::int64_t(bytes.size()) + std::int64_t(record) * recordLength;
    }
    /// The first bytes of the file, dated today, for a table of `records` records.
    std::string start(RecordNumber records) const;
    std::string blankRecord() const;
};

/// Thrown by the functions below, which do not know the file; `TableFile` turns it into an `Error`.
struct BadValue {
    const Field* field;
    const char* problem;
};

enum class Rounding { Allowed, Refused };

/// A number in units of its `decimals`-th decimal.
qint64 readNumber(const Field& field, const char* record, int decimals, Rounding rounding = Rounding::Allowed);
QDate readDate(const Field& field, const char* record);
Moment readMoment(const Field& field, const char* record);
/// Reads the object at the block where the record points, whatever lies before it, and refuses one longer than
/// `largest`. Other programs leave old objects behind the live ones, so the file may be far longer than its objects.
QByteArray readObject(const Field& field, const char* record, const File& objectFile, std::int64_t largest);

void writeText(const Field& field, char* record, QStringView text, Overflow overflow);
void writeNumber(const Field& field, char* record, qint64 units, int decimals);
/// Whether `writeNumber` would store the number whole. A field of width 0, which a table lacks, takes anything.
bool holdsNumber(const Field& field, qint64 units, int decimals);
void writeMoment(const Field& field, char* record, const Moment& moment);
/// Adds the object to the image of an object file, which starts as `emptyObjectFile()`.
void writeObject(const Field& field, char* record, const QByteArray& object, std::string& objectFile);
std::string emptyObjectFile();

/// Whether a field of one kind can be read as the other.
bool compatible(char kind, char other);

/// Checks that every number and date of one record after another can be read; the first failure ends its use.
class RecordChecker {
public:
    explicit RecordChecker(const Header& header);
    void check(const char* record);

private:
    struct Checked {
        Field field;
        /// Values already found sound. Most come back again and again, and looking one up costs less than reading it.
        std::vector<std::array<std::uint64_t, 2>> known;
    };
    std::vector<Checked> fields_;
};

/// Checks a value and carries it into a field of another table, whole or not at all.
void copyValue(const Field& from, const char* source, const Field& to, char* target);

} // namespace dbf
