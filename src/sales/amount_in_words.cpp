/*
 * Spells an amount by cutting it into groups of three digits. lchif() separates dirhams from
 * centimes, groupOf() names the higher groups, and wordsOf() spells what is below 1000.
 */
#include "sales/amount_in_words.h"

#include <QStringList>

namespace korvale::sales {
namespace {

/// The words of a number below 1000; nothing for 0.
QString wordsOf(qint64 number)
{
    static const char* const small[] = {"",         "UN",     "DEUX",  "TROIS",    "QUATRE",   "CINQ",    "SIX",
                                        "SEPT",     "HUIT",   "NEUF",  "DIX",      "ONZE",     "DOUZE",   "TREIZE",
                                        "QUATORZE", "QUINZE", "SEIZE", "DIX SEPT", "DIX HUIT", "DIX NEUF"};
    static const char* const tens[] = {"",          "",         "VINGT", "TRENTE",      "QUARANTE",
                                       "CINQUANTE", "SOIXANTE", "",      "QUATRE VINGT"};

    const qint64 hundreds = number / 100;
    qint64 ten = number / 10 % 10;
    // These tens are spelled with the words for 10 to 19 on top of the ten below: 75 becomes 60
    // and 15, SOIXANTE QUINZE. The unit therefore runs up to 19.
    if (ten == 1 || ten == 7 || ten == 9)
        --ten;
    const qint64 unit = number % 100 - ten * 10;
    // Absent parts are empty strings, removed before joining. 271 gives DEUX, CENT, SOIXANTE, ET,
    // ONZE; 100 gives CENT alone.
    QStringList words = {hundreds > 1 ? small[hundreds] : "", hundreds ? "CENT" : "", tens[ten],
                         ten && unit % 10 == 1 ? "ET" : "", small[unit]};
    words.removeAll("");
    return words.join(' ');
}

QString groupOf(qint64 number, const char* name)
{
    // The remainder drops the higher groups, so callers pass the plain quotient: 1234567 / 1000 is
    // 1234, spelled as 234.
    return number % 1000 ? wordsOf(number % 1000) + ' ' + name : QString();
}

} // namespace

QString lchif(Money amount)
{
    const qint64 centimes = amount.abs().units() % 100;
    const qint64 dirhams = amount.abs().units() / 100 % 1'000'000'000'000;
    const QStringList parts = {groupOf(dirhams / 1'000'000'000, "MILLIARD"),
                               groupOf(dirhams / 1'000'000, "MILLION"),
                               dirhams / 1000 % 1000 == 1 ? " MILLE" : groupOf(dirhams / 1000, "MILLE"),
                               dirhams ? wordsOf(dirhams % 1000) : "ZERO",
                               "DHS",
                               centimes ? wordsOf(centimes) : "ZERO",
                               "CTS"};
    return (amount < Money() ? "MOINS " : "") + parts.join(' ');
}

} // namespace korvale::sales
