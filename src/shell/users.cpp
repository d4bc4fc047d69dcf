/*
 * Looks up, creates and authenticates users in the table books.dz. Names are compared trimmed and
 * in upper case, and passwords go through normalisedPassword both when hashed and when compared,
 * so the two sides agree. A successful login leaves the user's name as the one row of books.uti.
 * Changes to either table are made inside books.commit.
 */
#include "shell/users.h"

#include "data/password.h"

namespace korvale::shell {
namespace {

auto isNamed(const QString& name)
{
    // The name is normalised once and captured by value, so the predicate does not depend on the
    // argument's lifetime. A typed " ali " matches a stored "Ali".
    return [name = upper(name.trimmed())](const Row<User>& user) { return upper(user[&User::nom].trimmed()) == name; };
}

std::optional<Stored<User>> userNamed(const Books& books, const QString& name)
{
    // Each match overwrites the one before, so the full scan leaves the last record of the name,
    // or nothing.
    std::optional<Stored<User>> user;
    books.dz.scan([&, named = isNamed(name)](const Row<User>& row) {
        if (named(row))
            user = row.record();
    });
    return user;
}

bool matches(const Books& books, const QString& typed, const QString& stored)
{
    return passwordMatches(normalisedPassword(typed), stored, books.dz);
}

QString storedForm(const QString& typed)
{
    return hashPassword(normalisedPassword(typed));
}

} // namespace

bool logIn(Books& books, const QString& name, const QString& password)
{
    // A user whose password is empty never logs in, whatever blanks are typed.
    const auto user = userNamed(books, name);
    if (!user || user->mot.isEmpty() || !matches(books, password, user->mot))
        return false;
    // Replacing the whole table keeps a single current user, under the name as stored rather than
    // as typed.
    books.commit("l'ouverture de la session", [&] { books.uti.replace({{user->nom}}); });
    return true;
}

Verdict checkNewUser(const Books& books, const QString& name)
{
    if (name.trimmed().isEmpty())
        return Refusal{"AVERTISSEMENT", "NOM UTILISATEUR VIDE::::::::"};
    if (books.dz.any(isNamed(name)))
        return Refusal{"AVERTISSEMENT", "CET UTILISATEUR EXISTE DEJA::::::::\n"
                                        "POUR LUI DONNER UN NOUVEAU MOT DE PASSE : CHANGE. MOT PASSE"};
    return {};
}

Verdict createUser(Books& books, const QString& name, const QString& password)
{
    // A Verdict tests true when it holds a refusal, so an empty one lets the creation go on.
    if (Verdict verdict = checkNewUser(books, name))
        return verdict;
    books.commit("l'utilisateur " + upper(name.trimmed()).toStdString(), [&] {
        audit(books, "Création nouveau utilisateur : " + name.trimmed());
        books.dz.append({upper(name.trimmed()), storedForm(password)});
    });
    return {};
}

bool isPasswordOf(const Books& books, const QString& name, const QString& password)
{
    const auto user = userNamed(books, name);
    return user && matches(books, password, user->mot);
}

void changePassword(Books& books, const QString& name, const QString& password)
{
    books.commit("le mot de passe de " + upper(name.trimmed()).toStdString(), [&] {
        audit(books, "Modification mot de passe pour : " + name.trimmed());
        // Hashed once, so every record of the name receives the same stored value.
        const QString stored = storedForm(password);
        books.dz.updateAll(isNamed(name), [&](User& user) { user.mot = stored; });
    });
}

std::optional<Stored<User>> ownerOfSecondPassword(const Books& books, const QString& password)
{
    return books.dz.find([&](const Row<User>& user) { return matches(books, password, user[&User::pass]); });
}

void changeSecondPassword(Books& books, const QString& oldPassword, const QString& password)
{
    // Only the first owner's record changes; when no record matches, nothing is written.
    if (auto user = ownerOfSecondPassword(books, oldPassword)) {
        user->pass = storedForm(password);
        books.commit("le deuxième mot de passe", [&] { books.dz.update(*user); });
    }
}

} // namespace korvale::shell
