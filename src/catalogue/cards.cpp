/*
 * Adds, changes and removes catalogue cards and lists those that run low. The range selects the
 * table, through Stock, and also how a card is recognised in it. Changes to the catalogue go
 * through Books::commit under the card's label, and addCard() looks for duplicates before that, so
 * an addition that is turned down records nothing.
 */
#include "catalogue/cards.h"

#include "catalogue/stock.h"

#include <QHash>

namespace korvale::catalogue {
namespace {

// A rated card is matched by type and face value, a card of another range by its exact name. The
// card is captured by copy, so the test does not depend on the caller's object.
auto isCard(Range range, const Card& card)
{
    return [=](const Row<Card>& row) {
        return range == Range::Rated ? row[&Card::type] == card.type && row[&Card::cat] == card.cat
                                     : row[&Card::nom] == card.nom;
    };
}

std::string cardLabel(const Card& card)
{
    return recordName(card).toStdString();
}

} // namespace

QString recordName(const Card& card)
{
    return "la recharge " + card.nom.trimmed();
}

Card newCard(const QString& type, Money face, const QString& typedName, Whole threshold)
{
    // A blank typed name counts as none, and the name is then built from type and face value.
    const bool named = type == otherArticles && !typedName.trimmed().isEmpty();
    return {.cat = face,
            .type = type,
            .type1 = familyOf(type),
            .se = threshold,
            .nom = named ? upper(typedName) : cardName(type, face)};
}

Verdict checkFace(const Books& books, Money face)
{
    const auto bySize = [](const QString& type) { return type.size(); };
    // One check on the longest operator name stands for the shorter ones. The dereference requires
    // that the list of operators is not empty.
    const QString longest = *std::ranges::max_element(operators, {}, bySize) + expressSuffix;
    return checkFits(books.cat, &Card::nom, cardName(longest, face), "AVERTISSEMENT");
}

std::optional<Card> addCard(Books& books, Range range, const Card& card)
{
    Table<Card>& cards = Stock(books, range).catalogue();
    if (const auto same = cards.find(isCard(range, card)))
        return same;
    // Lots know a card by its trimmed name alone, so two cards of one name would share them.
    if (const auto namesake =
            cards.find([&](const Row<Card>& row) { return row[&Card::nom].trimmed() == card.nom.trimmed(); }))
        return namesake;
    books.commit(cardLabel(card), [&] { cards.append(card); });
    return {};
}

void setThreshold(Books& books, Range range, const Card& card, Whole threshold)
{
    books.commit(cardLabel(card), [&] {
        Stock(books, range).catalogue().updateFirst(isCard(range, card), [&](Card& stored) { stored.se = threshold; });
    });
}

void removeCard(Books& books, Range range, const Card& card)
{
    books.commit("la suppression de " + cardLabel(card),
                 [&] { Stock(books, range).catalogue().removeFirst(isCard(range, card)); });
}

std::vector<ShortCard> shortCards(const Books& books)
{
    // Adds up the lots by name in one pass; value() then gives 0 for a card without lots. With a
    // threshold of 5, a card holding 4 is listed and one holding 5 is not.
    QHash<QString, Whole> held;
    books.frrk.scan([&](const Row<Lot>& lot) { held[lot[&Lot::nom]] += lot[&Lot::qte]; });
    std::vector<ShortCard> cards;
    for (const Card& card : books.cat.all())
        if (const Whole quantity = held.value(card.nom); quantity < card.se)
            cards.push_back({card.type, card.cat, card.se, quantity, card.nom});
    return cards;
}

std::vector<ShortCard> listShortCards(Books& books)
{
    std::vector<ShortCard> cards = shortCards(books);
    books.atba.replace(cards);
    return cards;
}

} // namespace korvale::catalogue
