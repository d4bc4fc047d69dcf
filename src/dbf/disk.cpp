/*
 * Does the file-system work of Disk through std::filesystem error codes and turns failures into
 * Error, whose French sentence nameOf builds. Calls go through disk(), which hands out either the
 * real Disk or the one given to useDisk, so a replacement also sees those made by File, findEntry
 * and copyFile. utf8 and lowerCase give names the one form in which they are compared.
 */
#include "dbf/disk.h"

#include <algorithm>
#include <cctype>

namespace dbf {
namespace {

Disk* standIn = nullptr;

std::filesystem::file_status statusOf(const Path& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A missing file also sets the error code, but its status is known (not_found), so exists()
    // and isFolder() answer false for it; only a status that cannot be had throws.
    if (!std::filesystem::status_known(status))
        throw Error(path, "accès impossible");
    return status;
}

/// The table that a file of a commit stands for: `uti.dbf` for `uti.dbf.new1` beside it, or `uti.dbf.undo`.
Path shownName(const Path& file)
{
    const std::string name = utf8(file.filename());
    const std::string lower = lowerCase(name);
    for (const std::string_view kind : {".dbf.", ".fpt."}) {
        const auto at = lower.rfind(kind);
        if (at == std::string::npos)
            continue;
        const std::string_view rest = std::string_view(lower).substr(at + kind.size());
        const bool serial = rest.size() > 3 && rest.starts_with("new") &&
                            std::ranges::all_of(rest.substr(3), [](char c) { return c >= '0' && c <= '9'; });
        // For UTI.DBF.new12 the kind is found at 3 and the rest is new12; the first 3 + 5 - 1 = 7
        // bytes of name give UTI.DBF, in its own letter case, since lowerCase never changes a
        // length.
        if (serial || rest == "undo")
            return file.parent_path() / std::u8string(name.begin(), name.begin() + long(at + kind.size() - 1));
    }
    return file;
}

std::string capitalised(std::string text)
{
    if (!text.empty())
        text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string inFolder(const Path& file)
{
    return file.has_parent_path() ? " du dossier " + utf8(file.parent_path()) : "";
}

} // namespace

std::string nameOf(const Path& file)
{
    const Path shown = shownName(file);
    const std::string name = lowerCase(utf8(shown.filename()));
    if (name == "commit.journal")
        return "le journal des enregistrements" + inFolder(shown);
    if (name == "commit.lock" || name == "folder.lock")
        return "le verrou" + inFolder(shown);
    if (name.ends_with(".dbf"))
        return "la table " + utf8(shown.stem()) + inFolder(shown);
    if (name.ends_with(".fpt"))
        return "les objets de la table " + utf8(shown.stem()) + inFolder(shown);
    return "le fichier " + utf8(shown);
}

Error::Error(const Path& file, const std::string& problem, Of of)
    : std::runtime_error(capitalised(of == Of::Folder ? "le dossier " + utf8(file) : nameOf(file)) + " : " + problem +
                         "."),
      file_(file), problem_(problem)
{}

Disk& disk()
{
    static Disk real;
    return standIn ? *standIn : real;
}

// The pointer is not owned: other must outlive its use here. A File closes through whichever disk
// is current when it dies, so change disks only while none is open.
void useDisk(Disk* other)
{
    standIn = other;
}

void Disk::remove(const Path& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error)
        throw Error(path, "suppression impossible");
}

void Disk::makeFolder(const Path& folder)
{
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    if (error)
        throw Error(folder, "création impossible", Error::Of::Folder);
}

bool Disk::exists(const Path& path)
{
    return std::filesystem::exists(statusOf(path));
}

bool Disk::isFolder(const Path& path)
{
    return std::filesystem::is_directory(statusOf(path));
}

std::vector<Path> Disk::list(const Path& folder)
{
    std::vector<Path> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        entries.push_back(entry->path());
    // A failed step also ends the loop, so this check keeps a partial list from passing for a
    // whole one.
    if (error)
        throw Error(folder, "lecture impossible", Error::Of::Folder);
    // The file system promises no order; sorting makes the choice of findEntry repeatable when two
    // names differ only in case.
    std::ranges::sort(entries);
    return entries;
}

std::string File::read(std::int64_t offset, std::size_t size) const
{
    std::string bytes(size, '\0');
    read(offset, bytes.data(), size);
    return bytes;
}

std::optional<Path> findEntry(const Path& folder, std::string_view name)
{
    if (Path exact = folder / name; disk().exists(exact))
        return exact;
    // Listing a missing folder would throw; here it just means that nothing was found.
    if (!disk().exists(folder))
        return {};
    const std::string wanted = lowerCase(std::string(name));
    for (const Path& entry : disk().list(folder))
        if (lowerCase(utf8(entry.filename())) == wanted)
            return entry;
    return {};
}

void copyFile(const Path& from, const Path& to)
{
    constexpr std::int64_t block = 1 << 20;
    const File source(from, Disk::Mode::Read);
    File copy(to, Disk::Mode::Create);
    const std::int64_t size = source.size();
    std::string bytes;
    // A file of 2.5 MiB goes as blocks of 1, 1 and 0.5 MiB; an empty one skips the loop and still
    // leaves an empty copy, made by Mode::Create.
    for (std::int64_t done = 0; done < size; done += block) {
        bytes.resize(std::size_t(std::min(block, size - done)));
        source.read(done, bytes.data(), bytes.size());
        copy.write(done, bytes);
    }
    copy.flush();
}

std::string utf8(const Path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string lowerCase(std::string ascii)
{
    for (char& c : ascii)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return ascii;
}

} // namespace dbf
