/*
 * Puts the shop's tables on a drive and gets them back. Both ways first look for the drive's
 * backup folder and answer with a Refusal if there is none, while a failure during the work comes
 * out as an exception. BackupFolder replaces the files in stages; the code here picks the tables,
 * words the messages and wraps a restore in one commit.
 */
#include "backup/backup.h"

namespace korvale::backup {
namespace {

/// The drive's backup folder, if there is one within reach.
std::optional<BackupFolder> findFolder(const Books& books, char letter)
{
    // Stays empty if the drive cannot be read, so the callers treat that like a drive without a
    // backup folder.
    std::optional<BackupFolder> found;
    // A drive without its medium fails the very question.
    dbf::attempt([&] {
        const auto entry = dbf::findEntry(dbf::driveRoot(books.path(), letter), folderName);
        if (entry && dbf::disk().isFolder(*entry))
            found.emplace(*entry);
    });
    return found;
}

/// A size as a drive's properties show it.
QString sizeText(std::int64_t bytes, bool roundUp)
{
    // The room needed is rounded up and the room left rounded down, so rounding cannot hide a
    // shortage: 1,600,000 bytes show as 1,6 Mo needed but 1,5 Mo free.
    constexpr double kilo = 1024;
    const auto rounded = [&](double value) { return roundUp ? std::ceil(value) : std::floor(value); };
    if (bytes < kilo * kilo)
        return digits(Whole(rounded(bytes / kilo))) + " Ko";
    return QString::number(rounded(bytes / kilo / kilo * 10) / 10, 'f', 1).replace('.', ',') + " Mo";
}

QString shortageText(char letter, const Shortage& shortage)
{
    const QString figures = " demande " + sizeText(shortage.needed, true) + " d'espace libre et il n'en reste que " +
                            sizeText(shortage.free, false) + ".";
    // Without the old backup in the way, the new one would not fit even alone.
    if (!shortage.oldInTheWay)
        return "Le lecteur " + driveName(letter) + " n'a pas assez de place : la sauvegarde" + figures;
    return "Le lecteur " + driveName(letter) + " n'a pas la place de deux sauvegardes : la nouvelle" + figures +
           " L'ancienne sauvegarde reste en place jusqu'à ce que la nouvelle soit complète.";
}

} // namespace

Tables tablesOf(Books& books, Extent extent)
{
    Tables tables{&books.cat,  &books.nou,  &books.ism,  &books.chhal, &books.han, &books.san,
                  &books.atf,  &books.amr,  &books.frrk, &books.sik,   &books.bia, &books.bis,
                  &books.amri, &books.siki, &books.cre,  &books.nom,   &books.dz};
    if (extent == Extent::Full)
        tables.insert(tables.end(), {&books.logo, &books.sika});
    return tables;
}

QString driveName(char letter)
{
    return QChar(letter) + QString(":\\");
}

Verdict backUp(Books& books, char letter, Extent extent)
{
    // A first backup creates the folder. A failure here is not reported, since the second search
    // decides whether there is a folder to use.
    if (!findFolder(books, letter))
        dbf::attempt([&] { dbf::disk().makeFolder(dbf::driveRoot(books.path(), letter) / folderName); });
    const std::optional<BackupFolder> folder = findFolder(books, letter);
    if (!folder)
        return Refusal{"Avertissement",
                       "              Lecteur " + driveName(letter) + " non trouvé!!!!!!                 "};
    // A shop that runs from its backup folder would lose every table that a backup does not hold.
    if (std::error_code unknown; std::filesystem::equivalent(folder->path(), books.path(), unknown))
        throw dbf::Error(folder->path(), "c'est le dossier des données en service", dbf::Error::Of::Folder);
    // A shortage is found before any new table is written, so a refusal leaves the drive with the
    // backup it had.
    if (const std::optional<Shortage> shortage = folder->store(tablesOf(books, extent)))
        return Refusal{"Avertissement", shortageText(letter, *shortage)};
    return {};
}

Verdict restore(Books& books, char letter)
{
    const std::optional<BackupFolder> folder = findFolder(books, letter);
    if (!folder)
        return Refusal{"Avertissement", "          Bases données introuvables!!!!!!!!!!         "};
    // The extent is worked out from the files: either of the two tables that only a full backup
    // holds marks it as full. If just one of them is there, the loop below throws for the other
    // instead of leaving it out unnoticed.
    const Extent extent = folder->copyOf(books.logo) || folder->copyOf(books.sika) ? Extent::Full : Extent::AtQuit;
    // The commit changes no table before every copy has been read and checked.
    BackupFolder::namingTables([&] {
        books.commit("la restauration des tables", [&] {
            for (dbf::TableBase* table : tablesOf(books, extent)) {
                const std::optional<dbf::Path> copy = folder->copyOf(*table);
                if (!copy)
                    throw dbf::Error(folder->path() / (table->name() + ".dbf"), "absente de la sauvegarde");
                // Emptied first, so that the copy replaces the records instead of adding to them.
                table->clear();
                table->appendFrom(*copy);
            }
        });
    });
    return {};
}

} // namespace korvale::backup
