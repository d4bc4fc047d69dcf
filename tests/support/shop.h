// The one way to make a shop for a test, and to read back what it holds.
#pragma once

#include "data/ledger.h"
#include "ui/regional.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);
void PrintTo(const QDate& date, std::ostream* out);

namespace korvale {

template <class Tag> void PrintTo(Hundredths<Tag> value, std::ostream* out)
{
    *out << shown(value).toStdString();
}

constexpr Money operator""_dh(unsigned long long dirhams)
{
    return Money::whole(qint64(dirhams));
}
constexpr Money operator""_dh(long double dirhams)
{
    return Money::fromUnits(qint64(dirhams * 100 + 0.5));
}
constexpr Rate operator""_pc(unsigned long long percent)
{
    return Rate::whole(qint64(percent));
}
constexpr Rate operator""_pc(long double percent)
{
    return Rate::fromUnits(qint64(percent * 100 + 0.5));
}

using Texts = QStringList;

/// Each record as its chosen fields, joined by '|'.
template <class R, class... Members> Texts dump(const Table<R>& table, Members... members)
{
    Texts lines;
    for (const R& record : table.all())
        lines.push_back(Texts{shown(record.*members)...}.join('|'));
    return lines;
}

/// A folder that goes away with the test.
class TemporaryFolder {
public:
    dbf::Path path() const { return folder_.path().toStdString(); }

private:
    QTemporaryDir folder_;
};

std::string contentOf(const dbf::Path& file);
void setContent(const dbf::Path& file, const std::string& bytes);

/// Another program that holds the lock of a file, as one that is inside a commit holds `commit.lock`.
class LockHolder {
public:
    /// Returns once the lock is held; it is let go after this many seconds at most.
    LockHolder(const dbf::Path& file, int seconds);
    LockHolder(const LockHolder&) = delete;
    ~LockHolder() { release(); }

    void release();

private:
    int process_ = 0;
};

/// Runs a program to its end, and gives what it printed. The test fails unless it ends with `status`.
QString outputOf(const QString& program, const QStringList& arguments, int status = 0);
/// The records of a table as Python's dbfread sees them, fields joined by '|'.
Texts readByPython(const dbf::Path& table);

/// A shipped data folder, with the administrator logged in and the clock stopped on 10/03/2026 at 10:30:15.25.
class Shop : public testing::Test {
protected:
    Shop();
    ~Shop() override;

    void logIn(const QString& user) { books.uti.replace({{user}}); }

    /// Adds a card, with a threshold of 0.
    Card addCard(const QString& type, Money face, const QString& name = {});
    /// Adds a lot, and raises the card's total.
    void addLot(const Card& card, Place place, Rate rate, Whole quantity);
    /// The same for a rate-free article, which is added to the catalogue if need be.
    void addRateFreeLot(const QString& article, Place place, Money price, Whole quantity);

    /// What most tests start from:
    /// - JAWAL 10: at 6 %, 100 in the main stock and 50 in the small one; at 7 %, 20 in the small one
    /// - JAWAL EXP 20: at 6 %, 30 in the small stock
    /// - INWI 50: at 8 %, 40 in the main stock and 10 in the small one
    /// - CHARGEUR, an "AUTRES" article of 60: at 25 %, 8 in the small stock
    /// - CABLE USB, rate-free: at 12.00, 30 in the main stock and 15 in the small one
    /// - the client ALAMI (CIN AB1234), at 4 % for JAWAL and 5 % for INWI
    /// - the supplier ATLAS (number 1), at 6 % for JAWAL and 8 % for INWI
    void stockUp();

    /// "nom|cd|taux|qte" for each lot.
    Texts lots() const { return dump(books.frrk, &Lot::nom, &Lot::cd, &Lot::taux, &Lot::qte); }
    /// "type|cat|qte" for each card total.
    Texts totals() const { return dump(books.chhal, &CardTotal::type, &CardTotal::cat, &CardTotal::qte); }
    Texts auditLog() const { return dump(books.ctl, &AuditLine::op); }

    TemporaryFolder folder;
    Books books{folder.path()};
};

} // namespace korvale
