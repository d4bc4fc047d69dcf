#pragma once

#include "support/shop.h"

#include <QProcess>

namespace korvale {

/// A real X display, for the real programs, worked from outside.
class Screen {
public:
    Screen();
    ~Screen();

    /// Starts one of our programs in a data folder. It is killed when the screen goes.
    QProcess& start(const QString& program, const dbf::Path& folder);

    QStringList windowsTitled(const QString& title);
    /// Waits for a window of this title, and gives it the keyboard.
    void waitFor(const QString& title);
    /// Waits until no window has this title.
    void waitUntilGone(const QString& title);
    /// Presses keys, by their X names: {"Return", "alt+r"}.
    void keys(const QStringList& names);
    /// '\n' is Enter.
    void type(const QString& text);
    /// Saves the whole screen when KORVALE_PICTURES is set and ImageMagick is there.
    void snapshot(const QString& name);

private:
    QString run(const QString& program, const QStringList& arguments);

    QProcess server_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    std::vector<std::unique_ptr<QProcess>> programs_;
};

/// Waits until something holds, and fails the test by an exception if it does not within half a minute.
void waitUntil(const std::function<bool()>& holds, const QString& what);

/// The exit status of a program, once it has ended.
int statusOf(QProcess& program);

} // namespace korvale
