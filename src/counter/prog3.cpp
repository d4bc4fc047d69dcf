// The order-taking program. It runs beside the shop program, so it does not hold the folder; it holds the seat of
// the order-taking program alone, of which one serves a folder.

#include "counter/orders.h"
#include "counter/windows/windows.h"
#include "ui/program.h"

int main(int argc, char* argv[])
{
    return korvale::runProgram(argc, argv, [](korvale::Books& books) {
        if (!korvale::counter::takeSeat(books)) {
            korvale::tell("KORVALE",
                          "La prise de commandes est déjà ouverte sur ce dossier de données : une seule peut y "
                          "travailler à la fois.");
            return 1;
        }
        books.cat11.check();
        books.adis.check();
        korvale::Registry registry;
        korvale::counter::addOrderTakingWindow(registry);
        registry.make("commande", books)->run();
        return 0;
    });
}
