/*
 * Declares the functions that each register one group of treasury windows, and gathers them in
 * addWindows() so that one call registers them all.
 */
#pragma once

#include "ui/window.h"

namespace korvale::treasury {

void addCashWindows(Registry& registry);
void addCreditWindows(Registry& registry);
void addChequeWindows(Registry& registry);
void addBankNameWindows(Registry& registry);
void addJournalWindows(Registry& registry);

inline void addWindows(Registry& registry)
{
    addCashWindows(registry);
    addCreditWindows(registry);
    addChequeWindows(registry);
    addBankNameWindows(registry);
    addJournalWindows(registry);
}

} // namespace korvale::treasury
