/*
 * Takes the data folder before opening a window by name, and returns 1 when it is already held.
 * The shop then needs cool11 to end in loggedIn before cool opens; otherwise it returns 0 at once.
 */
#include "shell/start.h"

#include "shell/windows/windows.h"

namespace korvale::shell {
namespace {

bool takeFolder(Books& books)
{
    if (!books.hold()) {
        tell("KORVALE", "Ce dossier de données est déjà utilisé par un autre programme Korvale.");
        return false;
    }
    books.check();
    return true;
}

} // namespace

int runShop(Books& books)
{
    if (!takeFolder(books))
        return 1;
    if (openWindow("cool11", books) == loggedIn)
        openWindow("cool", books);
    return 0;
}

int runCompaction(Books& books)
{
    if (!takeFolder(books))
        return 1;
    openWindow("bb", books);
    return 0;
}

} // namespace korvale::shell
