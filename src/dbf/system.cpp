// The calls that differ from one operating system to another. Nothing here uses Qt.

#include "dbf/disk.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace dbf {
namespace {

// The order matters: `fail` uses the value as an index into its table of French endings, so a
// cause added here needs its text at the same place there.
enum class Cause { Missing, Denied, Full, Folder, Special, Other };

Cause lastCause();

[[noreturn]] void fail(const Path& path, const char* action, Cause cause, Error::Of of = Error::Of::File)
{
    // Indexed by `Cause`: `Full` is 2 and picks " (disque plein)", so a failed "écriture" reads
    // "écriture impossible (disque plein)". `Other`, the last, adds nothing.
    static const char* const causes[] = {" (introuvable)",
                                         " (accès refusé)",
                                         " (disque plein)",
                                         " (c'est un dossier)",
                                         " (ce n'est pas un fichier ordinaire)",
                                         ""};
    throw Error(path, std::string(action) + " impossible" + causes[int(cause)], of);
}

// The system's error code is read here, after the call that failed, so no other system call should
// come between that call and this check.
void require(bool done, const Path& path, const char* action, Error::Of of = Error::Of::File)
{
    if (!done)
        fail(path, action, lastCause(), of);
}

// A call that succeeds but moves no bytes would leave `done` unchanged and the loops of
// `Disk::read` and `Disk::write` turning forever, so it ends them with an error.
void requireProgress(std::int64_t bytes, const File& file)
{
    if (bytes == 0)
        throw Error(file.path(), "fin de fichier inattendue");
}

} // namespace

#ifdef _WIN32

namespace {

Cause lastCause()
{
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return Cause::Missing;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
        return Cause::Denied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return Cause::Full;
    case ERROR_DIRECTORY:
        return Cause::Folder;
    default:
        return Cause::Other;
    }
}

HANDLE native(const File& file)
{
    return reinterpret_cast<HANDLE>(file.handle());
}

// Cuts a 64-bit offset into the two halves that Windows takes: 0x100000010 gives `Offset` 0x10 and
// `OffsetHigh` 1. Each transfer thus names its own place and does not depend on the file pointer.
OVERLAPPED position(std::int64_t offset)
{
    OVERLAPPED at{};
    at.Offset = DWORD(offset);
    at.OffsetHigh = DWORD(offset >> 32);
    return at;
}

// Windows counts the bytes of one transfer in 32 bits, so a larger size must not simply be
// narrowed. A request is capped at 1 GiB, and the callers loop: 2.5 GiB goes in three rounds.
DWORD portion(std::size_t size)
{
    return DWORD(size < (1u << 30) ? size : (1u << 30));
}

} // namespace

// Sharing is granted for reading, writing and deletion, so other handles can stay open on the
// file, and it can be renamed or removed meanwhile. Exclusion between programs comes from `lock`,
// not from here.
std::intptr_t Disk::open(const Path& path, Mode mode)
{
    const DWORD access = mode == Mode::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const DWORD how = mode == Mode::Create ? CREATE_ALWAYS : mode == Mode::Keep ? OPEN_ALWAYS : OPEN_EXISTING;
    const HANDLE handle = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, how, FILE_ATTRIBUTE_NORMAL, nullptr);
    require(handle != INVALID_HANDLE_VALUE, path, "ouverture");
    // A device or a pipe would hold the program at its first read.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        // The opening itself succeeded, so there is no system error to look up: the handle is
        // given back and the cause is named outright.
        CloseHandle(handle);
        fail(path, "ouverture", Cause::Special);
    }
    return reinterpret_cast<std::intptr_t>(handle);
}

void Disk::close(const File& file) noexcept
{
    CloseHandle(native(file));
}

std::int64_t Disk::size(const File& file)
{
    LARGE_INTEGER size{};
    require(GetFileSizeEx(native(file), &size), file.path(), "lecture");
    return size.QuadPart;
}

void Disk::read(const File& file, std::int64_t offset, char* bytes, std::size_t size)
{
    // A read may bring less than was asked, so each round resumes at `done`, both in the file and
    // in the buffer. A size of 0 makes no call.
    for (std::size_t done = 0; done < size;) {
        OVERLAPPED at = position(offset + std::int64_t(done));
        DWORD got = 0;
        require(ReadFile(native(file), bytes + done, portion(size - done), &got, &at), file.path(), "lecture");
        requireProgress(got, file);
        done += got;
    }
}

