/*
 * Gathers the registration of the catalogue's windows, so that one call to addWindows() enters all
 * five groups in the registry that the caller passes.
 */
#pragma once

#include "ui/window.h"

namespace korvale::catalogue {

void addCardWindows(Registry& registry);
void addPartyWindows(Registry& registry);
void addStockWindows(Registry& registry);
void addStockStatementWindows(Registry& registry);
void addLegacyWindows(Registry& registry);

inline void addWindows(Registry& registry)
{
    addCardWindows(registry);
    addPartyWindows(registry);
    addStockWindows(registry);
    addStockStatementWindows(registry);
    addLegacyWindows(registry);
}

} // namespace korvale::catalogue
