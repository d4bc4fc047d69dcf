// Makes a new data folder and prints its two first passwords, which are stored nowhere in the clear.

#include "data/books.h"
#include "data/password.h"

#include <iostream>

int main(int argc, char* argv[])
{
    using namespace korvale;
    if (argc != 2) {
        std::cerr << "usage : mkdata DOSSIER\n";
        return 2;
    }
    const QString login = randomPassword();
    const QString initialisation = randomPassword();
    try {
        createBooks(argv[1], hashPassword(login), hashPassword(initialisation));
    } catch (const dbf::Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    std::cout << "ADMINISTRATEUR: " << login.toStdString() << "\nINITIALISATION: " << initialisation.toStdString()
              << '\n';
}
