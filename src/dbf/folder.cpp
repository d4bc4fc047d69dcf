#include "dbf/folder.h"

#include "dbf/undo.h"

#include <QScopeGuard>

#include <regex>
#include <thread>

namespace dbf {
namespace {

constexpr auto holdName = "folder.lock";
constexpr auto writeLockName = "commit.lock";
constexpr auto journalName = "commit.journal";

Folder::Patience patience;

/// Thrown when an impatient action meets a lock held elsewhere.
struct Held {};

/// "de la facture N° 12", "du bon N° 3": what a commit records, after "l'enregistrement".
std::string of(const std::string& recorded)
{
    if (recorded.starts_with("le "))
        return "du " + recorded.substr(3);
    if (recorded.starts_with("les "))
        return "des " + recorded.substr(4);
    return "de " + recorded;
}

} // namespace

Folder::WriteLock::WriteLock(Folder& folder, const std::string& doing)
    : folder_(folder), outermost_(!folder.writeLock_ && !folder.waiting_)
{
    // While the program waits for the lock, it still answers its timers, and none of them may go on without it.
    if (folder.waiting_) {
        if (folder.impatient_)
            throw Held();
        throw Error(folder.path_ / writeLockName, "le dossier attend la fin de l'enregistrement d'un autre programme");
    }
    if (!outermost_)
        return;
    if (folder.undecided_)
        throw *folder.undecided_;
    auto unlock = qScopeGuard([&] { folder.writeLock_.reset(); });
    folder.takeWriteLock(folder.writeLock_.emplace(folder.path_ / writeLockName, Disk::Mode::Keep), doing);
    folder.recover();
    unlock.dismiss();
}

void Folder::takeWriteLock(File& lock, const std::string& doing)
{
    if (lock.lock(false))
        return;
    if (impatient_)
        throw Held();
    // A commit of another program takes a few milliseconds: only a longer one is worth a word.
    for (int tries = 0; tries < 15; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (lock.lock(false))
            return;
    }
    if (!patience)
        return void(lock.lock(true));
    waiting_ = true;
    const auto waited = qScopeGuard([&] { waiting_ = false; });
    if (!patience([&] { return lock.lock(false); }))
        throw Error(lock.path(), "vous avez abandonné " + doing + " pendant qu'un autre programme Korvale le tenait");
}

bool Folder::ifFree(const std::function<void()>& action)
{
    const bool was = std::exchange(impatient_, true);
    const auto restore = qScopeGuard([&] { impatient_ = was; });
    try {
        action();
        return true;
    } catch (const Held&) {
        return false;
    }
}

void Folder::setPatience(Patience given)
{
    patience = std::move(given);
}

Folder::WriteLock::~WriteLock()
{
    if (outermost_)
        folder_.writeLock_.reset();
}

bool Folder::hold()
{
    if (!held_.emplace(path_ / holdName, Disk::Mode::Keep).lock(false)) {
        held_.reset();
        return false;
    }
    const WriteLock lock(*this, "l'ouverture du dossier");
    // The journal is opened before anyone works here, so that one which cannot be is told now, not at the first
    // thing recorded.
    File(path_ / journalName, Disk::Mode::Keep);
    const std::regex leftover(R"(.*\.(dbf|fpt)\.(undo|new\d+))", std::regex::icase);
    // Beside a table that is missing, a leftover may be all that remains of it.
    for (const Path& entry : disk().list(path_))
        if (std::regex_match(utf8(entry.filename()), leftover) && disk().exists(path_ / entry.stem()))
            disk().remove(entry);
    return true;
}

bool Folder::claim(const std::string& name)
{
    auto lock = std::make_unique<File>(path_ / name, Disk::Mode::Keep);
    if (!lock->lock(false))
        return false;
    claims_.push_back(std::move(lock));
    return true;
}

void Folder::commit(const std::string& recording, const std::function<void()>& action)
{
    if (committing_) {
        if (recording_.empty())
            recording_ = recording;
        return action();
    }
    const WriteLock lock(*this, "l'enregistrement " + (recording.empty() ? "en cours" : of(recording)));
    committing_ = true;
    recording_ = recording;
    const auto end = qScopeGuard([&] { discard(); });
    action();
    if (!changes_.empty())
        land();
}

void Folder::settle()
{
    if (!settled_)
        const WriteLock recovering(*this, "la lecture du dossier");
}

void Folder::recover()
{
    if (disk().exists(path_ / journalName)) {
        if (const std::string journal = readJournal(); !journal.empty()) {
            settled_ = false;
            Undo::parse(journal).rollBack(path_);
            dropJournal();
        }
    }
    settled_ = true;
}

std::string Folder::readJournal() const
{
    const File journal(path_ / journalName, Disk::Mode::Read);
    const std::int64_t size = journal.size();
    // No commit could have written so much: it is damage, never obeyed, and it stays where it is, since what it was
    // meant to undo cannot be told.
    if (size > 0 && size > Undo::largest(path_))
        throw Error(journal.path(),
                    "endommagé, plus grand que tout ce qu'un enregistrement peut y écrire ; il n'est pas appliqué");
    return journal.readAll();
}

void Folder::land()
{
    Undo undo;
    std::vector<TableFile*> inPlace;
    std::vector<std::pair<Path, Path>> replacements;
    for (auto& [name, change] : changes_) {
        if (change.replaces.empty()) {
            change.file->prepare(undo);
            inPlace.push_back(change.file.get());
            continue;
        }
        change.file->store();
        change.file->flush();
        replacements.emplace_back(change.file->path(), change.replaces);
        if (change.file->objects()) {
            replacements.emplace_back(objectFileOf(change.file->path()), objectFileOf(change.replaces));
            File(replacements.back().first, Disk::Mode::Update).flush();
        }
        change.file.reset();
    }
    // A file set aside by an earlier commit must be gone for good, or a rollback would bring it back.
    for (const auto& [fresh, live] : replacements) {
        disk().remove(Undo::asideOf(live));
        undo.keepFile(live);
    }
    const auto flushRenamings = [&] {
        if (!replacements.empty())
            disk().flushFolder(path_);
    };
    flushRenamings();

    bool emptied = false;
    try {
        settled_ = false;
        writeJournal(undo);
        for (TableFile* file : inPlace)
            file->store();
        for (TableFile* file : inPlace)
            file->flush();
        for (const auto& [fresh, live] : replacements)
            if (disk().exists(live))
                disk().rename(live, Undo::asideOf(live));
        flushRenamings();
        for (const auto& [fresh, live] : replacements)
            disk().rename(fresh, live);
        flushRenamings();
        File journal(path_ / journalName, Disk::Mode::Update);
        journal.resize(0);
        emptied = true;
        journal.flush();
        settled_ = true;
    } catch (const Error&) {
        // Once the journal is empty the commit may stand, and only the journal written again can undo it.
        if (emptied) {
            try {
                writeJournal(undo);
            } catch (const Error& cause) {
                undecided_.emplace(cause, recording_);
                throw *undecided_;
            }
        }
        attempt([&] { recover(); });
        throw;
    }
    for (const auto& replacement : replacements)
        attempt([&] { disk().remove(Undo::asideOf(replacement.second)); });
}

void Folder::discard() noexcept
{
    committing_ = false;
    recording_.clear();
    changes_.clear();
    for (const Path& path : staged_)
        attempt([&] { disk().remove(path); });
    staged_.clear();
}

void Folder::writeJournal(const Undo& undo)
{
    File journal(path_ / journalName, Disk::Mode::Keep);
    journal.write(0, undo.serialized());
    journal.flush();
    if (!journalListed_)
        disk().flushFolder(path_);
    journalListed_ = true;
}

void Folder::dropJournal()
{
    File journal(path_ / journalName, Disk::Mode::Update);
    journal.resize(0);
    journal.flush();
}

} // namespace dbf
