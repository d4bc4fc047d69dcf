/*
 * Runs groups of measures on a large shop and an empty one, and turns the outcome into the exit
 * code. Group objects file their function under a rank before main starts. main then builds both
 * shops, starts the application and calls the wanted groups in rank order, with a fresh plain-read
 * time for each. The groups report through ratio and memory, which print a line and clear a shared
 * flag when a budget is exceeded.
 */
#include "bench.h"

#include "data/password.h"
#include "ui/preview.h"
#include "ui/theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintDialog>

#include <cstdio>
#include <fstream>
#include <limits>
#include <malloc.h>

namespace korvale::bench {
namespace {

auto& groups()
{
    // A local static exists from the first call on, so Group objects in other source files can
    // register during static initialisation, in whatever order those files come. A multimap lets
    // two groups share a rank.
    static std::multimap<int, std::pair<QString, void (*)(const Shops&)>> all;
    return all;
}

bool allHeld = true;

void line(const QString& what, const QString& figure, const QString& budget, bool held, const QString& detail = {})
{
    allHeld = allHeld && held;
    const QString text = "  " + what.leftJustified(50) + figure.rightJustified(20) + "   budget " +
                         budget.leftJustified(8) + (held ? "ok  " : "OVER") + detail;
    std::puts(qUtf8Printable(text));
}

/// Notes when a preview has been painted, and closes what a report opens.
class PreviewWatch : public QObject {
public:
    PreviewWatch()
    {
        qApp->installEventFilter(this);
        clock_.start();
    }

    std::optional<double> elapsed;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !(dynamic_cast<Preview*>(object) || qobject_cast<QPrintDialog*>(object)))
            return false;
        // Closing waits for the event loop, because at this point the dialog is still being shown.
        // With the dialog as context, the call is dropped if the dialog is destroyed first.
        // value_or keeps the first time, so a second dialog is closed without changing the
        // measure.
        QTimer::singleShot(0, object, [this, object] {
            elapsed = elapsed.value_or(double(clock_.nsecsElapsed()) / 1e9);
            static_cast<QDialog*>(object)->done(QDialog::Rejected);
        });
        return true;
    }

private:
    QElapsedTimer clock_;
};

} // namespace

Group::Group(int rank, const char* name, void (*measure)(const Shops&))
{
    groups().insert({rank, {name, measure}});
}

double once(const Action& action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    return double(clock.nsecsElapsed()) / 1e9;
}

double best(const std::function<double()>& measure, int times)
{
    double least = measure();
    while (--times > 0)
        least = std::min(least, measure());
    return least;
}

std::pair<double, double> inTurn(const std::function<void(Books&)>& action, const Shops& shops, int times)
{
    double big = std::numeric_limits<double>::max(), empty = big;
    for (int time = 0; time < times; ++time) {
        big = std::min(big, once([&] { action(shops.big); }));
        empty = std::min(empty, once([&] { action(shops.empty); }));
    }
    return {big, empty};
}

double untilPreview(const Action& action)
{
    const PreviewWatch watch;
    action();
    // Throws if the action showed neither a preview nor a print dialog, so such a run cannot pass
    // as a fast one.
    return watch.elapsed.value();
}

double plainRead(const dbf::Path& path)
{
    std::vector<char> block(128 * 1024);
    return seconds([&] {
        std::ifstream file(path, std::ios::binary);
        // A last block shorter than 128 KiB fails the stream and ends the loop, but its bytes have
        // been read by then.
        while (file.read(block.data(), std::streamsize(block.size()))) {
        }
    });
}

void ratio(const QString& what, double measured, const QString& referenceName, double reference, double budget)
{
    // The bound is included: 4 ms against a reference of 2 ms prints 2.00 and meets a budget of 2.
    line(what, QString::number(measured / reference, 'f', 2) + " × " + referenceName.leftJustified(11),
         QString::number(budget), measured <= budget * reference,
         QString::number(measured * 1000, 'f', 1).rightJustified(8) + " ms");
}

void memory(const QString& what, const Action& action, int megabytes)
{
    // Gives freed heap pages back to the system, so that leftovers of earlier work weigh less on
    // this peak. What the process still holds counts too: the figure is its whole resident size,
    // not the increase.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // forgets the peak so far
    action();
    const std::string status = contentOf("/proc/self/status");
    // The status file gives kB and the division drops the remainder: 204,799 kB is 199 MB and
    // meets a budget of 200, while 204,800 kB is 200 MB and does not.
    const int peak = std::stoi(status.substr(status.find("VmHWM:") + 6)) / 1024;
    line(what + ", memory", digits(peak) + " MB           ", digits(megabytes) + " MB", peak < megabytes);
}

} // namespace korvale::bench

int main(int argc, char* argv[])
{
    using namespace korvale;
    using namespace korvale::bench;
    if (argc < 2) {
        std::fputs("usage: bench NEW_FOLDER [GROUP...]\n", stderr);
        return 2;
    }
    const QStringList wanted(argv + 2, argv + argc);
    const dbf::Path folder = argv[1];
    const QString password = randomPassword();
    makeShop(folder, 500'000, hashPassword(password));
    // Declared before the books that open it, so the folder is removed after they are closed. The
    // big shop's folder stays.
    const QTemporaryDir beside((folder.string() + "-empty-XXXXXX").c_str());
    makeShop(beside.path().toStdString(), 0, hashPassword(password));

    const auto application = startOffscreen(argc, argv);
    Books big(folder);
    Books empty(beside.path().toStdString());
    for (const auto& [rank, group] : groups()) {
        if (!wanted.isEmpty() && !wanted.contains(group.first))
            continue;
        const double read = plainRead(big.atf.path());
        std::printf("%s (R = %.1f ms)\n", qUtf8Printable(group.first), read * 1000);
        group.second({big, empty, read});
    }
    std::printf("\nTo work in this shop: cd %s && %s/prog1\nADMINISTRATEUR: %s\n", folder.c_str(), PROGRAMS,
                qUtf8Printable(password));
    return allHeld ? 0 : 1;
}
