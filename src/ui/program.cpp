/*
 * Sets up the Qt application and the books of the current folder, then runs the caller's body
 * under a guard that turns its outcome into an exit status.
 */
#include "ui/program.h"

#include "ui/messages.h"
#include "ui/theme.h"

#include <QApplication>

namespace korvale {

int runProgram(int, char* argv[], const std::function<int(Books&)>& body)
{
    // Qt keeps a reference to this count, so it must outlive the application.
    int ownNameOnly = 1;
    const QApplication application(ownNameOnly, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    applyTheme();
    dbf::Folder::setPatience(waitWhileHeld);
    Books books(std::filesystem::current_path());
    return runOn(books, body);
}

int runOn(Books& books, const std::function<int(Books&)>& body)
{
    // Stays 1 unless `body` returns a value.
    int status = 1;
    guarded([&] {
        during("le démarrage de Korvale dans le dossier " + QString::fromStdString(dbf::utf8(books.path())),
               [&] { status = body(books); });
    });
    return status;
}

} // namespace korvale