void Disk::write(const File& file, std::int64_t offset, std::string_view bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        OVERLAPPED at = position(offset + std::int64_t(done));
        DWORD put = 0;
        require(WriteFile(native(file), bytes.data() + done, portion(bytes.size() - done), &put, &at), file.path(),
                "écriture");
        requireProgress(put, file);
        done += put;
    }
}

void Disk::resize(const File& file, std::int64_t size)
{
    // `SetEndOfFile` cuts or extends the file at its pointer, which must therefore be moved first.
    // The moved pointer disturbs nothing, since reads and writes give their own offsets.
    LARGE_INTEGER end{};
    end.QuadPart = size;
    require(SetFilePointerEx(native(file), end, nullptr, FILE_BEGIN) && SetEndOfFile(native(file)), file.path(),
            "écriture");
}

void Disk::flush(const File& file)
{
    require(FlushFileBuffers(native(file)), file.path(), "écriture");
}

// Locks one byte, at offset 0, which stands for the whole file by agreement between those who
// lock. False means that another holder has it and `wait` was not set; any other failure throws.
bool Disk::lock(const File& file, bool wait)
{
    OVERLAPPED at{};
    const bool locked =
        LockFileEx(native(file), LOCKFILE_EXCLUSIVE_LOCK | (wait ? 0 : LOCKFILE_FAIL_IMMEDIATELY), 0, 1, 0, &at);
    require(locked || GetLastError() == ERROR_LOCK_VIOLATION, file.path(), "verrouillage");
    return locked;
}

void Disk::rename(const Path& from, const Path& to)
{
    require(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH), to,
            "remplacement");
}

Disk::Room Disk::room(const Path& folder)
{
    ULARGE_INTEGER free{};
    // The first result counts what the calling user may still take, which a quota can make smaller
    // than the free space of the drive.
    require(GetDiskFreeSpaceExW(folder.c_str(), &free, nullptr, nullptr), folder, "mesure de la place libre",
            Error::Of::Folder);
    wchar_t root[MAX_PATH + 1] = {};
    DWORD sectorsPerCluster = 0;
    DWORD bytesPerSector = 0;
    DWORD freeClusters = 0;
    DWORD clusters = 0;
    // `GetDiskFreeSpaceW` wants the root of the volume, hence the step through
    // `GetVolumePathNameW`. With 8 sectors of 512 bytes the unit is 4096; it is held to at least
    // 1.
    require(GetVolumePathNameW(folder.c_str(), root, MAX_PATH + 1) &&
                GetDiskFreeSpaceW(root, &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters),
            folder, "mesure de la place libre", Error::Of::Folder);
    return {std::int64_t(free.QuadPart), std::max<std::int64_t>(1, std::int64_t(sectorsPerCluster) * bytesPerSector)};
}

// Renamings are written through, and flushing a file also flushes its entry in the folder.
void Disk::flushFolder(const Path&) {}

Path driveRoot(const Path&, char letter)
{
    return std::string{letter, ':', '\\'};
}

#else

namespace {

Cause lastCause()
{
    switch (errno) {
    case ENOENT:
        return Cause::Missing;
    case EACCES:
    case EPERM:
    case EROFS:
        return Cause::Denied;
    case ENOSPC:
    case EDQUOT:
        return Cause::Full;
    case EISDIR:
        return Cause::Folder;
    case ENXIO: // a socket, or a device with nothing behind it
        return Cause::Special;
    default:
        return Cause::Other;
    }
}

int native(const File& file)
{
    return int(file.handle());
}

// Repeats a call that a signal cut short. The call must report failure by a negative result and
// `errno`; after the loop `errno` still belongs to the last attempt, so `require` and `lock` can
// read it.
template <class Call> auto uninterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

} // namespace

std::intptr_t Disk::open(const Path& path, Mode mode)
{
    // Indexed by `Mode`, so the entries must stay in the order of that enumeration; the last one
    // also empties an existing file.
    static constexpr int flags[] = {O_RDONLY, O_RDWR, O_RDWR | O_CREAT, O_RDWR | O_CREAT | O_TRUNC};
    // Only a regular file is opened: a named pipe would hold the program at its opening or its first read, and a
    // device or a folder holds no table. Without O_NONBLOCK the opening of a pipe itself waits for a writer; a
    // regular file then loses it again.
    const int handle =
        uninterrupted([&] { return ::open(path.c_str(), flags[int(mode)] | O_CLOEXEC | O_NONBLOCK, 0666); });
    require(handle >= 0, path, "ouverture");
    struct stat status {};
    // A folder opens without error for reading, and is caught here; opened for writing, it already
    // fails above with EISDIR. Both end as `Cause::Folder`.
    const bool regular = fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
    if (!regular) {
        ::close(handle);
        fail(path, "ouverture", S_ISDIR(status.st_mode) ? Cause::Folder : Cause::Special);
    }
    // Clears O_NONBLOCK. F_SETFL leaves the access mode alone, and close-on-exec is a flag of the
    // descriptor, not of this set.
    if (fcntl(handle, F_SETFL, 0) != 0) {
        // Taken before the descriptor is closed, because closing may overwrite `errno`.
        const Cause cause = lastCause();
        ::close(handle);
        fail(path, "ouverture", cause);
    }
    return handle;
}

