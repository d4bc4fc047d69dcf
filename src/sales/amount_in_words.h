#pragma once

#include "data/money.h"

namespace korvale::sales {

/// An amount in French capitals, with "DHS" and "CTS". Each empty group of three digits leaves its blank behind.
QString lchif(Money amount);

} // namespace korvale::sales
