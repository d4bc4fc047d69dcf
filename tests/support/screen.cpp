/*
 * Runs programs on a virtual X display and works them from outside with xdotool. The constructor
 * starts Xvfb and builds the environment that start() and run() give to each process, so that
 * programs and tools meet on that display. Keys go to the window that has the keyboard, so
 * waitFor() comes before keys() and type().
 */
#include "support/screen.h"

#include <QRegularExpression>
#include <QTest>

namespace korvale {

void waitUntil(const std::function<bool()>& holds, const QString& what)
{
    // qWaitFor turns the event loop between two checks, which lets QProcess notice output and
    // exits meanwhile.
    if (!QTest::qWaitFor(holds, 30'000))
        throw std::runtime_error("waited in vain for " + what.toStdString());
}

int statusOf(QProcess& program)
{
    waitUntil([&] { return program.state() == QProcess::NotRunning; }, "the end of " + program.program());
    // -1 stands for a crash or a kill, which have no exit code of their own.
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

Screen::Screen()
{
    // With -displayfd 1, Xvfb picks a free display number and writes it to its output once it is
    // ready: a line "99" makes DISPLAY ":99".
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"});
    waitUntil([&] { return server_.canReadLine(); }, "Xvfb");
    environment_.insert("DISPLAY", ':' + server_.readLine().trimmed());
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("LC_ALL", "C.UTF-8");
    environment_.remove("XDG_CURRENT_DESKTOP");
    // This display has no desktop bus to look for; and a sanitizer's report must not pass for a refusal to start.
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    environment_.insert("ASAN_OPTIONS", "exitcode=86");
    environment_.insert("UBSAN_OPTIONS", "exitcode=86");
}

Screen::~Screen()
{
    // Destroying a running QProcess kills it; this goes first so that no program sees its display
    // vanish.
    programs_.clear();
    server_.terminate();
    server_.waitForFinished();
}

QProcess& Screen::start(const QString& program, const dbf::Path& folder)
{
    QProcess& process = *programs_.emplace_back(std::make_unique<QProcess>());
    process.setProcessEnvironment(environment_);
    process.setWorkingDirectory(folder.c_str());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(PROGRAMS "/" + program, {});
    return process;
}

QString Screen::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(program, arguments);
    process.waitForFinished();
    return process.readAllStandardOutput();
}

QStringList Screen::windowsTitled(const QString& title)
{
    // Each character but plain letters and spaces matches any text: "Reçu 7" becomes "^Re.+u .+$".
    const QString pattern = '^' + QString(title).replace(QRegularExpression("[^A-Za-z ]"), ".+") + '$';
    return run("xdotool", {"search", "--onlyvisible", "--name", pattern}).split('\n', Qt::SkipEmptyParts);
}

void Screen::waitFor(const QString& title)
{
    // There is no window manager to hand the keyboard over.
    waitUntil(
        [&] {
            // The focus is read back after 0.2 s, and asked for again until it has stuck.
            const QStringList found = windowsTitled(title);
            return !found.isEmpty() &&
                   run("xdotool", {"windowfocus", found.last(), "sleep", "0.2", "getwindowfocus", "-f"}).trimmed() ==
                       found.last();
        },
        "the window " + title);
}

void Screen::waitUntilGone(const QString& title)
{
    waitUntil([&] { return windowsTitled(title).isEmpty(); }, "the end of the window " + title);
}

void Screen::keys(const QStringList& names)
{
    run("xdotool", QStringList{"key", "--delay", "40"} + names);
}

void Screen::type(const QString& text)
{
    run("xdotool", {"type", QString(text).replace('\n', '\r')});
}

void Screen::snapshot(const QString& name)
{
    if (const QString folder = qEnvironmentVariable("KORVALE_PICTURES"); !folder.isEmpty())
        run("import", {"-window", "root", folder + "/screen-" + name + ".png"});
}

} // namespace korvale
