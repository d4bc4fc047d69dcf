/*
 * Fills a card list, by family button or, for rate-free articles, all at once, and builds the
 * columns that suit each range. A CardPicker reads the cards through a Stock of its own. A press
 * on a button puts that family into the list, moves the focus there and then tells the window.
 * open() and close() set the list and the buttons at either end of an entry.
 */
#include "catalogue/windows/panels.h"

#include "ui/window.h"

namespace korvale::catalogue {

Columns<Card> cardColumns(Range range)
{
    if (range == Range::RateFree)
        return {{"ARTICLE", &Card::nom}};
    return {{"RECHARGE", &Card::nom, 18}, {"TYPE", &Card::type, 14}, {"VALEUR", &Card::cat, 8}};
}

CardPicker::CardPicker(Books& books, Range range, Columns<Card> columns, const QStringList& offered)
    : bar(range == Range::RateFree ? nullptr
                                   : new FamilyBar(
                                         [this](const QString& family) {
                                             // list and stock_ are built after bar, so this
                                             // handler must not run while FamilyBar is being
                                             // constructed. The window's callback comes last and
                                             // finds the list already filled.
                                             list->fill(stock_.cards(family));
                                             focusOn(list);
                                             if (familyPressed)
                                                 familyPressed(family);
                                         },
                                         offered)),
      list(new List<Card>("cards", columns.empty() ? cardColumns(range) : columns)), stock_(books, range)
{}

void CardPicker::open()
{
    list->fill(bar ? std::vector<Card>() : stock_.cards());
    if (bar) {
        bar->clear();
        enable(bar);
    }
}

void CardPicker::close()
{
    list->clear();
    if (bar) {
        bar->clear();
        disable(bar);
    }
}

Refusal unknownCard(const Stock& stock)
{
    if (stock.catalogue().isEmpty())
        return {"Articles", "ENTRER SVP VOS ARTICLES............"};
    return {"AVERTISSEMENT.........", "CET ARTICLE NON FIGURE PAS DANS VOTRE STOCK"};
}

List<Lot>* lotList(const QString& name, Range range)
{
    const Column<Lot> cost =
        range == Range::Rated ? Column<Lot>("Taux", &Lot::taux, 6) : Column<Lot>("Pach", &Lot::pach, 8);
    return new List<Lot>(name, {cost, {"Qte", &Lot::qte, 6}});
}

} // namespace korvale::catalogue
