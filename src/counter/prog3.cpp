// The order-taking program. It runs beside the shop program, so it does not hold the folder.

#include "counter/windows/windows.h"
#include "ui/program.h"

int main(int argc, char* argv[])
{
    return korvale::runProgram(argc, argv, [](korvale::Books& books) {
        books.cat11.check();
        books.adis.check();
        korvale::Registry registry;
        korvale::counter::addOrderTakingWindow(registry);
        registry.make("commande", books)->run();
        return 0;
    });
}
