/*
 * Carries out the maintenance work on the shop's stored data, from the journal and the stock lots
 * to the letterhead and the logo. The journal, the letterhead and the merged lot list are written
 * inside books.commit, while the logo is a file, replaced by copy and rename.
 */
#include "shell/maintenance.h"

#include "data/password.h"

namespace korvale::shell {

bool isInitialisationPassword(const Books& books, const QString& typed)
{
    // The empty check comes first, so an empty field is refused without any comparison.
    return !typed.isEmpty() && passwordMatches(typed, books.reglage.first().mot, books.reglage);
}

void emptyJournal(Books& books)
{
    books.commit("l'initialisation du journal", [&] { books.atf.clear(); });
}

void compactLots(Books& books)
{
    books.frrk.sortInto(books.frrk1, &Lot::nom);
    books.frrk1.sortInto(books.frrk2, &Lot::nom);
    std::vector<Lot> merged;
    std::map<std::tuple<QString, Whole, Rate>, std::size_t> ranks;
    for (const Lot& lot : books.frrk2.all()) {
        // The first lot of a key opens a row at quantity 0 and its own quantity is added below:
        // lots of 3 and 4 with equal nom, cd and taux end as one row of 7.
        const auto [rank, isNew] = ranks.try_emplace({lot.nom, lot.cd, lot.taux}, merged.size());
        if (isNew)
            merged.push_back({lot.nom, lot.cat, lot.type, lot.cd, lot.han, lot.taux, lot.pach, 0, lot.bia, lot.tauxx});
        merged[rank->second].qte += lot.qte;
    }
    books.commit("le regroupement du stock", [&] { books.frrk.replace(merged); });
}

void saveLetterhead(Books& books, const Letterhead& typed)
{
    books.commit("l'en-tête des factures", [&] {
        books.logo.updateOrAppend(dbf::everyRow, [&](Letterhead& head) {
            head = {typed.pied, upper(typed.sos), upper(typed.ville)};
        });
    });
}

void installLogo(Books& books, const dbf::Path& picture)
{
    dbf::Disk& disk = dbf::disk();
    const dbf::Path folder = dbf::findEntry(books.path(), "logo").value_or(books.path() / "logo");
    const std::optional<dbf::Path> earlier = books.logoPicture();
    const dbf::Path logo = earlier.value_or(folder / "logo.jpg");
    disk.makeFolder(folder);
    // Copied under another name and then renamed, so a copy that fails leaves the present logo as
    // it was.
    dbf::copyFile(picture, folder / "logo.new");
    disk.rename(folder / "logo.new", logo);
    disk.flushFolder(folder);
    if (!earlier)
        return;
    for (const dbf::Path& file : disk.list(folder))
        if (dbf::lowerCase(dbf::utf8(file.extension())) == ".jpg" && dbf::lowerCase(dbf::utf8(file.stem())) != "logo")
            disk.remove(file);
}

} // namespace korvale::shell
