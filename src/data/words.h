// The fixed values that records hold.
#pragma once

#include <QStringList>

namespace korvale {

/// The mark of `ann`, `an`, `off`, `charg`, `val` and `exp`.
inline const QString yes = "OUI";
inline const QString no = "NON";

namespace op {
inline const QString sale = "FGH";      ///< cards leave: a sale line, or the counter-line of a purchase
inline const QString purchase = "ATF";  ///< cards enter: a purchase line, or the counter-line of a sale
inline const QString credit = "CREDIT"; ///< the client owes more
inline const QString debit = "DEBIT";   ///< the client owes less
inline const QString owed = "CONTRE";   ///< the shop owes the supplier more
inline const QString settled = "POUR";  ///< the shop owes the supplier less
inline const QString in = "ENTREE";
inline const QString out = "SORTIE";
} // namespace op

namespace box {
inline const QString till = "CAISSE";
inline const QString safe = "COFFRE FORT";
/// In the order that the windows offer them.
inline const QStringList both = {safe, till};
} // namespace box

/// Purchases arrive in the main stock and sales leave the small one. The values are the stock numbers, `cd`.
enum class Place { Main = 1, Small = 2 };

inline qint64 numberOf(Place place)
{
    return qint64(place);
}

inline const QString& nameOf(Place place)
{
    static const QString names[] = {"GRAND STOCK", "PETIT STOCK"};
    return names[numberOf(place) - 1];
}

inline const QStringList operators = {"JAWAL", "MEDITEL", "INWI", "BAYN", "MANZIL", "TELE-CARTE"};
/// The family of all that is not a recharge card.
inline const QString otherArticles = "AUTRES";
inline const QStringList families = operators + QStringList{otherArticles};
/// Follows the operator in the type of an express card.
inline const QString expressSuffix = " EXP";

inline QString familyOf(const QString& type)
{
    return type.endsWith(expressSuffix) ? type.chopped(expressSuffix.size()) : type;
}

inline const QString administrator = "ADMINISTRATEUR";
/// The client of the counter's daily invoice.
inline const QString counterClient = "BOUTIQUE";
/// The client that stands for the reserve account.
inline const QString reserveAccount = "LUMO VOSK";
inline const QString rateFreeMark = "SANS TAUX";

/// Upper case as names are stored: never longer than the text, and within the tables' code page.
QString upper(QString text);

} // namespace korvale
