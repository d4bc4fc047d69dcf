// The lists through which every window reaches a card and its lots.
#pragma once

#include "catalogue/stock.h"
#include "ui/controls.h"

namespace korvale::catalogue {

/// "RECHARGE", "TYPE" and "VALEUR"; for rate-free articles, the name alone.
Columns<Card> cardColumns(Range range);

/// The family buttons and the list that they fill, which is called "cards". Rate-free articles have no buttons.
class CardPicker {
public:
    CardPicker(Books& books, Range range, Columns<Card> columns = {}, const QStringList& offered = families);

    /// Null for rate-free articles.
    FamilyBar* const bar;
    List<Card>* const list;
    /// Runs after a family button has filled the list.
    std::function<void(const QString& family)> familyPressed;

    /// Enables the buttons over an empty list, or lists every rate-free article.
    void open();
    void close();

private:
    Stock stock_;
};

/// Why a card that the catalogue lacks cannot be taken.
Refusal unknownCard(const Stock& stock);

/// A card's lots in one stock, by cost and quantity.
List<Lot>* lotList(const QString& name, Range range);

} // namespace korvale::catalogue
