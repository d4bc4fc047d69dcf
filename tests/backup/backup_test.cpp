/*
 * Checks that a backup can be restored whole, and that neither a bad file nor a failing disk
 * leaves a half-done state. The tests share one cycle: the fixture stocks a shop, `backUp()`
 * copies its tables to the folder of drive D, `trade()` then changes the live tables, and
 * `restore()` must bring the saved ones back. Contents are compared as maps from file name to
 * bytes, taken before the step under test. The parameterised tests at the end repeat the cycle
 * with one file call failing, and move that failure one call further each round until the work
 * finishes without meeting it.
 */
#include "backup/saved_shop.h"
#include "support/failing_disk.h"

namespace korvale::backup {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using Backup = SavedShop;

// The saved files are checked twice: byte for byte against the live ones, and through an
// independent DBF reader that must find as many records as the header of each file announces.
TEST_F(Backup, ARestoreBringsBackTheSavedTablesAndNoOthers)
{
    const Files before = live(nineteen);
    ASSERT_FALSE(backUp(books, 'D', Extent::Full));
    EXPECT_EQ(filesIn(saved), before);
    // Another reader finds every record of every file.
    QStringList files;
    Texts counts;
    for (const QString& name : nineteen) {
        const dbf::Path file = saved / (name.toStdString() + ".dbf");
        const auto count = dbf::Header::read(dbf::File(file, dbf::Disk::Mode::Read)).count;
        // An empty table would let the comparison of counts pass without any record having been
        // read.
        EXPECT_NE(count, 0u) << file;
        files.push_back(file.c_str());
        counts.push_back(name + ' ' + digits(Whole(count)));
    }
    // The script prints the bare table name, without folder and ".dbf", then the number of
    // records, which is the form in which `counts` was filled.
    const QString script = "import sys, dbfread\n"
                           "for f in sys.argv[1:]: print(f.split('/')[-1][:-4], len(list(dbfread.DBF(f))))";
    EXPECT_EQ(outputOf("/usr/bin/python3", QStringList{"-c", script} + files).split('\n', Qt::SkipEmptyParts), counts);
    // The fixture has traded once, so the mark in this table is number 1; its accents show that
    // another reader decodes the text as the program does.
    EXPECT_THAT(readByPython(saved / "logo.dbf"), testing::ElementsAre("|ÉTÉ 1|"));

    trade();
    Files expected = before;
    // `merge()` adds only the names that are not there yet. The saved tables therefore keep their
    // contents from before the trade, while every other entry of the folder is expected as the
    // trade left it.
    expected.merge(filesIn(folder.path()));
    ASSERT_FALSE(restore(books, 'D'));
    EXPECT_EQ(filesIn(folder.path()), expected);
    EXPECT_EQ(filesIn(saved), before);
}

// A folder whose name differs only in case is taken as the backup folder. Of what lies in it, the
// table files go, even those of unknown tables or with an unfinished name, while a text file and a
// directory named like a table stay.
TEST_F(Backup, ReplacesEveryTableFileAndNothingElse)
{
    const dbf::Path lower = saved.parent_path() / "donneesvelmar";
    create_directories(lower / "archive.dbf");
    // The four dots stand where a table has its version and date bytes, which `undated()` cuts
    // off, so "....earlier" is compared as "earlier".
    for (const char* name : {"notes.txt", "archive.dbf/cat.dbf", "other.dbf", "CAT.DBF", "sika.dbf.nouveau"})
        setContent(lower / name, "....earlier");
    ASSERT_FALSE(backUp(books, 'D', Extent::AtQuit));
    Files expected = live(seventeen);
    expected.insert({{"notes.txt", "earlier"}, {"archive.dbf", ""}});
    EXPECT_EQ(filesIn(lower), expected);
    EXPECT_TRUE(exists(lower / "archive.dbf/cat.dbf"));
}

// Three states are in play. The shorter backup holds the seventeen tables of round 2, and the live
// folder is at round 3 when the restore runs.
TEST_F(Backup, TheShorterListLeavesItsTwoOtherTablesAlone)
{
    backUp(books, 'D', Extent::Full);
    trade();
    backUp(books, 'D', Extent::AtQuit);
    Files expected = live(seventeen);
    trade();
    // Only the two tables outside the shorter list are added here, with their contents of round 3,
    // since the seventeen names are already taken. The restore must leave those two as they are,
    // and not fall back on the full backup of round 1.
    expected.merge(live(nineteen));
    ASSERT_FALSE(restore(books, 'D'));
    EXPECT_EQ(live(nineteen), expected);
}

// Names in capitals, another order of columns and other widths are accepted, because fields are
// matched by name; a value that the shop's own table cannot hold stops the restore instead of
// being cut or rounded.
TEST_F(Backup, RestoresAnotherWritersFilesUnlessAValueDoesNotFit)
{
    backUp(books, 'D', Extent::Full);
    for (const dbf::Path& file : dbf::disk().list(saved))
        rename(file, saved / QString(file.filename().c_str()).toUpper().toStdString());
    const QString made = (folder.path() / "made.dbf").c_str();
    // The file is made under a short name outside the backup folder and then renamed over the
    // saved table, so that the folder of the shop is left without it before its files are
    // compared.
    const auto saveTotal = [&](const QString& quantity, const QString& type, const QString& face) {
        outputOf("dbfcreate",
                 QStringList(made) + QString("-n QTE 18 0 -s ISM 3 -s TYPE 200 -s NOU 3 -n CAT 9 3").split(' '));
        outputOf("dbfadd", {made, quantity, "i", type, "n", face});
        rename(dbf::Path(made.toStdString()), saved / "CHHAL.DBF");
    };
    saveTotal("7", "INWI", "12.5");
    ASSERT_FALSE(restore(books, 'D'));
    EXPECT_EQ(totals(), Texts({"INWI|12.50|7"}));

    trade();
    const Files before = filesIn(folder.path());
    // In turn, a quantity of sixteen digits, a text of 150 characters and a face value with a
    // third decimal. The columns of the made file are wide enough for each, so it is the shop's
    // table that refuses them.
    for (const Texts& values :
         {Texts{"1000000000000000", "INWI", "1"}, Texts{"7", QString(150, 'X'), "1"}, Texts{"7", "INWI", "1.005"}}) {
        saveTotal(values[0], values[1], values[2]);
        EXPECT_THAT([&] { restore(books, 'D'); },
                    ThrowsMessage<dbf::Error>(HasSubstr("La table CHHAL du dossier " + saved.string() + " : ")));
        EXPECT_EQ(filesIn(folder.path()), before);
    }
}

// Each table is damaged alone, in several ways, and the live folder must stay as it was. A check
// that came only when a table's turn to be copied arrives would fail here, as the tables before it
// would already be replaced.
TEST_F(Backup, AMissingCutOrGarbledFileStopsTheRestoreBeforeAnyChange)
{
    backUp(books, 'D', Extent::Full);
    trade();
    const Files before = filesIn(folder.path());
    for (const QString& name : nineteen) {
        const dbf::Path file = saved / (name.toStdString() + ".dbf");
        const std::string sound = contentOf(file);
        const auto length = std::size_t(dbf::Header::read(dbf::File(file, dbf::Disk::Mode::Read)).recordLength);
        // Drops the end mark, which is one byte, and the last record, so that the header announces
        // one record more than the file holds.
        const std::string butLast = sound.substr(0, sound.size() - 1 - length);
        // An empty string stands for a file that is removed. The third damage has the right size
        // again, but zeros in place of the last record and the end mark, so a check of the length
        // alone would not notice it.
        std::vector<std::string> damages{"", butLast, butLast + std::string(length + 1, '\0')};
        if (name == "atf")
            damages.push_back(std::string(sound).replace(sound.find("12.50"), 1, "x"));
        for (const std::string& bytes : damages) {
            bytes.empty() ? void(remove(file)) : setContent(file, bytes);
            EXPECT_THAT([&] { restore(books, 'D'); },
                        ThrowsMessage<dbf::Error>(
                            HasSubstr("La table " + name.toStdString() + " du dossier " + saved.string() + " : ")));
            ASSERT_EQ(filesIn(folder.path()), before) << file;
        }
        // The sound bytes go back before the next table is damaged, otherwise the error could name
        // the earlier one.
        setContent(file, sound);
    }
}

// The live table is read through before anything in the backup is replaced, so the last good copy
// survives and can then repair the live folder.
TEST_F(Backup, ADamagedTableDoesNotTakeThePlaceOfItsSoundCopy)
{
    trade();
    backUp(books, 'D', Extent::Full);
    const Files before = filesIn(saved);
    const std::string sound = contentOf(books.atf.path());
    // An amount and a date, each spoilt in its last occurrence. Both start from the sound bytes,
    // so the damages do not add up.
    for (const char* value : {"12.50", "20260310"}) {
        setContent(books.atf.path(), std::string(sound).replace(sound.rfind(value), 1, "x"));
        EXPECT_THAT([&] { backUp(books, 'D', Extent::Full); },
                    ThrowsMessage<dbf::Error>(HasSubstr("La table atf du dossier " + folder.path().string() + " : ")));
        EXPECT_EQ(filesIn(saved), before);
    }
    restore(books, 'D');
    EXPECT_EQ(live(nineteen), before);
}

TEST_F(Backup, ARestoreFromNewFilesNamesTheirTables)
{
    backUp(books, 'D', Extent::Full);
    // As a backup leaves it when it stops between writing the new files and naming them.
    for (const dbf::Path& file : dbf::disk().list(saved))
        rename(file, file.string() + ".nouveau");
    // The marker tells that all new files were written, so a restore reads them under their
    // unfinished names.
    setContent(saved / "sauvegarde.ecrite", "");
    setContent(saved / "atf.dbf.nouveau", "damaged");
    const Files before = filesIn(folder.path());
    EXPECT_THAT([&] { restore(books, 'D'); },
                ThrowsMessage<dbf::Error>(
                    AllOf(HasSubstr("La table atf du dossier " + saved.string() + " : "), Not(HasSubstr("nouveau")))));
    EXPECT_EQ(filesIn(folder.path()), before);
}

// A link makes the backup folder and the data folder one place. As a backup clears its folder of
// other table files, it has to refuse before it touches anything.
TEST_F(Backup, TheDataFolderIsNoBackupFolder)
{
    create_directory_symlink(folder.path(), saved);
    const Files before = filesIn(folder.path());
    EXPECT_THROW(backUp(books, 'D', Extent::Full), dbf::Error);
    EXPECT_EQ(filesIn(folder.path()), before);
}

using Fault = FailingDisk::Fault;

// Runs a piece of work with a chosen file call failing in the way that the parameter names. The
// tests count `call` up from 0 while `reached` is true, so the last round is one in which no fault
// occurred.
class Interrupted : public SavedShop, public testing::WithParamInterface<Fault> {
protected:
    /// Runs the work with one file call under `root` failing; true when it reports success.
    bool succeeds(const dbf::Path& root, int call, const std::function<Verdict()>& work)
    {
        const FailingDisk disk(root, call, GetParam());
        bool success = false;
        // When the work throws, the assignment is not reached and `success` stays false, as it
        // does for a refusal.
        dbf::attempt([&] { success = !work(); });
        reached = disk.hasFailed();
        // Work that fails although no fault was injected is an error of its own. Success with a
        // fault is allowed, since some failing calls can be done without.
        EXPECT_TRUE(success || reached);
        return success;
    }

