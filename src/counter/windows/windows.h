#pragma once

#include "ui/window.h"

namespace korvale::counter {

/// The one window of the order-taking program, which the shop program does not offer.
void addOrderTakingWindow(Registry& registry);

void addOrderInvoiceWindow(Registry& registry);
void addCounterWindows(Registry& registry);
void addTopUpWindow(Registry& registry);

inline void addWindows(Registry& registry)
{
    addOrderInvoiceWindow(registry);
    addCounterWindows(registry);
    addTopUpWindow(registry);
}

} // namespace korvale::counter
