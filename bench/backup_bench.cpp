/*
 * Times a full backup to drive D and a restore from it against a flushed copy of the same tables,
 * then bounds the memory of each. One untimed copy and one untimed backup come first, and the
 * restores come after the backups because they read what those left.
 */
#include "backup/backup.h"
#include "bench.h"

namespace korvale::bench {
namespace {

const Group backups(9, "backup", [](const Shops& shops) {
    Books& books = shops.big;
    const dbf::Path drive = dbf::driveRoot(books.path(), 'D');
    const dbf::Path plain = drive / "plain";
    create_directories(plain);
    const auto copy = [&] {
        for (const dbf::TableBase* table : backup::tablesOf(books, backup::Extent::Full))
            dbf::copyFile(table->path(), plain / table->name());
    };
    const auto save = [&] { backup::backUp(books, 'D', backup::Extent::Full); };
    const auto restore = [&] { backup::restore(books, 'D'); };

    // All three replace files of the same size, as every backup but the first does.
    copy();
    save();
    const double copied = seconds(copy, 5);
    // If the flushed copy takes 0.5 s, a backup may take up to 1 s and a restore up to 2 s.
    ratio("backup", seconds(save, 5), "a flushed copy", copied, 2);
    ratio("restore", seconds(restore, 5), "a flushed copy", copied, 4);
    memory("backup", save, 200);
    memory("restore", restore, 200);
    remove_all(drive.parent_path());
});

} // namespace
} // namespace korvale::bench
