// The folder that holds a drive's one backup, and how a new backup takes the place of the old.
//
// A new backup is written beside the old one, as `name.dbf.nouveau`. An empty marker file says which files count:
//
//   marker                     the backup is                       what a backup does next
//   none                       the .dbf files                      writes and flushes all the new files
//   sauvegarde.ecrite          the new files alone                 removes every .dbf file
//   sauvegarde.en-cours        the new files and the .dbf files    gives the new files their names
//
// Invariants:
// - The files that count are always those of one whole backup.
// - The marker appears, changes its name and goes in single steps, and the folder is flushed on both sides of each.
// - A backup first finishes one that was interrupted, so the new files never come from two backups.
// - Reading a backup writes nothing, so a write-protected drive can be restored from.
// - A failure names the table, never the file that stands in for it while a backup is written.
#pragma once

#include "dbf/table.h"

namespace korvale::backup {

using Tables = std::vector<dbf::TableBase*>;

/// A drive that cannot take a new backup beside the old one. In bytes.
struct Shortage {
    std::int64_t needed = 0;
    std::int64_t free = 0;
    bool oldInTheWay = false; ///< there would be room without the old backup
};

class BackupFolder {
public:
    explicit BackupFolder(dbf::Path path) : path_(std::move(path)) {}

    const dbf::Path& path() const { return path_; }

    /// Replaces the backup by a copy of these tables. Files of other kinds, and subfolders, stay. When the drive has
    /// not the room for the copy beside the old backup, it copies nothing and tells what is missing.
    std::optional<Shortage> store(const Tables& tables) const;
    /// The file that holds the copy of a table, if the backup has one.
    std::optional<dbf::Path> copyOf(const dbf::TableBase& table) const;

    /// Does the work; a failure that names a new file names its table instead.
    static void namingTables(const std::function<void()>& work);

private:
    std::optional<Shortage> shortageFor(const Tables& tables) const;
    void writeNewFiles(const Tables& tables) const;
    void finish() const;
    std::vector<dbf::Path> filesEndingIn(std::string_view ending) const;

    dbf::Path path_;
};

} // namespace korvale::backup
