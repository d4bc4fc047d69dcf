/*
 * Times the opening of windows and a credit sale typed step by step through a Driver. The start
 * group compares the login window and the main menu on both shops. The sales group keeps the best
 * time of each step, holds the slowest to two plain reads, and compares the validation with the
 * empty shop's.
 */
#include "bench.h"
#include "shell/windows/windows.h"

namespace korvale::bench {
namespace {

/// The seconds of each step of a credit sale: the opening, each run of keys, and last the validation.
std::vector<double> stepsOfASale(Books& books)
{
    // The optional lets the opening be timed inside a lambda while the window lives on for the
    // steps after it.
    std::optional<Driver> w;
    std::vector<double> steps{once([&] { w.emplace(shell::addWindows, "facture", books); })};
    for (const char* keys : {"\n", "\n", "\n", "A\n", "\n", "\n", "\n", "1\n", "\n", "2\n"})
        steps.push_back(once([&] { w->type(keys); }));
    steps.push_back(untilPreview([&] { w->type("\n"); }));
    return steps;
}

std::vector<double> bestSteps(Books& books)
{
    std::vector<double> least = stepsOfASale(books);
    // The least is taken step by step over nine sales: sales of 5 and 9 ms, then 6 and 7 ms, give
    // 5 and 7.
    for (int again = 0; again < 8; ++again)
        std::ranges::transform(least, stepsOfASale(books), least.begin(), std::ranges::min);
    return least;
}

double opening(const QString& window, Books& books)
{
    // The temporary Driver ends with the statement, so its destruction is timed too.
    return seconds([&] { Driver(shell::addWindows, window, books); });
}

const Group start(3, "start", [](const Shops& shops) {
    const auto [login, emptyLogin] = inTurn(
        [](Books& books) {
            // A second Books on the same folder brings the opening and checking of the tables into
            // the measure.
            Books fresh(books.path());
            fresh.hold();
            fresh.check();
            Driver(shell::addWindows, "cool11", fresh);
        },
        shops);
    ratio("the login window", login, "empty shop", emptyLogin, 1.5);
    const auto [menu, emptyMenu] = inTurn([](Books& books) { Driver(shell::addWindows, "cool", books); }, shops);
    ratio("the main menu", menu, "empty shop", emptyMenu, 1.5);
});

const Group sales(4, "sales", [](const Shops& shops) {
    const std::vector<double> steps = bestSteps(shops.big);
    ratio("the slowest step of a sale", std::ranges::max(steps), "R", shops.read, 2);
    ratio("its validation, up to the ticket", steps.back(), "empty shop", bestSteps(shops.empty).back(), 1.5);
    ratio("opening the archive", opening("editfact", shops.big), "R", shops.read, 2);
});

} // namespace
} // namespace korvale::bench
