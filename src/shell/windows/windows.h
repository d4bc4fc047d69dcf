#pragma once

#include "ui/window.h"

namespace korvale::shell {

void addUserWindows(Registry& registry);
void addMaintenanceWindows(Registry& registry);
void addMainMenu(Registry& registry);
void addMenus(Registry& registry);

/// Every window of the shop program.
void addWindows(Registry& registry);

/// The result of the login window, unless the user quit.
constexpr int loggedIn = 2;

/// Runs a window of the shop program until it closes, and gives its result.
int openWindow(const QString& name, Books& books);

/// A button of a menu.
struct Entry {
    enum Access { Everyone, Administrator };

    QString caption;
    QString window;
    Access access = Everyone;
};

/// The button of an entry, named after its window. Past the administrator gate it runs `open`.
Button* entryButton(const Entry& entry, const Books& books, Action open);

} // namespace korvale::shell
