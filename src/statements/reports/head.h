#pragma once

#include "ui/report.h"

namespace korvale::statements {

/// A report that has only its head so far.
inline Report headed(const Books& books, const QString& name, const QString& title, const QString& subtitle,
                     Paper paper = Paper::A4)
{
    return {.name = name, .paper = paper, .title = title, .subtitle = subtitle, .shop = books.logo.first().sos};
}

/// Closes the reports whose rounded lines can differ from their total by a few centimes.
inline const QString roundingRemark = "Les totaux sont calculés exactement, puis arrondis une seule fois au centime.";

} // namespace korvale::statements
