// The catalogue. A card is told by its face value and its type, a rate-free article by its name.
#pragma once

#include "data/ledger.h"

namespace korvale::catalogue {

/// A card of the catalogue's making; only another article can be given a name of its own.
Card newCard(const QString& type, Money face, const QString& typedName, Whole threshold);

/// What the messages call a card while it is recorded: "la recharge JAWAL 10".
QString recordName(const Card& card);

/// Refuses a face value that the name of some card would not hold: the longest, of an operator's express cards.
Verdict checkFace(const Books& books, Money face);
/// Adds a card, unless it or its name is already there: that card is then answered.
std::optional<Card> addCard(Books& books, Range range, const Card& card);
void setThreshold(Books& books, Range range, const Card& card, Whole threshold);
/// Its lots, its total and its journal lines stay.
void removeCard(Books& books, Range range, const Card& card);

/// The cards whose lots together hold less than their threshold.
std::vector<ShortCard> shortCards(const Books& books);
/// The same, left in the work table `atba`.
std::vector<ShortCard> listShortCards(Books& books);

} // namespace korvale::catalogue
