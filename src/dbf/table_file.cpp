/*
 * Carries records between the program's structures and the bytes of a .dbf table, changed in place
 * or written whole. The layout pairs declared columns with header fields once, and both ways of
 * writing go through its encode. In place, changes wait in memory: prepare must run before store,
 * since it reads the bytes that store overwrites. A new table is built in blocks of blank records
 * that are then filled, and is complete only after finish, which writes the last block, the true
 * count and the object file.
 */
#include "dbf/table_file.h"

#include "dbf/undo.h"

namespace dbf {
namespace {

// T must be the type that really sits at this offset. Callers choose it from the column's kind,
// and nothing here checks the match.
template <class T> T& member(void* record, const Column& column)
{
    return *reinterpret_cast<T*>(static_cast<char*>(record) + column.member);
}

template <class T> const T& member(const void* record, const Column& column)
{
    return *reinterpret_cast<const T*>(static_cast<const char*>(record) + column.member);
}

bool declaresObjects(const std::vector<Column>& columns)
{
    return std::ranges::find(columns, 'G', &Column::kind) != columns.end();
}

} // namespace

Path objectFileOf(const Path& table)
{
    // The name may go on after ".dbf" while a new table waits beside the old one.
    std::string name = utf8(table.filename());
    // Only the last ".dbf" is replaced and what follows stays, so "a.dbf.new" gives "a.fpt.new". A
    // name without ".dbf" makes replace throw, as the position is then out of range.
    name.replace(lowerCase(name).rfind(".dbf"), 4, ".fpt");
    return findEntry(table.parent_path(), name).value_or(table.parent_path() / name);
}

// Only a reference to `columns` is kept, so the vector must outlive the layout. The body reads
// `header_` because the parameter has been moved from.
Layout::Layout(Path path, Header header, const std::vector<Column>& columns)
    : path_(std::move(path)), header_(std::move(header)), columns_(columns)
{
    // Fields are indexed by member offset divided by slotSize: a largest offset of 40 makes 11
    // slots, 0 to 10. Two declared members must not share a slot, and the list must not be empty,
    // since the maximum of nothing is undefined.
    bySlot_.resize(std::ranges::max(columns, {}, &Column::member).member / slotSize + 1);
    for (const Column& column : columns) {
        const Field* field = header_.find(column.name);
        if (!field)
            fail(std::string("le champ ") + column.name + " manque");
        if (!compatible(field->kind, column.kind))
            fail(BadValue{field, "type inattendu"});
        bySlot_[column.member / slotSize] = *field;
    }
}

// Columns are filled one after the other, so a failure leaves the earlier ones already written in
// `record`.
void Layout::decode(const char* bytes, void* record, const File* objectFile) const
try {
    for (const Column& column : columns_) {
        const Field& field = fieldOf(column.member);
        if (column.kind == 'C') {
            member<QString>(record, column) = Text(field.in(bytes));
        } else if (column.kind == 'N') {
            // A whole number with a fraction is no count at all, whatever wrote it: it is not rounded into one.
            const qint64 units =
                readNumber(field, bytes, column.decimals, column.decimals == 0 ? Rounding::Refused : Rounding::Allowed);
            // Numbers move as eight raw bytes, so the member's own type need not be named here,
            // but it must be eight bytes wide.
            std::memcpy(&member<char>(record, column), &units, sizeof units);
        } else if (column.kind == 'D') {
            member<QDate>(record, column) = readDate(field, bytes);
        } else if (column.kind == 'T') {
            member<Moment>(record, column) = readMoment(field, bytes);
        } else {
            // Caught here so that the error names the object file; the handler of the whole
            // function would name the table.
            try {
                if (!objectFile)
                    throw std::logic_error("a table that declares objects opens its object file");
                member<QByteArray>(record, column) = readObject(field, bytes, *objectFile, column.largest);
            } catch (const BadValue& bad) {
                throw Error(objectFileOf(path_), std::string(bad.problem) + " (champ " + field.name + ")");
            }
        }
    }
} catch (const BadValue& bad) {
    fail(bad);
}

void Layout::encode(const void* record, std::span<const Column> columns, char* bytes, std::string* objectFile) const
try {
    for (const Column& column : columns) {
        const Field& field = fieldOf(column.member);
        if (column.kind == 'C') {
            writeText(field, bytes, member<QString>(record, column), column.overflow);
        } else if (column.kind == 'N') {
            qint64 units = 0;
            std::memcpy(&units, &member<char>(record, column), sizeof units);
            // A field with more decimals than its member is read back first. With 1.2345 stored
            // and a member of two decimals, an unchanged 123 leaves the field alone, while 124
            // replaces it.
            if (field.decimals <= column.decimals || readNumber(field, bytes, column.decimals) != units)
                writeNumber(field, bytes, units, column.decimals);
        } else if (column.kind == 'D') {
            // For a field that is not a plain date only the day is compared. Once the day differs,
            // the new value is built from the date alone and the old time is not carried over.
            if (field.kind == 'D' || readDate(field, bytes) != member<QDate>(record, column))
                writeMoment(field, bytes, {member<QDate>(record, column)});
        } else if (column.kind == 'T') {
            writeMoment(field, bytes, member<Moment>(record, column));
        } else if (objectFile) {
            // The same limit is given to readObject, so an object too large to be read back is
            // refused before it is stored.
            if (member<QByteArray>(record, column).size() > column.largest)
                throw BadValue{&field, "objet trop grand"};
            writeObject(field, bytes, member<QByteArray>(record, column), *objectFile);
        } else {
            // TableFile passes no object file, so an append or update that reaches an object
            // column ends here.
            throw std::logic_error("a table that holds objects is only ever replaced whole");
        }
    }
} catch (const BadValue& bad) {
    fail(bad);
}

bool Layout::holdsNumbers(const void* record) const
{
    return std::ranges::all_of(columns_, [&](const Column& column) {
        qint64 units = 0;
        if (column.kind == 'N')
            std::memcpy(&units, &member<char>(record, column), sizeof units);
        return column.kind != 'N' || holdsNumber(fieldOf(column.member), units, column.decimals);
    });
}

void Layout::fail(const std::string& problem) const
{
    throw Error(path_, problem);
}

void Layout::fail(const BadValue& bad) const
{
    fail(std::string(bad.problem) + " (champ " + bad.field->name + ")");
}

// The header is read through `file_`, which must therefore stay declared before `layout_`.
TableFile::TableFile(const Path& path, const std::vector<Column>& columns, Disk::Mode mode)
    : file_(path, mode), layout_(path, Header::read(file_), columns)
{
    if (declaresObjects(columns))
        objects_.emplace(objectFileOf(path), Disk::Mode::Read);
}

std::string TableFile::read(RecordNumber record) const
{
    if (record >= count())
        layout_.fail("enregistrement introuvable");
    std::string bytes(length(), '\0');
    read(record, record + 1, bytes.data());
    return bytes;
}

void TableFile::read(RecordNumber first, RecordNumber end, char* bytes) const
{
    const RecordNumber stored = layout_.header().count;
    // The seam parts records in the file from those in memory. With 10 stored, reading 8 to 12
    // takes two from each side; reading 11 to 13 clamps the seam to 11, so the file is not touched
    // and the copy starts one record into `appended_`.
    const RecordNumber seam = std::clamp(stored, first, end);
    if (first < seam)
        file_.read(layout_.header().position(first), bytes, (seam - first) * length());
    if (seam < end)
        appended_.copy(bytes + (seam - first) * length(), (end - seam) * length(), (seam - stored) * length());
    // Laid over last, because the file still holds the old bytes of these records.
    for (auto change = updated_.lower_bound(first); change != updated_.end() && change->first < end; ++change)
        change->second.copy(bytes + (change->first - first) * length(), length());
}

void TableFile::append(const void* record)
{
    // Encoding starts from a blank record, which gives undeclared fields their content. It ends
    // before `appended_` grows, so a failure adds nothing.
    std::string bytes = layout_.header().blankRecord();
    layout_.encode(record, bytes.data(), nullptr);
    appended_ += bytes;
}

void TableFile::update(RecordNumber number, const void* record)
{
    // Starts from the record as reads see it, pending changes included, so a second update builds
    // on the first.
    std::string bytes = read(number);
    layout_.encode(record, bytes.data(), nullptr);
    // A record not yet in the file is changed where it waits; `updated_` holds only numbers below
    // the stored count, which prepare and store turn into file positions.
    if (const RecordNumber stored = layout_.header().count; number < stored)
        updated_[number] = std::move(bytes);
    else
        appended_.replace((number - stored) * length(), length(), bytes);
}

void TableFile::prepare(Undo& undo) const
{
    const Header& header = layout_.header();
    // start(0) is asked only for its size, which must be the same for any count, since store
    // writes start(count()) over these bytes.
    undo.keepBytes(file_, 0, header.start(0).size());
    for (const auto& [number, bytes] : updated_)
        undo.keepBytes(file_, header.position(number), length());
    if (appended_.empty())
        return;
    // New records begin where the stored ones end, so whatever lies from there to the end of the
    // file is kept, and then the length to cut back to.
    const std::int64_t end = header.position(header.count);
    undo.keepBytes(file_, end, std::size_t(file_.size() - end));
    undo.keepLength(file_);
}

// The header goes last, so the new count is written after the records it covers. The pending
// changes and the old count stay in memory, so reads keep their answers and a second call writes
// the same bytes.
void TableFile::store()
{
    const Header& header = layout_.header();
    for (const auto& [number, bytes] : updated_)
        file_.write(header.position(number), bytes);
    if (!appended_.empty())
        file_.write(header.position(header.count), appended_ + endMark);
    file_.write(0, header.start(count()));
}

// `block_` starts with the header's bytes to hold their place at offset 0; finish writes over the
// start once the count is known.
TableWriter::TableWriter(const Path& path, const Path& shownAs, Header header, const std::vector<Column>& columns)
    : file_(path, Disk::Mode::Create), layout_(shownAs, std::move(header), columns),
      blank_(layout_.header().blankRecord()), block_(layout_.header().bytes)
{
    // A non-empty `objects_` is what add and finish take as the sign that the table has an object
    // file.
    if (declaresObjects(columns))
        objects_ = emptyObjectFile();
}

// The pointer is good only until the block next grows or is drained. Draining comes before the new
// record is added, so the record being filled is always still in memory.
char* TableWriter::extend()
{
    if (block_.size() >= 256 * 1024)
        drain();
    ++count_;
    block_ += blank_;
    return &block_[block_.size() - blank_.size()];
}

void TableWriter::drain()
{
    file_.write(written_, block_);
    written_ += std::int64_t(block_.size());
    block_.clear();
}

void TableWriter::add(const void* record)
{
    layout_.encode(record, extend(), &objects_);
}

void TableWriter::add(const void* record, std::span<const Column> columns)
{
    layout_.encode(record, columns, extend(), &objects_);
}

void TableWriter::add(const Layout& source, const char* bytes)
{
    if (!objects_.empty())
        throw std::logic_error("objects are not copied from table to table");
    // Pairs are rebuilt only when the header bytes differ, so a run of records from one table
    // matches names once. Source fields are copied, so they do not depend on the source layout
    // staying alive. Our fields that the source lacks stay blank.
    if (sourceHeader_ != source.header().bytes) {
        sourceHeader_ = source.header().bytes;
        pairs_.clear();
        for (const Field& field : layout_.header().fields)
            if (const Field* from = source.header().find(field.name))
                pairs_.emplace_back(*from, &field);
    }
    char* target = extend();
    try {
        for (const auto& [from, to] : pairs_)
            copyValue(from, bytes, *to, target);
    } catch (const BadValue& bad) {
        source.fail(bad);
    }
}

void TableWriter::finish()
{
    block_ += endMark;
    drain();
    file_.write(0, layout_.header().start(count_));
    // Named after the file really written, not the name shown in errors, so both new files wait
    // side by side.
    if (!objects_.empty())
        File(objectFileOf(file_.path()), Disk::Mode::Create).write(0, objects_);
}

} // namespace dbf
