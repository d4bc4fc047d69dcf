/*
 * Registers the sales windows: addWindows hands one registry to the invoice, archive and legacy
 * cancellation functions in turn.
 */
#pragma once

#include "ui/window.h"

namespace korvale::sales {

void addInvoiceWindows(Registry& registry);
void addArchiveWindows(Registry& registry);
void addLegacyCancellationWindow(Registry& registry);

inline void addWindows(Registry& registry)
{
    addInvoiceWindows(registry);
    addArchiveWindows(registry);
    addLegacyCancellationWindow(registry);
}

} // namespace korvale::sales
