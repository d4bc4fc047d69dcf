#include "shell/users.h"

#include "data/password.h"

namespace korvale::shell {
namespace {

auto isNamed(const QString& name)
{
    return [name = upper(name.trimmed())](const Row<User>& user) { return upper(user[&User::nom].trimmed()) == name; };
}

bool matches(const QString& typed, const QString& stored)
{
    return passwordMatches(normalisedPassword(typed), stored);
}

QString storedForm(const QString& typed)
{
    return hashPassword(normalisedPassword(typed));
}

} // namespace

bool logIn(Books& books, const QString& name, const QString& password)
{
    // A user whose password is empty never logs in, whatever blanks are typed.
    const auto user = books.dz.find([&, named = isNamed(name)](const Row<User>& row) {
        const QString stored = row[&User::mot];
        return named(row) && !stored.isEmpty() && matches(password, stored);
    });
    if (user)
        books.commit("l'ouverture de la session", [&] { books.uti.replace({{user->nom}}); });
    return user.has_value();
}

void createUser(Books& books, const QString& name, const QString& password)
{
    books.commit("l'utilisateur " + upper(name.trimmed()).toStdString(), [&] {
        audit(books, "Création nouveau utilisateur : " + name.trimmed());
        books.dz.append({upper(name.trimmed()), storedForm(password)});
    });
}

bool isPasswordOf(const Books& books, const QString& name, const QString& password)
{
    const auto user = books.dz.find(isNamed(name));
    return user && matches(password, user->mot);
}

void changePassword(Books& books, const QString& name, const QString& password)
{
    books.commit("le mot de passe", [&] {
        audit(books, "Modification mot de passe pour : " + name.trimmed());
        books.dz.updateFirst(isNamed(name), [&](User& user) { user.mot = storedForm(password); });
    });
}

std::optional<Stored<User>> ownerOfSecondPassword(const Books& books, const QString& password)
{
    return books.dz.find([&](const Row<User>& user) { return matches(password, user[&User::pass]); });
}

void changeSecondPassword(Books& books, const QString& oldPassword, const QString& password)
{
    if (auto user = ownerOfSecondPassword(books, oldPassword)) {
        user->pass = storedForm(password);
        books.commit("le deuxième mot de passe", [&] { books.dz.update(*user); });
    }
}

} // namespace korvale::shell
