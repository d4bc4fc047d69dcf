/*
 * Asks the statement windows of the big shop for figures over its history and holds each answer to
 * five plain reads. A table of requests drives the work: for each run secondsOf opens a new window
 * and types the keys untimed, then times the last action alone. The whole series runs inside one
 * memory measure, so a single peak covers all the statements.
 */
#include "bench.h"
#include "shell/windows/windows.h"

namespace korvale::bench {
namespace {

/// A statement over the whole history: the keys that lead up to it, then the button that asks for it.
struct Request {
    QString window;
    QString keys;
    QString button; ///< none where Enter shows the figures on the window itself
    bool ofAllLines = false;
};

double secondsOf(const Request& request, Books& books)
{
    Driver w(shell::addWindows, request.window, books);
    if (request.ofAllLines)
        w.press("Tous");
    w.type(request.keys);
    // A request such as sta leaves the button empty; its figures appear without a preview, so
    // untilPreview would find nothing to time.
    if (request.button.isEmpty())
        return once([&] { w.type("\n"); });
    return untilPreview([&] { w.press(request.button); });
}

const Group statements(8, "statements", [](const Shops& shops) {
    Books& books = shops.big;
    // makeShop writes the journal in date order, so the date of its first line takes in the whole
    // history.
    const QString firstDay = shown(books.atf.first().date) + '\n';
    const QString period = firstDay + '\n';
    const Request requests[] = {{"recap", firstDay, "Tous"},
                                {"ras", {}, "details-rtc"},
                                {"ras", {}, "details-rvcc"},
                                {"sta", firstDay},
                                {"ben", period, "CONSULTER"},
                                {"chiffre", period + "A\n", "ETAT DETAILLEE"},
                                {"chiffre", period, "ETAT DETAILLEE GLOBAL"},
                                {"chiffre1", period, "ETAT DETAILLEE GLOBAL"},
                                {"graph", firstDay},
                                {"siki"},
                                {"rjfact", period, "APERCU", true},
                                {"details", period, "CONSULTER"},
                                {"bis", "\n\n", "APERCU"},
                                {"bis", "\n\n", "IMPRIMER"}};
    // Each request is timed seven times and the least is kept. The ratios are printed while the
    // memory is being measured, so their lines come before the memory line.
    const auto measureAll = [&] {
        ratio("opening ras", seconds([&] { Driver(shell::addWindows, "ras", books); }), "R", shops.read, 5);
        for (const Request& request : requests)
            ratio(request.window + ' ' + request.button, best([&] { return secondsOf(request, books); }), "R",
                  shops.read, 5);
    };
    memory("all of them", measureAll, 200);
});

} // namespace
} // namespace korvale::bench
