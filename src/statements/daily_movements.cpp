/*
 * Works out a day's stock movements by going back from the present totals through the journal,
 * then cuts the result into sheets. The constructor does all the reading and keeps the opening
 * stocks and the day's moves, from which each sheet is built on request. Cards are known
 * throughout by their rank in the sorted list.
 */
#include "statements/daily_movements.h"

namespace korvale::statements {
namespace {

std::vector<Card> sortedCards(Books& books, const QString& family)
{
    std::vector<Card> cards =
        books.cat.all([&](const Row<Card>& card) { return family.isEmpty() || card[&Card::type1] == family; });
    std::ranges::stable_sort(cards, {}, [](const Card& card) { return std::pair(card.type, card.cat); });
    // Positions count from 1 and are written into the cards before the table receives them.
    for (Whole position = 0; Card & card : cards)
        card.ord = ++position;
    books.ordreCat.replace(cards);
    return cards;
}

} // namespace

// The initialisers rely on the order of the members: `index_` and the size of `opening_` both come
// from `cards_`.
DailyMovements::DailyMovements(Books& books, QDate day, const QString& family)
    : books_(books), day_(day), family_(family), cards_(sortedCards(books, family)), index_(cards_),
      opening_(cards_.size())
{
    // The opening stock is today's total, less all that has moved since the day began.
    std::vector<bool> hasTotal(cards_.size());
    books.chhal.scan([&](const Row<CardTotal>& total) {
        // If a card has several totals, the first one counts.
        if (const auto card = index_.rankOf(total); card && !hasTotal[*card]) {
            hasTotal[*card] = true;
            opening_[*card] = total[&CardTotal::qte];
        }
    });
    books.atf.scan([&](const Row<Line>& line) {
        const QDate date = line[&Line::date];
        const auto card = date >= day ? index_.rankOf(line) : std::nullopt;
        if (!card)
            return;
        const Whole quantity = signedQuantity(line);
        // With 50 in stock now, 8 sold on the day and 20 bought the day after, the opening is 50 +
        // 8 - 20 = 38. Later lines are undone too, but only those of the day become moves.
        opening_[*card] -= quantity;
        if (date == day)
            moves_.push_back({line[&Line::num], line[&Line::time].toString().left(8), *card, quantity});
    });
}

int DailyMovements::sheetCount() const
{
    // Rounds up: 55 cards give (55 + 17) / 18 = 4 sheets, while 40 would need 3 and get the
    // minimum of 3.
    return std::max(3, int((cards_.size() + sheetColumns.size() - 1) / sheetColumns.size()));
}

Sheet DailyMovements::sheet(int number) const
{
    Sheet sheet{day_, family_, number, sheetCount()};
    std::unordered_map<std::size_t, std::size_t> columnOfCard;
    const std::size_t first = std::size_t(number - 1) * sheetColumns.size();
    for (std::size_t i = first; i < std::min(cards_.size(), first + sheetColumns.size()); ++i) {
        const std::size_t card = index_.rankOf(cards_[i]);
        columnOfCard.try_emplace(card, i - first);
        sheet.columns.push_back({cards_[i], opening_[card], opening_[card]});
    }

    std::unordered_map<Whole, std::size_t> rowOfDocument;
    for (const Move& move : moves_) {
        const auto column = columnOfCard.find(move.card);
        if (column == columnOfCard.end())
            continue;
        // The size is read before the row is added, so it is the index of a new document's row.
        // Further lines of that document find the same row and add to it.
        const auto [place, isNew] = rowOfDocument.try_emplace(move.num, sheet.rows.size());
        MovementRow& row = isNew ? sheet.rows.emplace_back(MovementRow{move.num}) : sheet.rows[place->second];
        row.hh = move.hh;
        row.*sheetColumns[column->second] += move.quantity;
        sheet.columns[column->second].closing += move.quantity;
    }
    // Each call overwrites the table, which therefore holds the sheet asked for last.
    books_.recap.replace(sheet.rows);
    return sheet;
}

void discardSortedCopy(Books& books)
{
    dbf::disk().remove(books.ordreCat.path());
}

} // namespace korvale::statements
