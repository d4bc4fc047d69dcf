/*
 * Passes file operations on to the real disk, counts them, and throws at a chosen one. Beside the
 * real files it records what has been written and what has been flushed, for contents and for
 * names separately. When it is destroyed after a fault that dies, it rewrites the folder to what
 * that fault lets survive.
 */
#include "support/failing_disk.h"

#include "support/shop.h"

namespace korvale {

FailingDisk::FailingDisk(dbf::Path root, int failingCall, Fault fault)
    : root_(std::move(root)), failingCall_(failingCall), fault_(fault)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
        if (entry.is_regular_file()) {
            const std::string bytes = contentOf(entry);
            names_[entry] = std::make_shared<Content>(Content{bytes, bytes});
        }
    }
    // Files already there count as flushed. Both maps share the same `Content`, so later writes
    // show under either name.
    flushedNames_ = names_;
    dbf::useDisk(this);
}

FailingDisk::~FailingDisk()
{
    // Done first, so that the repair below is not counted as calls.
    dbf::useDisk(nullptr);
    if (!dies() || fault_ == Fault::KeepAll)
        return;
    // LoseContents keeps the latest names with flushed bytes, LoseNames the flushed names with all
    // bytes written. Any other fault that gets here keeps only what was flushed of both.
    const Names& kept = fault_ == Fault::LoseContents ? names_ : flushedNames_;
    for (const auto& [path, content] : names_)
        if (!kept.contains(path))
            std::filesystem::remove(path);
    for (const auto& [path, content] : kept) {
        const std::string& bytes = fault_ == Fault::LoseNames ? content->written : content->flushed;
        if (const auto now = names_.find(path); now != names_.end() && now->second->written == bytes)
            continue;
        std::filesystem::create_directories(path.parent_path());
        setContent(path, bytes);
    }
}

void FailingDisk::count(const dbf::Path& path)
{
    // The first call is number 0.
    if (fails(calls_++))
        throw dbf::Error(path, "panne simulée");
}

std::intptr_t FailingDisk::open(const dbf::Path& path, Mode mode)
{
    count(path);
    const std::intptr_t handle = Disk::open(path, mode);
    if (mode == Mode::Read)
        return handle;
    std::shared_ptr<Content>& content = names_[path];
    if (!content)
        content = std::make_shared<Content>();
    // The flushed bytes stay, so the former content can come back until the next flush.
    if (mode == Mode::Create)
        content->written.clear();
    // Tied to the content and not to the path, so a handle still finds it after a rename. Handles
    // opened for reading are not listed.
    opened_[handle] = content;
    return handle;
}

std::int64_t FailingDisk::size(const dbf::File& file)
{
    count(file.path());
    return Disk::size(file);
}

void FailingDisk::read(const dbf::File& file, std::int64_t offset, char* bytes, std::size_t size)
{
    count(file.path());
    Disk::read(file, offset, bytes, size);
}

void FailingDisk::write(const dbf::File& file, std::int64_t offset, std::string_view bytes)
{
    // The write that fails gets half way.
    if (fails(calls_))
        bytes = bytes.substr(0, bytes.size() / 2);
    // Once a dying disk has passed its failing call, nothing more is written. The failing write
    // itself leaves half, 5 bytes of 10, before `count` throws.
    if (calls_ <= failingCall_ || !dies()) {
        Disk::write(file, offset, bytes);
        std::string& written = opened_.at(file.handle())->written;
        // A write past the end fills the gap with zero bytes: 2 bytes at offset 6 of a 4-byte file
        // make it 8 long.
        written.resize(std::max(written.size(), std::size_t(offset) + bytes.size()));
        written.replace(std::size_t(offset), bytes.size(), bytes);
    }
    count(file.path());
}

void FailingDisk::resize(const dbf::File& file, std::int64_t size)
{
    count(file.path());
    Disk::resize(file, size);
    opened_.at(file.handle())->written.resize(std::size_t(size));
}

// Makes the bytes last, not the name: a new file also needs `flushFolder`.
void FailingDisk::flush(const dbf::File& file)
{
    count(file.path());
    Content& content = *opened_.at(file.handle());
    content.flushed = content.written;
}

bool FailingDisk::lock(const dbf::File& file, bool wait)
{
    count(file.path());
    return Disk::lock(file, wait);
}

// `flushedNames_` keeps the old name, and any file replaced at `to`, until the folder is flushed.
void FailingDisk::rename(const dbf::Path& from, const dbf::Path& to)
{
    count(to);
    Disk::rename(from, to);
    names_[to] = names_.at(from);
    names_.erase(from);
}

void FailingDisk::remove(const dbf::Path& path)
{
    count(path);
    Disk::remove(path);
    names_.erase(path);
}

void FailingDisk::flushFolder(const dbf::Path& folder)
{
    count(folder);
    const auto inFolder = [&](const auto& entry) { return entry.first.parent_path() == folder; };
    // Erasing first lets removed and renamed files go. Files in subfolders are not touched.
    std::erase_if(flushedNames_, inFolder);
    std::ranges::copy_if(names_, std::inserter(flushedNames_, flushedNames_.end()), inFolder);
}

// Folders are not recorded, so one that was made stays after the fault.
void FailingDisk::makeFolder(const dbf::Path& folder)
{
    count(folder);
    Disk::makeFolder(folder);
}

// Questions count as calls too, and so shift the number of each later call.
bool FailingDisk::exists(const dbf::Path& path)
{
    count(path);
    return Disk::exists(path);
}

bool FailingDisk::isFolder(const dbf::Path& path)
{
    count(path);
    return Disk::isFolder(path);
}

std::vector<dbf::Path> FailingDisk::list(const dbf::Path& folder)
{
    count(folder);
    return Disk::list(folder);
}

dbf::Disk::Room FailingDisk::room(const dbf::Path& folder)
{
    count(folder);
    return Disk::room(folder);
}

} // namespace korvale
