/*
 * Runs each table operation either on the file on disk or on the version pending in the folder's
 * `changes_`, which reads and changes look up first, so that a commit sees its own writes. A write
 * to a lasting or shared table outside a commit wraps itself in one and starts again inside it.
 * Changes work on an open `TableFile`, while rewrites fill a fresh file beside the live one.
 * Within a commit both are left in `changes_` for the folder; a work table outside one is stored
 * or renamed at once.
 */
#include "dbf/table.h"

#include <QScopeGuard>

namespace dbf {
namespace {

void addAll(const TableFile& source, TableWriter& out)
{
    source.scan([&](const char* bytes, RecordNumber) {
        out.add(source.layout(), bytes);
        return true;
    });
}

} // namespace

TableBase::TableBase(Folder& folder, std::string name, std::vector<Column> columns, Keeping keeping)
    : folder_(folder), name_(std::move(name)), columns_(std::move(columns)), keeping_(keeping)
{
    // The folder keeps this address, so the table must stay where it was built.
    folder.tables_.push_back(this);
}

Path TableBase::path() const
{
    const std::string file = name_ + ".dbf";
    return findEntry(folder_.path(), file).value_or(folder_.path() / file);
}

void TableBase::create()
{
    const Header header = Header::of(columns_);
    write(path(), header, [](TableWriter&) {});
    File(path(), Disk::Mode::Update).flush();
    if (header.hasObjects())
        File(objectFileOf(path()), Disk::Mode::Update).flush();
}

void TableBase::check()
{
    try {
        // Opening the file is the whole test; the reader has nothing to do.
        read([](const TableFile&) {});
    } catch (const Error&) {
        if (!isWork())
            throw;
        clear();
    }
}

void TableBase::clear()
{
    rewrite([](TableWriter&) {});
}

void TableBase::copyTo(const Path& file) const
{
    // Check and copy share one `read`, so a shared table stays locked from the first record
    // checked to the end of the copy.
    read([&](const TableFile& table) {
        RecordChecker checker(table.layout().header());
        table.scan([&](const char* bytes, RecordNumber) {
            checker.check(bytes);
            return true;
        });
        copyFile(table.path(), file);
    });
}

void TableBase::appendFrom(const Path& file)
{
    // Opened before the rewrite begins, so a source that cannot be opened leaves the table
    // untouched.
    const TableFile source(file, columns_, Disk::Mode::Read);
    rewrite([&](TableWriter& out) {
        read([&](const TableFile& own) { addAll(own, out); });
        addAll(source, out);
    });
}

void TableBase::read(const std::function<void(const TableFile&)>& reader) const
{
    try {
        // The temporary `shared_ptr` keeps the file alive until the reader returns, even if the
        // reader rewrites this table and so replaces the entry.
        if (const auto change = folder_.changes_.find(name_); change != folder_.changes_.end())
            return reader(*std::shared_ptr(change->second.file));
        folder_.settle();
        std::optional<Folder::WriteLock> lock;
        if (keeping_ == Keeping::Shared)
            lock.emplace(folder_, "la lecture de la table " + name_);
        reader(TableFile(path(), columns_, Disk::Mode::Read));
    } catch (InTable& failure) {
        failure.arose(folder_.path() / (name_ + ".dbf"));
        throw;
    }
}

void TableBase::change(const std::function<void(TableFile&)>& changer)
{
    try {
        changeNow(changer);
    } catch (InTable& failure) {
        failure.arose(folder_.path() / (name_ + ".dbf"));
        throw;
    }
}

void TableBase::changeNow(const std::function<void(TableFile&)>& changer)
{
    if (!folder_.committing_ && !isWork())
        return folder_.commit([&] { change(changer); });
    // Nested changes meet here: `updateOrAppend` calls `updateFirst`, then `append`, and all work
    // on the same open file.
    if (const auto change = folder_.changes_.find(name_); change != folder_.changes_.end())
        return changer(*std::shared_ptr(change->second.file));

    folder_.settle();
    // A rollback must find the file, and a work table is put in place without a flush.
    if (folder_.committing_ && isWork())
        disk().flushFolder(folder_.path());
    const auto file = std::make_shared<TableFile>(path(), columns_, Disk::Mode::Update);
    // Registered before `changer` runs, so that reads and changes made inside it find this file.
    folder_.changes_[name_].file = file;
    if (folder_.committing_)
        return changer(*file);
    // Only a work table outside a commit gets here. The entry goes even when `changer` throws, and
    // then nothing is stored.
    const auto forget = qScopeGuard([&] { folder_.changes_.erase(name_); });
    changer(*file);
    file->store();
}

void TableBase::rewrite(const std::function<void(TableWriter&)>& filler)
{
    if (!folder_.committing_ && !isWork())
        return folder_.commit([&] { rewrite(filler); });

    folder_.settle();
    const Path live = path();
    // Gives each rewrite in this process its own name, such as `x.dbf.new1`, then `x.dbf.new2`.
    static unsigned serial = 0;
    const Path fresh = Path(live) += ".new" + std::to_string(++serial);
    if (!folder_.committing_) {
        const auto tidy = qScopeGuard([&] {
            std::error_code ignored;
            std::filesystem::remove(fresh, ignored);
        });
        write(fresh, Header::of(columns_), filler);
        // Renaming over a file makes some file systems write the new one out at once, which a work table can spare.
        disk().remove(live);
        return disk().rename(fresh, live);
    }

    // A lasting table keeps its own widths, and any field that we do not declare. Its objects are not read, so that
    // an object file that cannot be read is replaced all the same.
    Header header = Header::of(columns_);
    if (!isWork())
        header = Header::read(File(path(), Disk::Mode::Read));
    // Listed before the files are written, so the folder knows their names even if `filler`
    // throws.
    folder_.staged_.push_back(fresh);
    if (header.hasObjects())
        folder_.staged_.push_back(objectFileOf(fresh));
    write(fresh, std::move(header), filler);
    auto file = std::make_shared<TableFile>(fresh, columns_, Disk::Mode::Update);
    // Replaces any earlier pending version; `live` records the name that the fresh file is meant
    // to take.
    folder_.changes_[name_] = {std::move(file), live};
}

void TableBase::write(const Path& file, Header header, const std::function<void(TableWriter&)>& filler) const
{
    TableWriter out(file, path(), std::move(header), columns_);
    filler(out);
    out.finish();
}

} // namespace dbf
