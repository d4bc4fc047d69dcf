/*
 * Turns dates, moments, periods and whole-number amounts into text, taking the order of date
 * parts, their separator and the decimal sign from the default locale.
 */
#include "ui/regional.h"

#include <QLocale>

#include <algorithm>

namespace korvale {

QString datePattern()
{
    const QLocale locale;
    const QString regional = locale.dateFormat(QLocale::ShortFormat);
    QStringList parts = {"dd", "MM", "yyyy"};
    // Parts are ordered by where their first letter stands in the regional format: "M/d/yy" gives
    // 0, 2 and 4 for M, d and y, hence "MM/dd/yyyy".
    const auto position = [&](const QString& part) { return regional.indexOf(part[0]); };
    if (locale.language() == QLocale::C || std::ranges::any_of(parts, [&](auto& p) { return position(p) < 0; }))
        return parts.join('/');
    std::ranges::sort(parts, {}, position);
    const auto separator = std::ranges::find_if(regional, [](QChar c) { return QStringView(u"/.-").contains(c); });
    return parts.join(separator == regional.end() ? QChar('/') : *separator);
}

QString plainNumber(qint64 units, int decimals)
{
    // Padding guarantees a digit before the decimal sign: 5 with two decimals becomes "005", then
    // "0.05".
    QString text = QString::number(std::abs(units)).rightJustified(decimals + 1, '0');
    if (decimals > 0)
        text.insert(text.size() - decimals, QLocale().decimalPoint() == "," ? ',' : '.');
    return units < 0 ? '-' + text : text;
}

QString groupedNumber(qint64 units, int decimals)
{
    QString text = plainNumber(units, decimals);
    // Works leftwards from the decimal sign, so earlier insertions do not shift later ones.
    // "-1234.56" becomes "-1 234.56", while "-123.45" gets no space after its minus.
    for (qsizetype at = text.size() - (decimals > 0 ? decimals + 1 : 0) - 3; at > (units < 0); at -= 3)
        text.insert(at, ' ');
    return text;
}

QString shown(QDate date)
{
    return date.toString(datePattern());
}

QString shown(const Moment& moment)
{
    return moment.date.isValid() ? shown(moment.date) + moment.time.toString(" HH:mm:ss") : QString();
}

QString shown(const Period& period)
{
    // Tested first, so a period without an end is described that way even if it has a start.
    if (!period.to.isValid())
        return "Période sans date de fin";
    if (!period.from.isValid())
        return "Jusqu'au " + shown(period.to);
    return "Du " + shown(period.from) + " au " + shown(period.to);
}

} // namespace korvale
