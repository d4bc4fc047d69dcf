/*
 * Scans the journal `atf` and sums what entered and left. The two registers share one scan and
 * differ only in their test: they keep the places of the lines found, with totals for each
 * direction. The other two functions group the lines by card or by face value, and overwrite a
 * work table with the records they return, which is why they need `books` writable.
 */
#include "statements/registers.h"

#include "statements/card_index.h"

namespace korvale::statements {
namespace {

bool enters(const Row<Line>& line)
{
    // Any operation other than a purchase therefore counts as leaving.
    return line[&Line::op] == op::purchase;
}

template <class Test> Register registerOf(const Books& books, Test test)
{
    Register lines;
    books.atf.scan([&](const Row<Line>& line) {
        if (!test(line))
            return;
        lines.places.push_back(line.place());
        Register::Flow& flow = enters(line) ? lines.in : lines.out;
        flow.quantity += line[&Line::qte];
        flow.amount += line[&Line::tot];
    });
    return lines;
}

} // namespace

Register documentLines(const Books& books, LineKind kind, const Period& period)
{
    return registerOf(books, [&](const Row<Line>& line) {
        // With `Any` the direction is not looked at. Otherwise a line passes when being a purchase
        // agrees with being asked for entering ones.
        return period.contains(line[&Line::date]) &&
               (kind == LineKind::Any || enters(line) == (kind == LineKind::Entering));
    });
}

Register dayLines(const Books& books, QDate day)
{
    return registerOf(books,
                      [&](const Row<Line>& line) { return line[&Line::date] == day && line[&Line::ann] != yes; });
}

std::vector<CardMovement> movementsByCard(Books& books, const Period& period)
{
    const std::vector<Card> cards = books.cat.all();
    // The index gives a card's rank, which is also its slot in `in` and `out`. A line outside the
    // period, or one that matches no card, has no rank and is not counted.
    const CardIndex index(cards);
    std::vector<Whole> in(cards.size());
    std::vector<Whole> out(cards.size());
    books.atf.scan([&](const Row<Line>& line) {
        if (const auto card = period.contains(line[&Line::date]) ? index.rankOf(line) : std::nullopt)
            (enters(line) ? in : out)[*card] += line[&Line::qte];
    });

    std::vector<CardMovement> movements;
    for (const Card& card : cards)
        movements.push_back({card.cat, card.type, in[index.rankOf(card)], out[index.rankOf(card)]});
    books.details.replace(movements);
    return movements;
}

std::vector<DayMovement> movementsByFace(Books& books, QDate day)
{
    std::vector<DayMovement> movements;
    books.atf.scan([&](const Row<Line>& line) {
        if (line[&Line::date] != day)
            return;
        // Records keep the order in which the face values first turn up in the scan.
        auto face = std::ranges::find(movements, line[&Line::cat], &DayMovement::cat);
        const bool isNew = face == movements.end();
        if (isNew)
            face = movements.insert(face, {line[&Line::cat], day});
        (enters(line) ? face->qtee : face->qtes) += line[&Line::qte];
        // Each line overwrites this, so the last one scanned for the face value decides.
        face->totgen = line[&Line::totgen];

        // Only the number that makes the record is padded, and only until another joins it.
        QString& numbers = enters(line) ? face->nume : face->nums;
        const Whole num = line[&Line::num];
        numbers = isNew ? padded(num) : numbers.isEmpty() ? digits(num) : numbers.trimmed() + '.' + digits(num);
    });
    books.bis.replace(movements);
    return movements;
}

} // namespace korvale::statements
