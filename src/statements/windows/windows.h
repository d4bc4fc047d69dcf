/*
 * Gathers the registration functions of the statement windows, so that a caller needs just
 * addWindows, which hands one registry to the four in turn.
 */
#pragma once

#include "ui/window.h"

namespace korvale::statements {

void addMovementWindows(Registry& registry);
void addPositionWindow(Registry& registry);
void addEarningsWindows(Registry& registry);
void addChartWindows(Registry& registry);

inline void addWindows(Registry& registry)
{
    addMovementWindows(registry);
    addPositionWindow(registry);
    addEarningsWindows(registry);
    addChartWindows(registry);
}

} // namespace korvale::statements
