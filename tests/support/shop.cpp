/*
 * Gives the tests a shop with known contents, and ways to look at its files from outside: raw
 * bytes, Python's reading of a table, and a second process that holds a lock. The Shop constructor
 * stops the clock, creates the books and logs in, in that order. The add methods write straight to
 * the tables and keep a card's total in step with its lots; stockUp() groups them in one commit.
 */
#include "support/shop.h"

#include <QProcess>

#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

// These stand in the global namespace because GoogleTest finds PrintTo in the namespace of the
// type it prints.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (const QString& text : texts)
        *out << "\n    \"" << text.toStdString() << "\",";
    *out << '}';
}

void PrintTo(const QDate& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

namespace korvale {

// The child takes the lock and writes one byte to the pipe; the parent's read waits for that byte,
// so the lock is held when the constructor returns.
LockHolder::LockHolder(const dbf::Path& file, int seconds)
{
    int held[2];
    if (pipe(held) != 0)
        throw std::runtime_error("no pipe");
    process_ = fork();
    if (process_ == 0) {
        // Only calls that are safe after a fork.
        const int handle = ::open(file.c_str(), O_RDWR | O_CREAT, 0666);
        if (handle < 0 || flock(handle, LOCK_EX) != 0 || write(held[1], "x", 1) != 1)
            _exit(1);
        sleep(unsigned(seconds));
        _exit(0);
    }
    // With the parent's copy closed, a child that exits without writing ends the read with 0
    // instead of leaving it waiting.
    close(held[1]);
    char answer = 0;
    const bool locked = read(held[0], &answer, 1) == 1;
    close(held[0]);
    if (!locked)
        throw std::runtime_error("the lock was not taken");
}

void LockHolder::release()
{
    // Lets release() be called before the destructor calls it again: kill() with 0 would signal
    // the whole process group.
    if (process_ <= 0)
        return;
    kill(process_, SIGKILL);
    // Waiting for the child's end makes sure that its lock is gone on return.
    waitpid(process_, nullptr, 0);
    process_ = 0;
}

std::string contentOf(const dbf::Path& file)
{
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void setContent(const dbf::Path& file, const std::string& bytes)
{
    // Removing first makes a new file: a handle open on the old one keeps the old bytes.
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

QString outputOf(const QString& program, const QStringList& arguments, int status)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120'000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), status) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

Texts readByPython(const dbf::Path& table)
{
    const QString script = "import sys, dbfread\n"
                           "for r in dbfread.DBF(sys.argv[1]): print('|'.join(str(v) for v in r.values()))";
    return outputOf("/usr/bin/python3", {"-X", "utf8", "-c", script, table.c_str()}).split('\n', Qt::SkipEmptyParts);
}

Shop::Shop()
{
    setClock(Moment{QDate(2026, 3, 10), QTime(10, 30, 15, 250)});
    // books is a member, so it already stands on the still empty folder when createBooks() fills
    // it.
    createBooks(folder.path(), {}, {});
    logIn(administrator);
}

Shop::~Shop()
{
    setClock({});
}

Card Shop::addCard(const QString& type, Money face, const QString& name)
{
    const Card card{
        .cat = face, .type = type, .type1 = familyOf(type), .nom = name.isEmpty() ? cardName(type, face) : name};
    books.cat.append(card);
    return card;
}

void Shop::addLot(const Card& card, Place place, Rate rate, Whole quantity)
{
    books.frrk.append({.nom = card.nom,
                       .cat = card.cat,
                       .type = card.type,
                       .cd = numberOf(place),
                       .han = nameOf(place),
                       .taux = rate,
                       .pach = priceAt(card.cat, rate),
                       .qte = quantity});
    // One total covers all lots of a type and face value, whatever their place or rate: JAWAL 10
    // gets 100 + 50 + 20 = 170.
    books.chhal.updateOrAppend(
        [&](const Row<CardTotal>& row) {
            return row[&CardTotal::type] == card.type && row[&CardTotal::cat] == card.cat;
        },
        [&](CardTotal& total) {
            total = {card.cat, card.type, total.qte + quantity};
        });
}

void Shop::addRateFreeLot(const QString& article, Place place, Money price, Whole quantity)
{
    books.cat10.updateOrAppend(where(&Card::nom, article), [&](Card& card) { card.nom = article; });
    books.frrk10.append({.type = article, .cd = numberOf(place), .han = nameOf(place), .pach = price, .qte = quantity});
    books.chhal10.updateOrAppend(where(&CardTotal::type, article), [&](CardTotal& total) {
        total = {{}, article, total.qte + quantity};
    });
}

void Shop::stockUp()
{
    books.commit([&] {
        const Card jawal = addCard("JAWAL", 10_dh);
        addLot(jawal, Place::Main, 6_pc, 100);
        addLot(jawal, Place::Small, 6_pc, 50);
        addLot(jawal, Place::Small, 7_pc, 20);
        addLot(addCard("JAWAL EXP", 20_dh), Place::Small, 6_pc, 30);
        const Card inwi = addCard("INWI", 50_dh);
        addLot(inwi, Place::Main, 8_pc, 40);
        addLot(inwi, Place::Small, 8_pc, 10);
        addLot(addCard(otherArticles, 60_dh, "CHARGEUR"), Place::Small, 25_pc, 8);
        addRateFreeLot("CABLE USB", Place::Main, 12_dh, 30);
        addRateFreeLot("CABLE USB", Place::Small, 12_dh, 15);
        books.cre.append({{.tauxj = 4_pc, .tauxi = 5_pc}, "ALAMI", "KARIM", "AB1234", "12 RUE DES ORANGERS"});
        books.bia.append({{.tauxj = 6_pc, .tauxi = 8_pc}, 1, "ATLAS", ""});
    });
}

} // namespace korvale