    /// The files that a restore would read.
    Files backupFound()
    {
        Files files;
        // The files are listed under the name of their table, not the name they were found by, so
        // a copy still waiting for its final name compares equal to the live table.
        for (const dbf::TableBase* table : tablesOf(books, Extent::Full))
            if (const auto copy = BackupFolder(saved).copyOf(*table))
                files[table->name() + ".dbf"] = undated(*copy);
        return files;
    }

    // Starts true so that the loops enter their first round; `succeeds()` sets it anew each time.
    bool reached = true;
};

TEST_P(Interrupted, ABackupLeavesTheOldOneOrTheNew)
{
    const Files old = live(nineteen);
    backUp(books, 'D', Extent::Full);
    const dbf::Path kept = folder.path() / "kept";
    rename(saved, kept);
    trade();
    const Files fresh = live(seventeen);
    const auto save = [&] { return backUp(books, 'D', Extent::AtQuit); };

    for (int call = 0; reached; ++call) {
        SCOPED_TRACE(call);
        remove_all(saved);
        // Hard links make each round cheap. They also share their bytes with `kept`, so a backup
        // that wrote into the old files instead of beside them would spoil the old state for this
        // round and the next ones.
        copy(kept, saved, std::filesystem::copy_options::recursive | std::filesystem::copy_options::create_hard_links);
        const bool success = succeeds(saved, call, save);
        const Files found = backupFound();
        // Finding the old backup is right only if the failure was reported. Finding the new one is
        // right either way.
        ASSERT_TRUE(found == fresh || (found == old && !success));
        if (success) {
            ASSERT_EQ(filesIn(saved), fresh);
        }
    }
}

// The first backup is whole, the second stops at `call` and the third at `next`. The three hold
// different tables, so the names found tell which one a restore would read.
TEST_P(Interrupted, EachBackupCopesWithWhatTheLastOneLeft)
{
    const Tables both{&books.nom, &books.logo};
    const BackupFolder drive(saved);
    const auto store = [&](int call, const Tables& tables) {
        return succeeds(saved, call, [&] { return drive.store(tables), Verdict(); });
    };
    const Files first = live({"nom", "logo"}), second = live({"cat", "han"}), third = live({"dz"});
    for (int call = 0, more = true; more; ++call) {
        // The third backup is stopped at each call until it has dealt with the second.
        for (int next = 0, waiting = true; waiting; ++next) {
            SCOPED_TRACE(testing::Message() << call << ", " << next);
            remove_all(saved);
            create_directory(saved);
            ASSERT_TRUE(store(INT_MAX, both));
            store(call, {&books.cat, &books.han});
            // Taken before the third backup runs, because that one overwrites `reached`.
            more = reached;
            const Files left = backupFound();
            ASSERT_TRUE(left == first || left == second);
            store(next, {&books.dz});
            const Files found = backupFound();
            ASSERT_TRUE(found == left || found == third);
            waiting = found != third;
        }
        // Whatever the interrupted ones left, an undisturbed backup must end with exactly its own
        // files and no remains.
        ASSERT_TRUE(store(INT_MAX, both));
        ASSERT_EQ(filesIn(saved), first);
    }
}

TEST_P(Interrupted, ARestoreIsWholeOrAbsent)
{
    const Files restored = live(nineteen);
    backUp(books, 'D', Extent::Full);
    trade();
    const Files before = live(nineteen);
    // A folder with nothing but the saved tables keeps each round short.
    const TemporaryFolder small;
    create_directory_symlink(folder.path() / "drives", small.path() / "drives");
    for (int call = 0; reached; ++call) {
        SCOPED_TRACE(call);
        // Only tables that the last round changed are written back, with their bytes from the full
        // folder.
        for (const auto& [name, bytes] : before)
            if (undated(small.path() / name) != bytes)
                setContent(small.path() / name, contentOf(folder.path() / name));
        Books running(small.path());
        const bool success = succeeds(small.path(), call, [&] { return restore(running, 'D'); });
        // The folder is opened anew before it is judged, so what counts is what the next start of
        // the program would find.
        ASSERT_TRUE(Books(small.path()).hold());
        Files found = filesIn(small.path());
        std::erase_if(found, [](const auto& file) { return !file.first.ends_with(".dbf"); });
        // When the program dies at the very end, nobody is told either way.
        ASSERT_TRUE(found == (success ? restored : before) ||
                    (GetParam() != Fault::OneCall && !success && found == restored));
    }
}

std::string nameOf(const testing::TestParamInfo<Fault>& info)
{
    // The names are picked by position and must stay in the order of `FailingDisk::faults`. The
    // test framework also wants them unique and without spaces or signs.
    return std::array{"OneCall", "KeepAll", "LoseAll", "LoseContents", "LoseNames"}[info.index];
}

INSTANTIATE_TEST_SUITE_P(AtEachCall, Interrupted, testing::ValuesIn(FailingDisk::faults), nameOf);

} // namespace
} // namespace korvale::backup
