/*
 * Declares the function that enters the backup windows in the registry.
 */
#pragma once

#include "ui/window.h"

namespace korvale::backup {

void addWindows(Registry& registry);

} // namespace korvale::backup
