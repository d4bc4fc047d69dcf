/*
 * Tests the table engine: how records are laid out in files, how a commit over several tables ends
 * whole or absent, and what a reader does with files from other programs or with damaged ones. The
 * tests work in a temporary folder and compare what a table reads back, what a separate program
 * reads and what the files hold. For failures, a disk that breaks at a chosen call stands in for
 * the real one while an action runs; the folder is then opened anew with a second Tables object,
 * which rolls back what an unfinished commit left.
 */
#include "dbf/undo.h"
#include "support/failing_disk.h"
#include "support/shop.h"
#include "ui/messages.h"

#include <QScopeGuard>
#include <QtEndian>

#include <fstream>
#include <random>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvale {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The widths decide what fits: a price takes 8 characters with its sign and decimals, up to
// 99999.99 or down to −9999.99, and a count takes 4.
struct Item {
    QString name;
    Money price;
    Whole count = 0;
    QDate day;

    static dbf::Columns<Item> columns()
    {
        return {{"name", &Item::name, 12}, {"price", &Item::price, 8}, {"count", &Item::count, 4}, {"day", &Item::day}};
    }
};

struct Dossier : Item {
    Moment stamp;
    QByteArray object;

    // Adds its columns after those of Item, which keeps object the last field of the record. An
    // object is at most 64 bytes long and is stored in the .fpt file.
    static dbf::Columns<Dossier> columns()
    {
        return Item::columns().plus<Dossier>({{"stamp", &Dossier::stamp}, {"object", &Dossier::object, 64}});
    }
};

struct Tables : dbf::Folder {
    using Folder::Folder;

    Table<Item> items{*this, "items"};
    Table<Item> others{*this, "others"};
    Table<Dossier> dossiers{*this, "dossiers"};
    Table<Item> work{*this, "work", dbf::Keeping::Work};

    // Joins the contents of three tables into one list, so that a commit applied to only some of
    // them differs from both the state before and the state after.
    Texts all()
    {
        return dump(items, &Item::name, &Item::price, &Item::count, &Item::day) + Texts{"-"} +
               dump(others, &Item::name) + Texts{"-", dossiers.first().object};
    }
};

class Engine : public testing::Test {
protected:
    Engine()
    {
        for (dbf::TableBase* table : tables.tables())
            table->create();
    }

    // Two records share the name b and differ in count, so a test can tell which one was found,
    // removed or moved.
    void addThree() { tables.items.replace({{"b", 1.5_dh, 1, QDate(2026, 1, 31)}, {"a", 2_dh, 2}, {"b", 3_dh, 3}}); }
    Texts names(const Table<Item>& table) { return dump(table, &Item::name, &Item::count); }

    TemporaryFolder folder;
    Tables tables{folder.path()};
    const dbf::Path file = folder.path() / "items.dbf";
};

TEST_F(Engine, AnotherReaderSeesEveryKindOfField)
{
    tables.dossiers.replace(
        {{{"Été à 5€", -12.05_dh, -7, QDate(2024, 2, 29)}, {QDate(2026, 3, 10), QTime(23, 59, 58)}, "a\tb"}, {}});
    EXPECT_EQ(readByPython(folder.path() / "dossiers.dbf"),
              Texts({"Été à 5€|-12.05|-7|2024-02-29|2026-03-10 23:59:58|b'a\\tb'", "|0.0|0|None|None|None"}));
    EXPECT_EQ(dump(tables.dossiers, &Item::name, &Item::price, &Item::day, &Dossier::stamp),
              Texts({"Été à 5€|-12.05|29/02/2024|10/03/2026 23:59:58", "|0.00||"}));

    // Replacing the records writes the object file afresh. An object of the same length must leave
    // its size unchanged, where appending would make it grow.
    const auto size = file_size(folder.path() / "dossiers.fpt");
    tables.dossiers.replace({{{}, {}, "c\td"}});
    EXPECT_EQ(tables.dossiers.first().object, "c\td");
    EXPECT_EQ(file_size(folder.path() / "dossiers.fpt"), size);
}

