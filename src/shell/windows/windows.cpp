/*
 * Gathers the windows of every module into one registry and opens them from it by name. It also
 * makes the menu buttons, some of which first check for an administrator.
 */
#include "shell/windows/windows.h"

#include "backup/windows/windows.h"
#include "catalogue/windows/windows.h"
#include "counter/windows/windows.h"
#include "purchasing/windows/windows.h"
#include "sales/windows/windows.h"
#include "statements/windows/windows.h"
#include "treasury/windows/windows.h"

namespace korvale::shell {
namespace {

// Filled on the first call and constant afterwards, so a window must be added in `addWindows` to
// be found.
const Registry& allWindows()
{
    static const Registry all = [] {
        Registry registry;
        addWindows(registry);
        return registry;
    }();
    return all;
}

} // namespace

void addWindows(Registry& registry)
{
    addUserWindows(registry);
    addMaintenanceWindows(registry);
    addMainMenu(registry);
    addMenus(registry);
    catalogue::addWindows(registry);
    sales::addWindows(registry);
    counter::addWindows(registry);
    backup::addWindows(registry);
    purchasing::addWindows(registry);
    treasury::addWindows(registry);
    statements::addWindows(registry);
}

int openWindow(const QString& name, Books& books)
{
    return showModal(*allWindows().make(name, books));
}

Button* entryButton(const Entry& entry, const Books& books, Action open)
{
    // `access` and `open` are copied, as the entry may be gone by the time of a click; `books` is
    // held by reference and must outlive the button. The administrator check runs at each click.
    auto* button = new Button(entry.caption, [&books, access = entry.access, open] {
        if (access == Entry::Everyone || !refused(checkAdministrator(books)))
            open();
    });
    button->setObjectName(entry.window);
    return button;
}

} // namespace korvale::shell
