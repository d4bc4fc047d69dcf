/*
 * Checks a data folder, finds its logo and creates a new folder with its first records. Creation
 * and checking pass over the same tables, those kept as copies, so a new folder holds what `check`
 * asks for.
 */
#include "data/books.h"

namespace korvale {

void Books::check()
{
    for (dbf::TableBase* table : tables())
        if (table->keeping() != Copy)
            table->check();
}

std::optional<dbf::Path> Books::logoPicture() const
{
    const auto folder = dbf::findEntry(path(), "logo");
    return folder ? dbf::findEntry(*folder, "logo.jpg") : std::nullopt;
}

QString cardName(const QString& type, Money face)
{
    return type + ' ' + digits(face.rounded());
}

void createBooks(const dbf::Path& folder, const QString& administratorPassword, const QString& initialisationPassword)
{
    dbf::disk().makeFolder(folder);
    // Looked for before any table is created, so existing tables are not touched. The extension is
    // compared in lower case, so ".DBF" counts too.
    for (const dbf::Path& entry : dbf::disk().list(folder))
        if (dbf::lowerCase(dbf::utf8(entry.extension())) == ".dbf")
            throw dbf::Error(entry, "le dossier contient déjà des tables");
    dbf::disk().makeFolder(folder / "logo");

    Books books(folder);
    for (dbf::TableBase* table : books.tables())
        if (table->keeping() != Books::Copy)
            table->create();
    books.commit("le nouveau dossier de données", [&] {
        books.dz.append({.nom = administrator, .mot = administratorPassword});
        books.reglage.append({initialisationPassword});
        books.dev.append({"DHS"});
        books.chartobj.replace({Chart{}});
        for (const Place place : {Place::Main, Place::Small})
            books.han.append({.cd = numberOf(place), .han = nameOf(place)});
        // Five cards for each operator, named by the same rule as `cardName` gives elsewhere.
        for (const QString& type : operators)
            for (const int value : {10, 20, 50, 100, 200})
                books.cat11.append(
                    {.cat = Money::whole(value), .type = type, .nom = cardName(type, Money::whole(value))});
    });
}

} // namespace korvale
