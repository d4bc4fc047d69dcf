/*
 * Translates between the bytes of a table and values in memory: the header with its list of
 * fields, the fixed-width records, and the separate object file that records point into by block
 * number. A Header is built from columns or read and checked from a file, and the field offsets it
 * works out steer the functions that read and write records. Numbers travel as whole units at a
 * stated count of decimals, without floating point. A header that does not add up throws Error; a
 * value that cannot be read or stored throws BadValue, which points to its field.
 */
#include "dbf/format.h"

#include <QtEndian>

#include <limits>

namespace dbf {
namespace {

constexpr int entrySize = 32; // of the start of the header, and of each field after it
constexpr char fieldsEnd = 0x0D;
constexpr char plainVersion = 0x03;
constexpr char ownVersion = 0x30;
constexpr int objectHeaderSize = 512;
constexpr int objectBlockSize = 64;
constexpr int objectPrefixSize = 8;
constexpr int millisecondsPerDay = 86'400'000;

template <class T> T little(const char* bytes)
{
    return qFromLittleEndian<T>(bytes);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isNumeric(char kind)
{
    return kind == 'N' || kind == 'F';
}

bool isDated(char kind)
{
    return kind == 'D' || kind == 'T';
}

bool isSound(const Field& field)
{
    if (field.name.empty() || field.width == 0)
        return false;
    if (isNumeric(field.kind))
        return field.decimals < field.width;
    // The readers take 8 bytes for D and T and 4 for G without looking at the width, so these
    // checks keep them inside the field.
    if (isDated(field.kind))
        return field.width == 8;
    if (field.kind == 'G')
        return field.width == 4;
    // Kinds that we never read may still stand beside ours in another program's table.
    return std::string_view("CLMIBYPVQW0").find(field.kind) != std::string_view::npos;
}

qint64 timesTen(qint64 value, const Field& field)
{
    // The value must not be negative. The largest result is 9223372036854775790, so readNumber can
    // still add a digit of 9 and a rounding unit without passing the maximum, which ends in 807.
    if (value >= std::numeric_limits<qint64>::max() / 10)
        throw BadValue{&field, "nombre trop grand"};
    return value * 10;
}

} // namespace

Header Header::of(const std::vector<Column>& columns)
{
    Header header;
    header.bytes.assign(entrySize, '\0');
    // Byte 0 of a record is its deletion mark, so fields start at 1: widths 10 and 8 give offsets
    // 1 and 11 and a record length of 19.
    header.recordLength = 1;
    for (const Column& column : columns) {
        char entry[entrySize] = {};
        std::memcpy(entry, QByteArray(column.name).toUpper().constData(), std::strlen(column.name));
        entry[11] = column.kind;
        qToLittleEndian(quint32(header.recordLength), entry + 12);
        entry[16] = char(column.width);
        entry[17] = char(column.decimals);
        header.bytes.append(entry, entrySize);
        header.fields.push_back({column.name, column.kind, header.recordLength, column.width, column.decimals});
        header.recordLength += column.width;
    }
    header.bytes += fieldsEnd;
    header.bytes.append(263, '\0');
    header.bytes[0] = ownVersion;
    // The lengths are known only once the list is closed: two fields make a header of 32 + 2 * 32
    // + 1 + 263 = 360 bytes.
    qToLittleEndian(quint16(header.bytes.size()), &header.bytes[8]);
    qToLittleEndian(quint16(header.recordLength), &header.bytes[10]);
    header.bytes[28] = header.hasObjects() ? 0x02 : 0;
    header.bytes[29] = 0x03;
    return header;
}

Header Header::read(const File& file)
{
    const auto require = [&](bool sound, const char* problem) {
        if (!sound)
            throw Error(file.path(), std::string("endommagée (") + problem + ")");
    };
    const std::int64_t size = file.size();
    require(size > entrySize, "en-tête incomplet");
    const std::string start = file.read(0, entrySize);
    const bool own = start[0] >= ownVersion && start[0] <= ownVersion + 2;
    require(own || (start[0] & 0x7F) == plainVersion || start[0] == '\xF5', "format inconnu");
    const int length = little<quint16>(&start[8]);
    require(length > entrySize && length <= size, "longueur de l'en-tête");

    Header header;
    header.bytes = file.read(0, std::size_t(length));
    header.count = little<quint32>(&start[4]);
    header.recordLength = little<quint16>(&start[10]);
    int offset = 1;
    // The length is above 32, so the first byte tested exists; each pass then demands room for a
    // whole entry and one byte more, which keeps the next test of the end mark inside the header.
    for (int at = entrySize; header.bytes[std::size_t(at)] != fieldsEnd; at += entrySize) {
        require(at + entrySize < length, "liste des champs");
        const char* entry = &header.bytes[std::size_t(at)];
        Field field{lowerCase({entry, qstrnlen(entry, 11)}), entry[11], offset, quint8(entry[16]), quint8(entry[17])};
        require(isSound(field) && !header.find(field.name), "description d'un champ");
        require(!own || little<quint32>(entry + 12) == quint32(offset), "position d'un champ");
        offset += field.width;
        header.fields.push_back(std::move(field));
    }
    require(!header.fields.empty() && offset == header.recordLength, "longueur des enregistrements");
    const std::int64_t surplus = size - header.position(header.count);
    // Bytes may remain after the last record, but less than one record's worth: with a length of
    // 19, a surplus of 0 to 18 passes. A negative surplus means that the file is too short for the
    // count it announces.
    require(surplus >= 0 && surplus < header.recordLength, "nombre d'enregistrements");
    return header;
}

// The comparison is exact and Header::read stores names in lower case, so ask such a header in
// lower case. The pointer lasts only while the list of fields is left unchanged.
const Field* Header::find(std::string_view name) const
{
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

bool Header::hasObjects() const
{
    return std::ranges::find(fields, 'G', &Field::kind) != fields.end();
}

std::string Header::start(RecordNumber records) const
{
    const QDate today = QDate::currentDate();
    std::string start{bytes[0], char(today.year() - 1900), char(today.month()), char(today.day()), 0, 0, 0, 0};
    qToLittleEndian(records, &start[4]);
    return start;
}

// Binary kinds start as zeros and the others as spaces, which readNumber takes for 0. G, M, P and
// W count as binary only at width 4.
std::string Header::blankRecord() const
{
    std::string record(std::size_t(recordLength), ' ');
    for (const Field& field : fields)
        if (std::string_view("TIBY0").find(field.kind) != std::string_view::npos ||
            (field.width == 4 && std::string_view("GMPW").find(field.kind) != std::string_view::npos))
            std::memset(&record[std::size_t(field.offset)], 0, std::size_t(field.width));
    return record;
}

qint64 readNumber(const Field& field, const char* record, int decimals, Rounding rounding)
{
    const char* at = record + field.offset;
    const char* const end = at + field.width;
    while (end - at >= 4 && std::memcmp(at, "    ", 4) == 0)
        at += 4;
    while (at != end && *at == ' ')
        ++at;
    if (at == end)
        return 0;
    const bool negative = *at == '-';
    at += negative;
    const char* const digits = at;
    qint64 units = 0;
    for (; at != end && isDigit(*at); ++at)
        units = timesTen(units, field) + (*at - '0');
    const bool point = at != end && *at == '.';
    at += point;
    for (int i = 0; i < decimals; ++i)
        units = timesTen(units, field) + (at != end && isDigit(*at) ? *at++ - '0' : 0);
    // Rounding comes before the sign, so halves move away from zero: -0.005 at 2 decimals gives
    // -1.
    units += at != end && isDigit(*at) && *at >= '5';
    for (; at != end && isDigit(*at); ++at)
        if (*at != '0' && rounding == Rounding::Refused)
            throw BadValue{&field, "trop de décimales"};
    // The first test catches a field without a digit, such as a lone minus or point; the second
    // catches anything but blanks after the number, as in "12 3".
    if (at == digits + point || (at != end && !isBlank({at, end})))
        throw BadValue{&field, "nombre illisible"};
    return negative ? -units : units;
}

QDate readDate(const Field& field, const char* record)
{
    if (field.kind != 'D')
        return readMoment(field, record).date;
    // Neighbouring records mostly bear the same date, and the calendar is the costly step of a scan.
    thread_local char lastBytes[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    // Bytes and date start as a matching pair, eight spaces and a null date, and change together
    // only after a valid date, so a hit needs no further check. Each thread has its own pair.
    thread_local QDate lastDate;
    const std::string_view bytes(record + field.offset, 8);
    if (std::memcmp(bytes.data(), lastBytes, 8) == 0)
        return lastDate;
    if (isBlank(bytes) || bytes == "00000000")
        return {};
    int packed = 0;
    // A character that is not a digit turns packed to -1 for good, which makes an invalid date;
    // 20240315 splits into 2024, 3 and 15.
    for (const char c : bytes)
        packed = isDigit(c) && packed >= 0 ? packed * 10 + (c - '0') : -1;
    const QDate date(packed / 10000, packed / 100 % 100, packed % 100);
    if (!date.isValid())
        throw BadValue{&field, "date illisible"};
    std::memcpy(lastBytes, bytes.data(), 8);
    return lastDate = date;
}

Moment readMoment(const Field& field, const char* record)
{
    if (field.kind == 'D')
        return {readDate(field, record)};
    if (isBlank(field.in(record)))
        return {};
    const auto day = little<quint32>(record + field.offset);
    const auto time = little<quint32>(record + field.offset + 4);
    // Day 0 means no moment, whatever the time says; writeMoment stores zeros in a T field for an
    // invalid date.
    if (day == 0)
        return {};
    static const qint64 firstDay = QDate(1, 1, 1).toJulianDay();
    static const qint64 lastDay = QDate(9999, 12, 31).toJulianDay();
    if (day < firstDay || day > lastDay || time >= millisecondsPerDay)
        throw BadValue{&field, "date illisible"};
    return {QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(time))};
}

QByteArray readObject(const Field& field, const char* record, const File& objectFile, std::int64_t largest)
{
    if (field.width == 0 || isBlank(field.in(record)))
        return {};
    const std::uint64_t block = little<quint32>(record + field.offset);
    if (block == 0)
        return {};
    const auto size = std::uint64_t(objectFile.size());
    if (size >= objectHeaderSize) {
        // The block number in the record is little-endian, the numbers in the object file
        // big-endian. Block 8 with blocks of 64 starts at byte 512, with its length at 516 and its
        // data at 520. A block size of 0 gives position 0, which the next test refuses.
        const std::uint64_t at = block * qFromBigEndian<quint16>(objectFile.read(6, 2).data());
        if (at >= objectHeaderSize && at + objectPrefixSize <= size) {
            const std::uint64_t length = qFromBigEndian<quint32>(objectFile.read(std::int64_t(at + 4), 4).data());
            if (length > std::uint64_t(largest))
                throw BadValue{&field, "objet trop grand"};
            if (at + objectPrefixSize + length <= size)
                return QByteArray::fromStdString(objectFile.read(std::int64_t(at + objectPrefixSize), length));
        }
    }
    throw BadValue{&field, "objet illisible"};
}

void writeText(const Field& field, char* record, QStringView text, Overflow overflow)
{
    while (text.endsWith(u' '))
        text.chop(1);
    if (text.size() > field.width && overflow == Overflow::Fail)
        throw BadValue{&field, "texte trop long"};
    char* out = record + field.offset;
    std::memset(out, ' ', std::size_t(field.width));
    for (const QChar c : text.left(field.width)) {
        const int byte = byteOf(c);
        if (byte < 0)
            throw BadValue{&field, "caractère non admis"};
        *out++ = char(byte);
    }
}

// Brings the value to the decimals of the field, then writes digits from the right: 1234 at 2
// decimals, into width 8 with 3 decimals, becomes 12340 and then 12.340 after two spaces. A throw
// can leave the field half written.
void writeNumber(const Field& field, char* record, qint64 units, int decimals)
{
    qint64 rest = units < 0 ? -units : units;
    for (; decimals < field.decimals; ++decimals)
        rest = timesTen(rest, field);
    for (; decimals > field.decimals; --decimals, rest /= 10)
        if (rest % 10 != 0)
            throw BadValue{&field, "trop de décimales"};

    char* const first = record + field.offset;
    char* out = first + field.width;
    const auto put = [&](char c) {
        if (out == first)
            throw BadValue{&field, "nombre trop grand"};
        *--out = c;
    };
    // Going on up to the decimals inclusive forces a digit before the point: 5 units at 2 decimals
    // give 0.05.
    for (int place = 0; place <= decimals || rest != 0; ++place, rest /= 10) {
        if (place == decimals && decimals > 0)
            put('.');
        put(char('0' + rest % 10));
    }
    if (units < 0)
        put('-');
    std::memset(first, ' ', std::size_t(out - first));
}

bool holdsNumber(const Field& field, qint64 units, int decimals)
{
    if (field.width == 0)
        return true;
    // The trial writes to a scratch field at offset 0. BadValue then points to this local copy, so
    // it must not leave the function.
    Field alone = field;
    alone.offset = 0;
    std::string scratch(std::size_t(field.width), ' ');
    try {
        writeNumber(alone, scratch.data(), units, decimals);
        return true;
    } catch (const BadValue&) {
        return false;
    }
}

void writeMoment(const Field& field, char* record, const Moment& moment)
{
    char* out = record + field.offset;
    if (!moment.date.isValid()) {
        std::memset(out, field.kind == 'D' ? ' ' : 0, 8);
        return;
    }
    int year = 0, month = 0, day = 0;
    moment.date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        throw BadValue{&field, "date hors limites"};
    if (field.kind == 'T') {
        qToLittleEndian(quint32(moment.date.toJulianDay()), out);
        qToLittleEndian(quint32(moment.time.msecsSinceStartOfDay()), out + 4);
        return;
    }
    for (int i = 7, packed = year * 10000 + month * 100 + day; i >= 0; --i, packed /= 10)
        out[i] = char('0' + packed % 10);
}

std::string emptyObjectFile()
{
    std::string image(objectHeaderSize, '\0');
    qToBigEndian(quint32(objectHeaderSize / objectBlockSize), &image[0]);
    qToBigEndian(quint16(objectBlockSize), &image[6]);
    return image;
}

void writeObject(const Field& field, char* record, const QByteArray& object, std::string& objectFile)
{
    // The image must be a whole number of blocks, as emptyObjectFile and the padding below leave
    // it, so its size before the append gives the new block number. An object of 100 bytes in a
    // new image gets block 8 and ends at 620, padded to 640, so the next one gets block 10. An
    // empty object is stored as 0, which readObject takes for none.
    qToLittleEndian(quint32(object.isEmpty() ? 0 : objectFile.size() / objectBlockSize), record + field.offset);
    if (object.isEmpty())
        return;
    char prefix[objectPrefixSize];
    qToBigEndian(quint32(2), prefix);
    qToBigEndian(quint32(object.size()), prefix + 4);
    objectFile.append(prefix, objectPrefixSize).append(object.constData(), std::size_t(object.size()));
    const std::size_t blocks = (objectFile.size() + objectBlockSize - 1) / objectBlockSize;
    objectFile.resize(blocks * objectBlockSize);
    qToBigEndian(quint32(blocks), &objectFile[0]);
}

bool compatible(char kind, char other)
{
    return kind == other || (isNumeric(kind) && isNumeric(other)) || (isDated(kind) && isDated(other));
}

RecordChecker::RecordChecker(const Header& header)
{
    // Each slot starts as sixteen spaces, a blank value that reads without failure; starting from
    // zeros would let a number field full of NUL bytes pass unread.
    for (const Field& field : header.fields)
        if (isNumeric(field.kind) || isDated(field.kind))
            fields_.push_back({field, {256, {0x2020202020202020, 0x2020202020202020}}});
}

void RecordChecker::check(const char* record)
{
    for (auto& [field, known] : fields_) {
        // The first and the last eight bytes are the whole of a field of these widths.
        if (field.width >= 8 && field.width <= 16) {
            const std::array value{little<std::uint64_t>(record + field.offset),
                                   little<std::uint64_t>(record + field.offset + field.width - 8)};
            // The top 8 bits of the product choose one of 256 slots. Both words are compared, so a
            // collision only costs another full reading.
            auto& slot = known[(value[0] * 31 + value[1]) * 0x9E3779B97F4A7C15 >> 56];
            if (slot[0] == value[0] && slot[1] == value[1])
                continue;
            slot = value;
        }
        if (isNumeric(field.kind))
            readNumber(field, record, field.decimals, Rounding::Refused);
        else
            readMoment(field, record);
    }
}

// Numbers and dates are decoded even between fields that are alike, so a damaged value throws
// instead of being copied; the bytes are then kept exactly. For G the block number is copied, not
// the object, so it holds only against the same object file.
void copyValue(const Field& from, const char* source, const Field& to, char* target)
{
    const bool alike = from.kind == to.kind && from.width == to.width && from.decimals == to.decimals;
    if (!compatible(from.kind, to.kind))
        throw BadValue{&from, "type inattendu"};
    if (isNumeric(from.kind)) {
        const qint64 units = readNumber(from, source, to.decimals, Rounding::Refused);
        if (!alike)
            return writeNumber(to, target, units, to.decimals);
    } else if (isDated(from.kind)) {
        const Moment moment = readMoment(from, source);
        if (!alike && to.kind == 'D' && moment.time != Moment().time)
            throw BadValue{&from, "l'heure ne peut pas être conservée"};
        if (!alike)
            return writeMoment(to, target, moment);
    } else if (from.width > to.width && !isBlank(from.in(source).substr(std::size_t(to.width)))) {
        // Text may move to a narrower field as long as only blanks are cut off.
        throw BadValue{&from, "texte trop long"};
    }
    const auto common = std::size_t(std::min(from.width, to.width));
    std::memcpy(target + to.offset, source + from.offset, common);
    if (!alike)
        std::memset(target + to.offset + common, ' ', std::size_t(to.width) - common);
}

} // namespace dbf
