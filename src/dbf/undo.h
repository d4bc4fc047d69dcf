#pragma once

#include "dbf/disk.h"

namespace dbf {

/// What a commit is about to destroy, and how to put it back. Rolling back twice does the same as once.
class Undo {
public:
    /// Bytes that are about to be overwritten.
    void keepBytes(const File& file, std::int64_t offset, std::size_t size);
    /// A file that is about to grow.
    void keepLength(const File& file);
    /// A file that is about to be moved to `asideOf(path)` to make room for a new one.
    void keepFile(const Path& path);
    static Path asideOf(const Path& path);

    /// The content of the journal file. It ends with a checksum, so a journal cut short reads as empty.
    std::string serialized() const;
    static Undo parse(std::string_view journal);
    /// The most that the journal of one commit can hold in this folder as it stands: once each byte of its tables,
    /// and the bookkeeping of an entry for each of their records and a few more for each file. A commit only
    /// makes files larger, and a rollback only brings them back to what they were before it.
    static std::int64_t largest(const Path& folder);

    /// Puts everything back and flushes it.
    void rollBack(const Path& folder) const;

private:
    enum class Kind : std::uint64_t { Bytes, Length, File };
    struct Entry {
        Kind kind;
        std::string name;
        std::int64_t offset = 0;
        std::string bytes;
    };
    std::vector<Entry> entries_;
};

} // namespace dbf
