#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dbf {

using Path = std::filesystem::path;

/// Any failure of the disk or of a file. `what()` is a French sentence, in UTF-8, that names the file as the user
/// knows it: the table and its folder (also for a file that a commit writes beside it), the journal or the lock of
/// the folder, or else the file's own path.
class Error : public std::runtime_error {
public:
    enum class Of { File, Folder };

    Error(const Path& file, const std::string& problem, Of of = Of::File);

    const Path& file() const { return file_; }
    const std::string& problem() const { return problem_; }

private:
    Path file_;
    std::string problem_;
};

/// A failure of a rule over the values of a table, which learns the table it arose in as it passes the reading.
class InTable {
public:
    virtual ~InTable() = default;

    /// The table being read when the failure arose, if it arose in one; the innermost reading names it.
    const std::optional<Path>& table() const { return table_; }
    void arose(const Path& table)
    {
        if (table_)
            return;
        table_ = table;
        named();
    }

protected:
    /// Called once the table is known.
    virtual void named() {}

private:
    std::optional<Path> table_;
};

/// For a step whose failure harms nothing, or must not hide what happened before.
template <class Action> void attempt(Action action) noexcept
{
    try {
        action();
    } catch (const Error&) {
    }
}

class File;

/// Every file call of the system. Tests put a subclass in its place to make the calls fail.
class Disk {
public:
    enum class Mode {
        Read,
        Update, ///< read and write a file that exists
        Keep,   ///< the same, making the file if there is none
        Create, ///< the same, emptying the file if there is one
    };

    virtual ~Disk() = default;

    virtual std::intptr_t open(const Path& path, Mode mode);
    virtual void close(const File& file) noexcept;
    virtual std::int64_t size(const File& file);
    /// Reads exactly `size` bytes.
    virtual void read(const File& file, std::int64_t offset, char* bytes, std::size_t size);
    virtual void write(const File& file, std::int64_t offset, std::string_view bytes);
    virtual void resize(const File& file, std::int64_t size);
    virtual void flush(const File& file);
    /// Locks the file until it is closed. Without `wait`, answers false when someone else has it.
    virtual bool lock(const File& file, bool wait);

    /// Takes the place of `to`, if there is one, in a single step.
    virtual void rename(const Path& from, const Path& to);
    /// Does nothing when there is no such file.
    virtual void remove(const Path& path);
    /// Makes lasting the creations, renamings and removals done in a folder.
    virtual void flushFolder(const Path& folder);
    /// The parent must exist.
    virtual void makeFolder(const Path& folder);
    virtual bool exists(const Path& path);
    virtual bool isFolder(const Path& path);
    virtual std::vector<Path> list(const Path& folder);
    /// What the drive where the folder lies has left, in bytes.
    struct Room {
        std::int64_t free = 0;
        std::int64_t unit = 1; ///< each file takes a whole number of these
    };
    virtual Room room(const Path& folder);
};

Disk& disk();
/// Sends every file call to `other`; null brings the real disk back.
void useDisk(Disk* other);

/// An open file.
class File {
public:
    File(Path path, Disk::Mode mode) : path_(std::move(path)), handle_(disk().open(path_, mode)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { disk().close(*this); }

    const Path& path() const { return path_; }
    std::intptr_t handle() const { return handle_; }

    std::int64_t size() const { return disk().size(*this); }
    void read(std::int64_t offset, char* bytes, std::size_t size) const { disk().read(*this, offset, bytes, size); }
    std::string read(std::int64_t offset, std::size_t size) const;
    std::string readAll() const { return read(0, std::size_t(size())); }
    void write(std::int64_t offset, std::string_view bytes) { disk().write(*this, offset, bytes); }
    void resize(std::int64_t size) { disk().resize(*this, size); }
    void flush() { disk().flush(*this); }
    bool lock(bool wait) { return disk().lock(*this, wait); }

private:
    Path path_;
    std::intptr_t handle_;
};

/// The file or folder called `name` in `folder`, whatever its letter case.
std::optional<Path> findEntry(const Path& folder, std::string_view name);

/// Copies a file and flushes the copy.
void copyFile(const Path& from, const Path& to);

/// The root of a drive: the drive itself on Windows, `drives/D` under the working folder elsewhere.
Path driveRoot(const Path& workingFolder, char letter);

std::string utf8(const Path& path);
std::string lowerCase(std::string ascii);

/// What a file is to the user, to be put in a sentence: "la table san du dossier /x", "les objets de la table
/// chartobj du dossier /x", "le journal des enregistrements du dossier /x", "le verrou du dossier /x", or else "le
/// fichier /x/logo.jpg".
std::string nameOf(const Path& file);

} // namespace dbf