TEST_F(Engine, UsesAnotherWritersTableAndKeepsItsOwnFields)
{
    struct Short {
        QString name;
        Money price;
        static dbf::Columns<Short> columns() { return {{"name", &Short::name, 12}, {"price", &Short::price, 8}}; }
    };
    const QString made = (folder.path() / "made.dbf").c_str();
    outputOf("dbfcreate", {made, "-n", "PRICE", "12", "3", "-s", "EXTRA", "5", "-s", "NAME", "30"});
    for (const char* name : {"first", "gone", "third"})
        outputOf("dbfadd", {made, "-4.255", "kept", name});
    std::string bytes = contentOf(made.toStdString());
    // Marks the second record deleted. In front of the name lie the mark of 1 byte, PRICE of 12
    // and EXTRA of 5, which makes 18.
    bytes[bytes.find("gone") - 18] = '*';
    setContent(folder.path() / "FOREIGN.DBF", bytes);

    Table<Short> foreign(tables, "foreign");
    EXPECT_EQ(dump(foreign, &Short::name, &Short::price), Texts({"first|-4.26", "third|-4.26"}));
    // The width of the file, 30, applies here and not the declared 12, so the long name is kept
    // whole. EXTRA, unknown to Short, must survive the update.
    foreign.updateFirst(where(&Short::name, "third"), [](Short& s) { s = {"a name of over twelve", 1_dh}; });
    foreign.removeAll(where(&Short::name, "first"));
    foreign.append({"new", 2_dh});
    EXPECT_EQ(readByPython(folder.path() / "FOREIGN.DBF"), Texts({"1.0|kept|a name of over twelve", "2.0||new"}));

    // A count with a fraction is refused, never rounded into a count that nobody wrote.
    outputOf("dbfcreate", {made, "-n", "COUNT", "6", "2", "-s", "NAME", "12"});
    outputOf("dbfadd", {made, "3", "whole"});
    setContent(folder.path() / "counted.dbf", contentOf(made.toStdString()));
    struct Counted {
        QString name;
        Whole count = 0;
        static dbf::Columns<Counted> columns() { return {{"name", &Counted::name, 12}, {"count", &Counted::count, 4}}; }
    };
    Table<Counted> counted(tables, "counted");
    EXPECT_EQ(dump(counted, &Counted::name, &Counted::count), Texts({"whole|3"}));
    outputOf("dbfadd", {made, "2.5", "half"});
    setContent(folder.path() / "counted.dbf", contentOf(made.toStdString()));
    EXPECT_THAT([&] { counted.all(); }, ThrowsMessage<dbf::Error>(HasSubstr("La table counted du dossier")));
    // A search must not pass over the unreadable count: answering that no record has 7 would hide
    // the damage.
    EXPECT_THAT([&] { counted.any(where(&Counted::count, 7)); },
                ThrowsMessage<dbf::Error>(HasSubstr("trop de décimales (champ count)")));
}

TEST_F(Engine, FindsSortsRemovesAndCopies)
{
    addThree();
    // Trailing blanks do not count in a comparison, but case does, and an empty text matches no
    // filled name.
    EXPECT_EQ(tables.items.find(where(&Item::name, "b  "))->count, 1);
    EXPECT_FALSE(tables.items.any(where(&Item::name, "B")));
    EXPECT_FALSE(tables.items.any(where(&Item::name, "")));
    EXPECT_EQ(tables.items.sum(&Item::price, where(&Item::name, "b")), 4.5_dh);

    // Equal names keep their order in the sorted table, b|1 before b|3.
    tables.items.sortInto(tables.work, &Item::name);
    EXPECT_EQ(names(tables.work), Texts({"a|2", "b|1", "b|3"}));
    tables.items.copyTo(folder.path() / "copy.dbf");
    tables.items.removeFirst(where(&Item::name, "b"));
    tables.items.appendFrom(folder.path() / "copy.dbf");
    EXPECT_EQ(names(tables.items), Texts({"a|2", "b|3", "b|1", "a|2", "b|3"}));
}