// Not repeated after a signal: Linux has released the descriptor by then, and a second call could
// close another file that has since received the same number.
void Disk::close(const File& file) noexcept
{
    ::close(native(file));
}

std::int64_t Disk::size(const File& file)
{
    struct stat status {};
    require(fstat(native(file), &status) == 0, file.path(), "lecture");
    return status.st_size;
}

void Disk::read(const File& file, std::int64_t offset, char* bytes, std::size_t size)
{
    for (std::size_t done = 0; done < size;) {
        // `pread` may return less than asked: if 100 bytes are wanted and 60 come, the next round
        // asks for 40 at `offset + 60`. It leaves the file position alone.
        const auto got = uninterrupted([&] { return pread(native(file), bytes + done, size - done, offset + done); });
        require(got >= 0, file.path(), "lecture");
        requireProgress(got, file);
        done += std::size_t(got);
    }
}

void Disk::write(const File& file, std::int64_t offset, std::string_view bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const auto put = uninterrupted(
            [&] { return pwrite(native(file), bytes.data() + done, bytes.size() - done, offset + done); });
        require(put >= 0, file.path(), "écriture");
        requireProgress(put, file);
        done += std::size_t(put);
    }
}

void Disk::resize(const File& file, std::int64_t size)
{
    // A longer size extends the file with zero bytes; a shorter one drops its end.
    require(uninterrupted([&] { return ftruncate(native(file), size); }) == 0, file.path(), "écriture");
}

void Disk::flush(const File& file)
{
    require(uninterrupted([&] { return fsync(native(file)); }) == 0, file.path(), "écriture");
}

bool Disk::lock(const File& file, bool wait)
{
    // `flock` is advisory and belongs to the opening, not to the process: a second opening of the
    // same file conflicts even within one program. Closing the file releases it.
    const bool locked = uninterrupted([&] { return flock(native(file), LOCK_EX | (wait ? 0 : LOCK_NB)); }) == 0;
    require(locked || errno == EWOULDBLOCK, file.path(), "verrouillage");
    return locked;
}

void Disk::rename(const Path& from, const Path& to)
{
    // An existing target is replaced in one step, so its name leads to either the old file or the
    // new one. The change of name reaches the disk for sure only once `flushFolder` has run.
    require(::rename(from.c_str(), to.c_str()) == 0, to, "remplacement");
}

void Disk::flushFolder(const Path& folder)
{
    // Opened directly, since `Disk::open` refuses folders.
    const int handle = uninterrupted([&] { return ::open(folder.c_str(), O_RDONLY | O_CLOEXEC); });
    require(handle >= 0, folder, "ouverture", Error::Of::Folder);
    // Some removable file systems cannot flush a folder, and say so with EINVAL.
    const bool flushed = uninterrupted([&] { return fsync(handle); }) == 0 || errno == EINVAL;
    ::close(handle);
    require(flushed, folder, "écriture", Error::Of::Folder);
}

Disk::Room Disk::room(const Path& folder)
{
    struct statvfs drive {};
    require(uninterrupted([&] { return statvfs(folder.c_str(), &drive); }) == 0, folder, "mesure de la place libre",
            Error::Of::Folder);
    // Blocks are counted in `f_frsize`; where a file system leaves that at 0, `f_bsize` serves. So
    // 1000 available blocks of 4096 bytes make 4,096,000 bytes.
    const auto unit = std::int64_t(drive.f_frsize ? drive.f_frsize : drive.f_bsize);
    return {std::int64_t(drive.f_bavail) * unit, std::max<std::int64_t>(1, unit)};
}

Path driveRoot(const Path& workingFolder, char letter)
{
    // There are no drive letters here, so a folder plays each drive: 'A' becomes `drives/A` under
    // the working folder.
    return workingFolder / "drives" / std::string(1, letter);
}

#endif

} // namespace dbf
