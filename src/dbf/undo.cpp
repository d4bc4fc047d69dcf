/*
 * Records what a commit will destroy, turns it into journal bytes and back, and restores a folder
 * from it. The keep methods must run before the change they cover, since they read the file as it
 * stands. An entry is written as kind, name, offset and bytes, and parse takes them in that same
 * order.
 */
#include "dbf/undo.h"

#include <map>

namespace dbf {
namespace {

constexpr std::size_t numberSize = 8;

// A change here makes parse read journals already on disk as empty.
std::uint64_t checksum(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    return hash;
}

// Lowest byte first whatever the machine: 258 is written as 2, 1 and six zeros, and takeNumber
// reverses it.
void put(std::string& out, std::uint64_t number)
{
    for (std::size_t i = 0; i < numberSize; ++i)
        out += char(number >> (8 * i));
}

void put(std::string& out, const std::string& bytes)
{
    put(out, bytes.size());
    out += bytes;
}

// Gives what is left when `size` is too large, so a wrong length cannot read past the end.
std::string_view take(std::string_view& in, std::uint64_t size)
{
    const std::string_view taken = in.substr(0, std::size_t(size));
    in.remove_prefix(taken.size());
    return taken;
}

std::uint64_t takeNumber(std::string_view& in)
{
    std::uint64_t number = 0;
    int shift = -8;
    for (const char byte : take(in, numberSize))
        number |= std::uint64_t(static_cast<unsigned char>(byte)) << (shift += 8);
    return number;
}

std::string takeBytes(std::string_view& in)
{
    const std::uint64_t size = takeNumber(in);
    return std::string(take(in, size));
}

} // namespace

void Undo::keepBytes(const File& file, std::int64_t offset, std::size_t size)
{
    entries_.push_back({Kind::Bytes, utf8(file.path().filename()), offset, file.read(offset, size)});
}

void Undo::keepLength(const File& file)
{
    entries_.push_back({Kind::Length, utf8(file.path().filename()), file.size(), {}});
}

void Undo::keepFile(const Path& path)
{
    entries_.push_back({Kind::File, utf8(path.filename()), 0, {}});
}

Path Undo::asideOf(const Path& path)
{
    // Not ".old", which is what people call the copies that they make by hand.
    return Path(path) += ".undo";
}

std::string Undo::serialized() const
{
    std::string out;
    for (const Entry& entry : entries_) {
        put(out, std::uint64_t(entry.kind));
        put(out, entry.name);
        put(out, std::uint64_t(entry.offset));
        put(out, entry.bytes);
    }
    put(out, checksum(out));
    return out;
}

std::int64_t Undo::largest(const Path& folder)
{
    // An entry holds its kind, its offset and two lengths, then its file's name. Files that a commit makes anew are
    // not there yet: room is left for a few hundred, under the longest name a file can have.
    const auto entrySize = [](std::size_t name) { return std::int64_t(4 * numberSize + name); };
    // With no files this comes to 8 + 256 * (32 + 255) = 73480 bytes.
    std::int64_t largest = std::int64_t(numberSize) + 256 * entrySize(255);
    for (const Path& entry : disk().list(folder)) {
        if (disk().isFolder(entry))
            continue;
        std::int64_t entries = 1;
        // Only a table is changed in place, record by record.
        if (lowerCase(utf8(entry.extension())) == ".dbf") {
            const File table(entry, Disk::Mode::Read);
            const std::int64_t size = table.size();
            std::int64_t recordLength = 1;
            if (size >= 12) {
                const std::string start = table.read(0, 12);
                // Low byte first: 0x20 then 0x01 make 288. A length of 0 becomes 1, since it
                // divides the size below.
                recordLength = std::max(1, std::uint8_t(start[10]) | std::uint8_t(start[11]) << 8);
            }
            largest += size;
            // A table of 10000 bytes with records of 100 counts 103 entries, besides its bytes.
            entries += size / recordLength + 3;
        }
        largest += entries * entrySize(utf8(entry.filename()).size());
    }
    return largest;
}

Undo Undo::parse(std::string_view journal)
{
    Undo undo;
    if (journal.size() < numberSize)
        return undo;
    // Taking the body moves `journal` on to its last eight bytes, the checksum.
    std::string_view in = take(journal, journal.size() - numberSize);
    if (takeNumber(journal) != checksum(in))
        return undo;
    // Braces evaluate their items from left to right, which the four reads depend on.
    while (!in.empty())
        undo.entries_.push_back({Kind(takeNumber(in)), takeBytes(in), std::int64_t(takeNumber(in)), takeBytes(in)});
    return undo;
}

void Undo::rollBack(const Path& folder) const
{
    // Each changed file is opened once and flushed after its last entry.
    std::map<Path, File> touched;
    for (const Entry& entry : entries_) {
        // Only the file name is used, so an entry cannot lead out of `folder`.
        const Path path = folder / Path(entry.name).filename();
        if (entry.kind == Kind::File) {
            // No file aside means that it was never moved or is already back, so a repeated
            // rollback leaves `path` alone.
            if (disk().exists(asideOf(path)))
                disk().rename(asideOf(path), path);
            continue;
        }
        File& file = touched.try_emplace(path, path, Disk::Mode::Update).first->second;
        if (entry.kind == Kind::Length)
            file.resize(entry.offset);
        else
            file.write(entry.offset, entry.bytes);
    }
    for (auto& [path, file] : touched)
        file.flush();
    disk().flushFolder(folder);
}

} // namespace dbf