TEST_F(Engine, ScansSeeTheRunningCommitAcrossBlocks)
{
    tables.items.replace(std::vector<Item>(10'000, {"old", 1_dh, 1}));
    tables.commit([&] {
        for (int i = 0; i < 5'000; ++i)
            tables.items.append({"new", 1_dh, 1});
        // Appended rows are included: 15 000 rows with every third one raised by 1 make 15 000 + 5
        // 000 = 20 000.
        tables.items.updateAll([](const Row<Item>& row) { return row.place() % 3 == 0; },
                               [](Item& item) { ++item.count; });
        EXPECT_EQ(tables.items.sum(&Item::count), 20'000);
        EXPECT_EQ(tables.items.last().name, "new");
    });
    EXPECT_EQ(tables.items.sum(&Item::count), 20'000);
}

TEST_F(Engine, AValueThatDoesNotFitFailsTheWholeAction)
{
    addThree();
    const Texts before = tables.all();
    // 100000.00 and −10000.00 take 9 characters where the field has 8, 10000 takes 5 of 4, the
    // long name 13 of 12, and Ω has no code in the table's character set.
    for (const Item& item : {Item{.price = 100'000_dh}, Item{.price = -10'000_dh}, Item{.count = 10'000},
                             Item{"thirteen long"}, Item{"Ω"}}) {
        EXPECT_THAT(
            [&] {
                tables.commit([&] {
                    tables.others.append({"x"});
                    tables.items.removeAll(where(&Item::name, "a"));
                    tables.items.append(item);
                });
            },
            ThrowsMessage<dbf::Error>(HasSubstr("La table items du dossier " + folder.path().string() + " : ")));
        EXPECT_EQ(tables.all(), before);
    }
}

TEST_F(Engine, ACommitStoppedAtAnyCallIsWholeOrAbsent)
{
    const auto reset = [&] {
        addThree();
        tables.others.replace({{"x"}, {"y"}});
        tables.dossiers.replace({{{}, {}, "old"}});
    };
    const auto action = [](Tables& t) {
        t.commit("le lot d'essai", [&] {
            t.items.append({"c"});
            t.items.updateAll(where(&Item::name, "b"), [](Item& item) { item.count += 10; });
            t.others.removeAll(where(&Item::name, "x"));
            t.others.append({"z"});
            t.dossiers.replace({{{}, {}, "new"}});
        });
    };
    reset();
    const Texts before = tables.all();
    action(tables);
    const Texts after = tables.all();

    int undecided = 0;
    std::vector<FailingDisk::Fault> faults(std::begin(FailingDisk::faults), std::end(FailingDisk::faults));
    faults.push_back(FailingDisk::Fault::TwoCalls);
    for (const FailingDisk::Fault fault : faults) {
        // Breaks one call later at each round, until a round ends in which no call was left to
        // break.
        for (int call = 0, failed = true; failed; ++call) {
            SCOPED_TRACE(testing::Message() << "fault " << int(fault) << ", call " << call);
            reset();
            // A new object for each round, because one that was left in doubt refuses all further
            // work.
            Tables running(folder.path());
            bool acknowledged = false;
            bool dies = true;
            std::optional<dbf::Undecided> doubt;
            {
                const FailingDisk disk(folder.path(), call, fault);
                try {
                    action(running);
                    acknowledged = true;
                } catch (const dbf::Undecided& error) {
                    doubt = error;
                } catch (const dbf::Error& error) {
                    // A file of a commit is named by its table.
                    ASSERT_THAT(error.what(), Not(AnyOf(HasSubstr(".new"), HasSubstr(".undo"))));
                }
                // Asked while the disk still exists. Leaving the block puts the real one back for
                // the readings below.
                failed = disk.hasFailed();
                dies = disk.dies();
            }
            if (doubt) {
                ASSERT_NE(fault, FailingDisk::Fault::OneCall) << "one failing call leaves nothing in doubt";
                EXPECT_EQ(doubt->recording(), "le lot d'essai");
                // Nothing more is read or written until a new start.
                ASSERT_THROW(running.all(), dbf::Undecided);
                ASSERT_THROW(running.items.append({"d"}), dbf::Undecided);
                ++undecided;
            } else if (!dies) {
                // The running program can be asked unless the fault stands for its death. It must
                // then show what the caller was told: the new state after a success, the old one
                // after an error.
                ASSERT_EQ(running.all(), acknowledged ? after : before);
            }
            Tables reopened(folder.path());
            ASSERT_TRUE(reopened.hold());
            // A commit that was not acknowledged may still have landed, but then entirely; one
            // that was acknowledged must be there.
            if (acknowledged || reopened.all() != before) {
                ASSERT_EQ(reopened.all(), after);
            }
        }
    }
    EXPECT_GT(undecided, 0);
}

TEST_F(Engine, TheLargestJournalThatACommitWritesIsStillObeyed)
{
    // One-letter records, all changed in place, give a journal the most bookkeeping for each byte of its table.
    struct Letter {
        QString c;
        static dbf::Columns<Letter> columns() { return {{"c", &Letter::c, 1}}; }
    };
    // Once its journal is whole, the commit cannot write its table, nor put it back.
    struct TablesCannotBeWritten : dbf::Disk {
        void write(const dbf::File& file, std::int64_t offset, std::string_view bytes) override
        {
            if (file.path().extension() == ".dbf")
                throw dbf::Error(file.path(), "écriture impossible");
            Disk::write(file, offset, bytes);
        }
    } failing;
    Table<Letter> letters(tables, "l");
    letters.create();
    letters.replace(std::vector<Letter>(5000, {"a"}));
    dbf::useDisk(&failing);
    // Puts the real disk back if the test leaves early, before failing goes out of scope and the
    // engine is left with a dangling pointer.
    const auto realDisk = qScopeGuard([] { dbf::useDisk(nullptr); });
    EXPECT_THROW(letters.updateAll(dbf::everyRow, [](Letter& letter) { letter.c = "b"; }), dbf::Error);
    dbf::useDisk(nullptr);

    const auto journal = std::int64_t(file_size(folder.path() / "commit.journal"));
    EXPECT_GT(journal, dbf::Undo::largest(folder.path()) / 2) << "near the limit";
    Tables reopened(folder.path());
    // hold() applies the journal, which restores the 5000 letters a, and then empties it instead
    // of removing it.
    ASSERT_NO_THROW(reopened.hold());
    EXPECT_EQ(dump(Table<Letter>(reopened, "l"), &Letter::c), Texts(5000, "a"));
    EXPECT_EQ(file_size(folder.path() / "commit.journal"), 0);
}

TEST_F(Engine, AJournalLargerThanAnyCommitCouldWriteIsNamedAndLeftAlone)
{
    addThree();
    const std::string sound = contentOf(file);
    const dbf::Path journal = folder.path() / "commit.journal";
    setContent(journal, std::string(100, '\1'));
    // Extends the file without writing its contents, so 40 GiB take little room on a file system
    // with sparse files.
    std::filesystem::resize_file(journal, 40ll << 30);
    // Reading by a new program, writing by one already open and taking hold of the folder must all
    // be refused while the journal is there.
    for (const std::function<void()>& action : std::initializer_list<std::function<void()>>{
             [&] { Tables(folder.path()).items.all(); }, [&] { tables.items.append({"c"}); },
             [&] { ASSERT_TRUE(Tables(folder.path()).hold()); }})
        EXPECT_THAT(action, ThrowsMessage<dbf::Error>(HasSubstr("Le journal des enregistrements du dossier " +
                                                                folder.path().string() + " : endommagé")));
    EXPECT_EQ(file_size(journal), 40ll << 30);
    EXPECT_EQ(contentOf(file), sound);

    remove(journal);
    tables.items.append({"c"});
    EXPECT_EQ(tables.items.last().name, "c");
}

TEST_F(Engine, AnObjectIsReadWhereItsRecordPoints)
{
    tables.dossiers.replace({{{"near"}, {}, "kept"}});
    const dbf::Path objects = folder.path() / "dossiers.fpt";
    std::filesystem::resize_file(objects, 40ll << 30);
    EXPECT_EQ(tables.dossiers.first().object, "kept");

    // Other programs leave old objects before the live one, however far in it lies; only its own length is judged.
    const std::int64_t far = 39ll << 30;
    std::string record = contentOf(folder.path() / "dossiers.dbf");
    // The pointer is the last field: it lies before the final byte of the file and is 4 bytes
    // long. It counts blocks of 64 bytes, so 39 GiB become 654 311 424.
    qToLittleEndian(quint32(far / 64), &record[record.size() - 1 - 4]);
    setContent(folder.path() / "dossiers.dbf", record);
    const auto placeObject = [&](std::string_view bytes) {
        std::fstream out(objects, std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(far);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    };
    // An object starts with 8 bytes, whose last four give its length with the high byte first: 4
    // is read, 0x41 is 65 and exceeds the limit by one, and the last case claims 4 294 967 295.
    // The lengths passed to std::string keep the zero bytes, at which a plain literal would end.
    const struct {
        std::string bytes;
        const char* told;
    } cases[] = {
        {std::string("\0\0\0\2\0\0\0\4far!", 12), nullptr},
        {std::string("\0\0\0\2\0\0\0\x41", 8) + std::string(65, 'x'), "objets de la table dossiers du dossier"},
        {std::string("\0\0\0\2\xff\xff\xff\xff", 8), "objets de la table dossiers du dossier"}};
    for (const auto& [bytes, told] : cases) {
        placeObject(bytes);
        if (told)
            EXPECT_THAT([&] { tables.dossiers.all(); }, ThrowsMessage<dbf::Error>(HasSubstr(told)));
        else
            EXPECT_EQ(tables.dossiers.first().object, "far!");
    }
    // Cut short within the object.
    placeObject(std::string("\0\0\0\2\0\0\0\4far!", 12));
    // Leaves the 8 bytes of the head and 2 of the 4 that it announces.
    std::filesystem::resize_file(objects, far + 10);
    EXPECT_THAT([&] { tables.dossiers.all(); },
                ThrowsMessage<dbf::Error>(HasSubstr("Les objets de la table dossiers du dossier " +
                                                    folder.path().string() + " : objet illisible")));

    EXPECT_THAT(
        [&] {
            tables.dossiers.replace({{{}, {}, QByteArray(65, 'x')}});
        },
        ThrowsMessage<dbf::Error>(HasSubstr("objet trop grand")));
    // An object file that cannot be read is replaced all the same.
    tables.dossiers.replace({{{"new"}, {}, "fresh"}});
    EXPECT_EQ(tables.dossiers.first().object, "fresh");
    EXPECT_LT(file_size(objects), 1024u);
}

TEST_F(Engine, OnlyARegularFileIsOpened)
{
    addThree();
    tables.dossiers.replace({{{"a"}, {}, "kept"}});
    enum class Kind { Pipe, Socket, Device, Folder };
    // Puts something other than a regular file in the place of a table or journal. Opening a pipe
    // could wait forever for a writer, and /dev/zero has no end, so a plain open and read would
    // hang the test.
    const auto make = [](Kind kind, const dbf::Path& path) {
        std::filesystem::remove(path);
        if (kind == Kind::Pipe) {
            ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
        }
        if (kind == Kind::Device)
            std::filesystem::create_symlink("/dev/zero", path);
        if (kind == Kind::Folder)
            std::filesystem::create_directory(path);
        if (kind == Kind::Socket) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            // Closing the socket leaves its name in the folder, which is what the test needs.
            close(socket);
        }
    };
    const std::string special = "ouverture impossible (ce n'est pas un fichier ordinaire)";
    const std::string table = "La table items", objects = "Les objets de la table dossiers";
    const struct {
        const char* file;
        Kind kind;
        std::string shown;
        std::string told;
    } cases[] = {{"items.dbf", Kind::Pipe, table, special},
                 {"commit.journal", Kind::Pipe, "Le journal des enregistrements", special},
                 {"dossiers.fpt", Kind::Pipe, objects, special},
                 {"items.dbf", Kind::Socket, table, special},
                 {"items.dbf", Kind::Device, table, special},
                 {"dossiers.fpt", Kind::Device, objects, special},
                 {"items.dbf", Kind::Folder, table, "ouverture impossible (c'est un dossier)"}};
    for (const auto& [name, kind, shown, told] : cases) {
        const dbf::Path path = folder.path() / name;
        const std::string kept = exists(path) ? contentOf(path) : "";
        make(kind, path);
        // A folder opened anew looks for a journal to roll back before anything else.
        Tables opened(folder.path());
        EXPECT_THAT(
            [&] { opened.commit([&] { opened.dossiers.all(), opened.items.all(); }); },
            ThrowsMessage<dbf::Error>(HasSubstr(shown + " du dossier " + folder.path().string() + " : " + told)))
            << name << ' ' << int(kind);
        // Writing through the path would reach the pipe or the device, so it is removed before the
        // contents are put back.
        std::filesystem::remove(path);
        setContent(path, kept);
    }
    EXPECT_EQ(names(tables.items), Texts({"b|1", "a|2", "b|3"}));
}

TEST_F(Engine, AWorkTableThatAPowerCutTakesAwayDoesNotBlockTheRollback)
{
    for (int call = 0, failed = true; failed; ++call) {
        SCOPED_TRACE(call);
        Tables running(folder.path());
        running.items.replace({{"b"}});
        // Makes clear() create the file again, so that its name is new in the folder and can be
        // lost with the power.
        remove(running.work.path());
        {
            const FailingDisk disk(folder.path(), call, FailingDisk::Fault::LoseNames);
            dbf::attempt([&] {
                running.work.clear();
                running.commit([&] {
                    running.work.append({"w"});
                    running.items.append({"c"});
                });
            });
            failed = disk.hasFailed();
        }
        // Whatever the call at which the power went, a new start must succeed, although the
        // unfinished commit may concern a table that is gone.
        ASSERT_NO_THROW(Tables(folder.path()).hold());
    }
}

TEST_F(Engine, ALateRollbackDoesNotUndoLaterWork)
{
    for (const bool whole : {false, true}) {
        for (int call = 0, failed = true; failed; ++call) {
            SCOPED_TRACE(call);
            Tables running(folder.path());
            running.work.replace({{"a"}});
            bool undecided = false;
            {
                const FailingDisk disk(folder.path(), call, FailingDisk::Fault::KeepAll);
                try {
                    running.commit([&] { running.work.clear(); });
                } catch (const dbf::Undecided&) {
                    undecided = true;
                } catch (const dbf::Error&) {
                }
                failed = disk.hasFailed();
            }
            // A commit left in doubt holds its program back until the next start.
            Tables restarted(folder.path());
            Tables& later = undecided ? restarted : running;
            // Were the journal of the failed commit still in force, this work would be rolled back
            // with it.
            ASSERT_NO_THROW(whole ? later.work.replace({{"later"}}) : later.work.append({"later"}));
            ASSERT_EQ(later.work.last().name, "later");
        }
    }
}

TEST_F(Engine, TidyingUpSparesTheUsersCopiesAndTheLastCopyOfATable)
{
    const dbf::Path own = folder.path() / "items.dbf.old";
    const dbf::Path leftover = dbf::Undo::asideOf(file);
    const dbf::Path last = dbf::Undo::asideOf(tables.others.path());
    setContent(own, "put aside by hand");
    addThree();
    // A leftover is a copy beside its table and can go. The file of others is renamed to its aside
    // name below, so that copy is the last one and must stay.
    copy_file(file, leftover);
    rename(tables.others.path(), last);
    ASSERT_TRUE(tables.hold());
    EXPECT_EQ(contentOf(own), "put aside by hand");
    EXPECT_TRUE(exists(last));
    EXPECT_FALSE(exists(leftover));
}

TEST_F(Engine, AnUpdateOrACopyCutsNothingFromAFinerTable)
{
    // Describes the same file as items with finer columns: a price with three decimals and a day
    // with a time.
    struct Fine {
        QString name;
        Money price;
        Whole count = 0;
        Moment day;
    };
    const Moment noon{QDate(2026, 1, 31), QTime(12, 0)};
    dbf::Columns<Fine> columns{
        {"name", &Fine::name, 12}, {"price", &Fine::price, 9}, {"count", &Fine::count, 4}, {"day", &Fine::day}};
    // Index 1 is price, by the order of the list above. The 4255 units stored below are then
    // written as 4.255.
    columns.list[1].decimals = 3;
    Table<Fine> fine(tables, "items", dbf::Keeping::Lasting, columns);
    fine.create();
    fine.replace({{"a", Money::fromUnits(4255), 1, noon}});

    // Changes count through the coarser Item. Writing back the whole record would cut the price to
    // two decimals and drop the time.
    tables.items.updateAll(dbf::everyRow, [](Item& item) { ++item.count; });
    EXPECT_EQ(readByPython(file), Texts({"a|4.255|2|2026-01-31 12:00:00"}));

    // The price is emptied so that the time of day is what stands in the way of the copy. With a
    // bare date, as in the next record, the copy passes.
    fine.replace({{"a", {}, 1, noon}});
    EXPECT_THAT([&] { tables.others.appendFrom(file); }, ThrowsMessage<dbf::Error>(HasSubstr("champ day")));
    fine.replace({{"a", {}, 1, {noon.date}}});
    tables.others.appendFrom(file);
    EXPECT_EQ(tables.others.first().day, noon.date);
}

TEST_F(Engine, TwoProcessesAppendingLoseNothing)
{
    // A forked process shows no window: each waits for the other in silence.
    dbf::Folder::setPatience({});
    const auto restore = qScopeGuard([] { dbf::Folder::setPatience(waitWhileHeld); });
    const pid_t child = fork();
    // Both processes run this loop. The last count is read inside the commit, where the other one
    // cannot append in between, so the counts run from 1 to 300 and sum to 45 150.
    for (int i = 0; i < 150; ++i)
        tables.commit([&] { tables.items.append({child ? "parent" : "child", {}, tables.items.last().count + 1}); });
    // Ends the child without running destructors, which would remove the folder under the parent,
    // or the rest of the tests.
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(tables.items.select(where(&Item::name, "child")).size(), 150u);
    EXPECT_EQ(tables.items.sum(&Item::count), 300 * 301 / 2);
}

TEST_F(Engine, OnlyOneProgramHoldsTheFolder)
{
    {
        Tables first(folder.path());
        EXPECT_TRUE(first.hold());
        EXPECT_FALSE(tables.hold());
    }
    EXPECT_TRUE(tables.hold());
}

TEST_F(Engine, ADamagedFileIsNamedAndLeftAlone)
{
    addThree();
    const std::string sound = contentOf(file);
    // Bytes 8 and 9 give the length of the header, and so the place of the first record.
    const std::size_t record = qFromLittleEndian<quint16>(&sound[8]);
    const auto with = [&](std::size_t at, const std::string& bytes) {
        return std::string(sound).replace(at, bytes.size(), bytes);
    };
    // The head takes 32 bytes and each of the four fields 32 more, so 32 is the first field's
    // name, 43 its kind, 44 its offset, 48 its width, and 160 the end mark. In a record, name
    // starts at 1, price at 13, count at 21 and day at 25: 17 is a digit of 1.50 and 29 the month,
    // which becomes 13.
    const std::pair<const char*, std::string> damages[] = {
        {"empty", ""},
        {"cut in the header", sound.substr(0, 70)},
        {"cut in a record", sound.substr(0, sound.size() - 9)},
        {"version", with(0, "Z")},
        {"too many records", with(4, "\xff\xff\xff\xff")},
        {"too few records", with(4, "\x01")},
        {"header length", with(8, "\xff\x7f")},
        {"record length", with(10, "\x05")},
        {"field name", with(32, "X")},
        {"unknown kind", with(43, "?")},
        {"other kind", with(75, "C")},
        {"offset", with(44, "\x70")},
        {"width", with(48, "\xf0")},
        {"no end of fields", with(160, "A")},
        {"record mark", with(record, "#")},
        {"digits", with(record + 17, "x")},
        {"date", with(record + 29, "13")},
    };
    for (const auto& [what, bytes] : damages) {
        SCOPED_TRACE(what);
        setContent(file, bytes);
        EXPECT_THAT([&] { tables.items.all(); }, ThrowsMessage<dbf::Error>(HasSubstr("La table items du dossier " +
                                                                                     folder.path().string() + " : ")));
        EXPECT_THROW(tables.items.updateAll(dbf::everyRow, [](Item&) {}), dbf::Error);
        EXPECT_THROW(tables.items.removeAll(where(&Item::name, "a")), dbf::Error);
        // Neither the reading nor the refused changes may alter a byte of the damaged file.
        EXPECT_EQ(contentOf(file), bytes);
    }
    remove(file);
    EXPECT_THROW(tables.items.check(), dbf::Error);
    EXPECT_THROW(tables.items.append({}), dbf::Error);
    EXPECT_FALSE(exists(file));

    // A work table holds nothing lasting, so check() replaces its rubbish with an empty table.
    setContent(folder.path() / "work.dbf", "rubbish");
    tables.work.check();
    EXPECT_TRUE(tables.work.isEmpty());
}

TEST_F(Engine, RandomDamageGivesAnErrorOrRecordsAndNothingWorse)
{
    tables.dossiers.replace({{{"a", 1_dh, 2, QDate(2026, 1, 1)}, now(), "object"}});
    std::mt19937 random(1);
    int errors = 0;
    for (const char* name : {"dossiers.dbf", "dossiers.fpt"}) {
        const std::string sound = contentOf(folder.path() / name);
        // Tries three random values at each byte of the file, one at a time. The fixed seed
        // repeats the same damage at each run.
        for (std::size_t at = 0; at < sound.size() * 3; ++at) {
            std::string bytes = sound;
            bytes[at / 3] = char(random());
            setContent(folder.path() / name, bytes);
            try {
                tables.dossiers.all();
            } catch (const dbf::Error&) {
                ++errors;
            }
        }
        setContent(folder.path() / name, sound);
    }
    // Shows that damage is noticed often; an exception of another type would end the test as a
    // failure.
    EXPECT_GT(errors, 100);
}

} // namespace
} // namespace korvale
