/*
 * Gives the backup tests a shop in a temporary folder, whose drive D exists but has no backup
 * folder yet. `trade()` moves the shop to a new, recognisable state, while `filesIn()` and
 * `live()` capture a state as a map that can be compared with another one.
 */
#pragma once

#include "backup/backup.h"
#include "support/shop.h"

namespace korvale::backup {

/// A stocked shop with an empty drive D.
class SavedShop : public Shop {
protected:
    using Files = std::map<std::string, std::string>;

    SavedShop()
    {
        stockUp();
        trade();
        create_directories(saved.parent_path());
    }

    /// Changes each table that a backup holds, and some that it does not.
    void trade()
    {
        // The number grows with each trade, so no two rounds leave the same bytes; the accents
        // bring the encoding into play.
        const QString mark = "ÉTÉ " + digits(++round_);
        books.commit([&] {
            const auto addBlank = []<class... R>(Table<R>&... tables) { (tables.append({}), ...); };
            addBlank(books.nou, books.ism, books.chhal, books.han, books.san, books.frrk, books.sik, books.bia,
                     books.bis, books.amri, books.siki, books.cre, books.sika, books.ctl, books.bank, books.banq);
            // The card table shrinks while others grow, so a later state does not simply contain
            // the earlier one.
            books.cat.removeFirst(dbf::everyRow);
            books.atf.append({.num = round_, .date = now().date, .tot = 12.5_dh, .cli = mark});
            books.amr.append({.date = now()});
            books.nom.append({mark});
            books.dz.append({.nom = mark});
            books.logo.replace({{.sos = mark}});
            logIn(mark);
        });
    }

    /// The bytes of a table file that follow the day on which it was written.
    static std::string undated(const dbf::Path& file) { return contentOf(file).erase(0, 4); }

    // Looks at one level only: a directory counts as an entry with empty contents, whatever it
    // holds.
    static Files filesIn(const dbf::Path& place)
    {
        Files files;
        for (const dbf::Path& entry : dbf::disk().list(place))
            files[entry.filename()] = is_directory(entry) ? "" : undated(entry);
        return files;
    }

    Files live(const Texts& names) const
    {
        Files files;
        for (const QString& name : names)
            files[name.toStdString() + ".dbf"] = undated(folder.path() / (name.toStdString() + ".dbf"));
        return files;
    }

    // The tables of a backup made at quitting. It must be declared before `nineteen`, which is
    // initialised from it.
    const Texts seventeen =
        QString("cat nou ism chhal han san atf amr frrk sik bia bis amri siki cre nom dz").split(' ');
    const Texts nineteen = seventeen + Texts{"logo", "sika"};
    const dbf::Path saved = folder.path() / "drives/D/DONNEESVELMAR";

private:
    Whole round_ = 0;
};

} // namespace korvale::backup
