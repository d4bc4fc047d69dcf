/*
 * Replaces a backup in stages, so that an interruption leaves a whole set to read. New copies are
 * written beside the old ones under their own ending. The first marker says that they are
 * complete, the second that the old ones are gone and renaming has begun. store calls finish
 * before writing, to complete an interrupted replacement, and again after it; copyOf picks the
 * right file from the markers without changing the folder.
 */
#include "backup/backup_folder.h"

namespace korvale::backup {
namespace {

using dbf::disk;
using dbf::Path;

constexpr auto tableEnding = ".dbf";
constexpr auto newEnding = ".dbf.nouveau";
constexpr auto writtenMarker = "sauvegarde.ecrite";
constexpr auto namingMarker = "sauvegarde.en-cours";

} // namespace

std::optional<Shortage> BackupFolder::store(const Tables& tables) const
{
    std::optional<Shortage> shortage;
    namingTables([&] {
        // Must come before writeNewFiles, which deletes files with the new ending: after an
        // interruption these may be the only whole set.
        finish();
        if ((shortage = shortageFor(tables)))
            return;
        writeNewFiles(tables);
        // writeNewFiles has flushed the copies by now. From this marker on, the new set is the
        // backup.
        dbf::File(path_ / writtenMarker, dbf::Disk::Mode::Create).flush();
        finish();
        // The folder may itself be new, and its entry is kept in its parent.
        disk().flushFolder(path_.parent_path());
    });
    return shortage;
}

void BackupFolder::namingTables(const std::function<void()>& work)
{
    try {
        work();
    } catch (const dbf::Error& error) {
        const Path& file = error.file();
        if (!dbf::lowerCase(dbf::utf8(file.filename())).ends_with(newEnding))
            throw;
        // stem drops the last extension alone, so atf.dbf.nouveau is reported as atf.dbf.
        throw dbf::Error(file.parent_path() / file.stem(), error.problem());
    }
}

/// The old backup goes only once the new one is whole, so both must fit at once. New files left by an interrupted
/// backup are about to go, and count as free.
std::optional<Shortage> BackupFolder::shortageFor(const Tables& tables) const
{
    const dbf::Disk::Room room = disk().room(path_);
    // A file takes a whole number of the drive's allocation units, which removable drives make large.
    const auto footprintOf = [&](const Path& file) {
        // With units of 32,768 bytes, a file of 40,000 takes two of them, 65,536 bytes.
        return (dbf::File(file, dbf::Disk::Mode::Read).size() + room.unit - 1) / room.unit * room.unit;
    };
    std::int64_t needed = 0;
    for (const dbf::TableBase* table : tables)
        needed += footprintOf(table->path());
    std::int64_t free = room.free;
    for (const Path& file : filesEndingIn(newEnding))
        free += footprintOf(file);
    if (free >= needed)
        return {};
    std::int64_t old = 0;
    for (const Path& file : filesEndingIn(tableEnding))
        old += footprintOf(file);
    // The last value tells whether the old backup's room would be enough: with 80 needed and 50
    // free, an old backup of 40 makes it true and one of 20 false.
    return Shortage{needed, free, free + old >= needed};
}

std::optional<Path> BackupFolder::copyOf(const dbf::TableBase& table) const
{
    // Under the first marker only a new file counts, as the old ones may be partly gone. Under the
    // second, a table without a new file has already been renamed, so its plain name is right.
    // With no marker, new files are unfinished leftovers and are passed over.
    const bool written = disk().exists(path_ / writtenMarker);
    if (written || disk().exists(path_ / namingMarker))
        if (const auto fresh = dbf::findEntry(path_, table.name() + newEnding); fresh || written)
            return fresh;
    return dbf::findEntry(path_, table.name() + tableEnding);
}

void BackupFolder::writeNewFiles(const Tables& tables) const
{
    const auto removeNewFiles = [&] {
        for (const Path& file : filesEndingIn(newEnding))
            disk().remove(file);
    };
    // Frees the room that shortageFor has already counted as free.
    removeNewFiles();
    try {
        for (const dbf::TableBase* table : tables)
            table->copyTo(path_ / (table->name() + newEnding));
        disk().flushFolder(path_);
    } catch (const dbf::Error&) {
        // A full drive gets its room back; if that fails too, the first failure is still the one to tell.
        dbf::attempt(removeNewFiles);
        throw;
    }
}

void BackupFolder::finish() const
{
    // The marker must have reached the drive before the first old table is removed.
    disk().flushFolder(path_);
    if (disk().exists(path_ / writtenMarker)) {
        for (const Path& file : filesEndingIn(tableEnding))
            disk().remove(file);
        // The removals must be on the drive before the marker changes: under the second marker, an
        // old table that came back could pass for a renamed new one.
        disk().flushFolder(path_);
        disk().rename(path_ / writtenMarker, path_ / namingMarker);
        disk().flushFolder(path_);
    }
    if (disk().exists(path_ / namingMarker)) {
        for (const Path& file : filesEndingIn(newEnding))
            disk().rename(file, path_ / file.stem());
        // The new names must be on the drive before the marker goes, since without it copyOf
        // ignores files with the new ending.
        disk().flushFolder(path_);
        disk().remove(path_ / namingMarker);
        disk().flushFolder(path_);
    }
}

std::vector<Path> BackupFolder::filesEndingIn(std::string_view ending) const
{
    std::vector<Path> files = disk().list(path_);
    std::erase_if(files, [&](const Path& entry) {
        return !dbf::lowerCase(dbf::utf8(entry.filename())).ends_with(ending) || disk().isFolder(entry);
    });
    return files;
}

} // namespace korvale::backup
