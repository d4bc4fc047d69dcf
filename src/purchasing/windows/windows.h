/*
 * Gives the program one call, addWindows(), that enters the voucher, order and legacy return
 * windows in a registry.
 */
#pragma once

#include "ui/window.h"

namespace korvale::purchasing {

void addVoucherWindows(Registry& registry);
void addOrderWindow(Registry& registry);
void addLegacyReturnWindow(Registry& registry);

inline void addWindows(Registry& registry)
{
    addVoucherWindows(registry);
    addOrderWindow(registry);
    addLegacyReturnWindow(registry);
}

} // namespace korvale::purchasing
