// A folder of tables, and the commits that change them.
//
// Invariants:
// - While a commit's action runs, no table file changes: new and changed records wait in memory, and a table
//   rewritten whole waits in a file beside the old one.
// - No table file changes before the undo journal that covers the change is whole and flushed.
// - A commit has happened once its journal is emptied and flushed, and not before.
// - Whoever takes the write lock first rolls back a journal that was left behind.
// - When the journal has been emptied and cannot be written again to undo a commit that failed after that, no one
//   can tell whether the commit stands: the folder then does nothing more until a new start, whose recovery settles
//   it.
#pragma once

#include "dbf/table_file.h"

#include <functional>

namespace dbf {

class TableBase;
class Undo;

/// A commit that may stand or not, since its rollback could not be written. Every later use of the folder by this
/// program fails with it.
class Undecided : public Error {
public:
    Undecided(const Error& cause, std::string recording) : Error(cause), recording_(std::move(recording)) {}

    /// What the commit was recording, in the user's words ("la facture N° 12"); empty when it was not said.
    const std::string& recording() const { return recording_; }

private:
    std::string recording_;
};

class Folder {
public:
    explicit Folder(Path path) : path_(std::move(path)) {}
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const Path& path() const { return path_; }
    const std::vector<TableBase*>& tables() const { return tables_; }

    /// Takes the folder for this program until the object dies. False when another program has it.
    bool hold();
    /// Takes until the object dies the lock `name` beside the tables, for a kind of program of which one at a time
    /// may work on the folder. False when another program has it.
    bool claim(const std::string& name);

    /// Runs `action`; all that it writes is on the disk on return, or none of it if anything throws. A commit
    /// inside another joins it.
    void commit(const std::function<void()>& action) { commit({}, action); }
    /// The same, naming what it records for the user, should it end `Undecided`.
    void commit(const std::string& recording, const std::function<void()>& action);

    /// Runs `action` unless the write lock that it needs is held by another program, or awaited by this one; then
    /// answers false at once, and the action stops where it was. For reading only.
    bool ifFree(const std::function<void()>& action);

    /// How a program waits for the write lock once another program has held it for more than a moment:
    /// `tryAgain` answers whether the lock is ours now, and the patience answers false when the user gives up.
    /// Without one, the program waits in silence.
    using Patience = std::function<bool(const std::function<bool()>& tryAgain)>;
    static void setPatience(Patience patience);

private:
    friend class TableBase;

    /// Holds the write lock while it lives; they can nest. `doing` says what waits for it, should the user give up.
    class WriteLock {
    public:
        WriteLock(Folder& folder, const std::string& doing);
        WriteLock(const WriteLock&) = delete;
        ~WriteLock();

    private:
        Folder& folder_;
        bool outermost_;
    };

    /// A table that the running commit has changed.
    struct Change {
        std::shared_ptr<TableFile> file;
        Path replaces; ///< set when `file` is a whole new table
    };

    /// Rolls back now what may still wait to be, before it could undo later writes.
    void settle();
    void takeWriteLock(File& lock, const std::string& doing);
    void recover();
    std::string readJournal() const;
    void land();
    void discard() noexcept;
    void writeJournal(const Undo& undo);
    void dropJournal();

    Path path_;
    std::vector<TableBase*> tables_;
    std::optional<File> held_;
    std::vector<std::unique_ptr<File>> claims_;
    std::optional<File> writeLock_;
    bool settled_ = false; ///< no journal of ours, or from before our start, is waiting to be rolled back
    bool journalListed_ = false;
    bool committing_ = false;
    bool waiting_ = false; ///< for the write lock, which another program holds
    bool impatient_ = false;
    std::string recording_;              ///< what the running commit records
    std::optional<Undecided> undecided_; ///< set once a commit is left in doubt
    std::map<std::string, Change> changes_;
    std::vector<Path> staged_;
};

} // namespace dbf
