/*
 * Keeps orders in two tables of the books: headers in `bn`, lines in `bcomm`, joined by the
 * order's number. A change to a line reads the stored lines afresh, runs its checks on them, and
 * only then opens a commit that writes the line and carries the new total to the header. Executing
 * an order passes its stored lines to `recordVoucher()` and closes it only if they are accepted.
 */
#include "purchasing/order.h"

namespace korvale::purchasing {
namespace {

std::string orderLabel(Whole order)
{
    return orderName(order).toStdString();
}

// Sums the lines as they stand in the table, so it must run after the line is written and inside
// the same commit.
void carryTotal(Books& books, Whole order)
{
    const Money total = sales::totalOf(orderLines(books, order));
    books.bn.updateFirst(where(&PurchaseOrder::num, order), [&](PurchaseOrder& header) { header.mont = total; });
}

/// Refuses a line that the order, or the voucher that it will become, would not store whole beside `others`.
Verdict checkOrderLine(const Books& books, const std::vector<Line>& others, const Line& line)
{
    // Executing an order makes a rated voucher of it, hence the lots and journal of that range,
    // whatever the order itself would hold.
    if (const Verdict verdict = checkAddition(books, Range::Rated, others, line))
        return verdict;
    if (const Verdict verdict = korvale::checkFits(books.bcomm, line, "AVERTISSEMENT"))
        return verdict;
    // The total is the only header field that a line changes, so a header with nothing else is
    // enough for the test.
    return korvale::checkFits(books.bn, {.mont = sales::totalWith(others, line)}, "AVERTISSEMENT");
}

} // namespace

std::vector<PurchaseOrder> openOrders(const Books& books)
{
    return books.bn.all([](const Row<PurchaseOrder>& order) { return order[&PurchaseOrder::exp] != yes; });
}

Whole nextOrderNumber(const Books& books)
{
    // Closed headers count too: when order 7 is the last and is closed, the next is still 8. This
    // holds as long as headers are appended in rising order.
    return books.bn.last().num + 1;
}

std::vector<Line> orderLines(const Books& books, Whole order)
{
    return books.bcomm.all(where(&Line::num, order));
}

QString orderName(Whole order)
{
    return "la commande N° " + QString::number(order);
}

Verdict addToOrder(Books& books, const PurchaseOrder& order, const Line& line)
{
    // Looked up again because the caller's `order` may not be stored yet; no header means that
    // this is the first line.
    const auto header = books.bn.find(where(&PurchaseOrder::num, order.num));
    if (header && header->exp == yes)
        return Refusal{"AVERTISSEMENT", "CE BON DE COMMANDE EST DEJA EXPLOITE OU SUPPRIME"};
    if (const Verdict verdict = checkLine(line))
        return verdict;
    std::vector<Line> others = orderLines(books, order.num);
    // The line about to be replaced must leave the sum, or the order would be tested with both the
    // old and the new one.
    std::erase_if(others, [&](const Line& listed) { return replaces(listed, line); });
    if (const Verdict verdict = checkOrderLine(books, others, line))
        return verdict;
    books.commit(orderLabel(order.num), [&] {
        if (!header)
            books.bn.append(order);
        // `bcomm` holds the lines of many orders, so the number has to match as well as the card.
        const auto isReplaced = [&](const Row<Line>& row) {
            return row[&Line::num] == order.num && replaces(row.record(), line);
        };
        // The new quantity replaces the old one and is not added to it: 5 listed and 3 entered
        // leave 3. The listed line keeps its own price and stamps. A new line gets the order's
        // number as both `num` and `numb`.
        if (!books.bcomm.updateFirst(isReplaced, [&](Line& listed) { listed = withQuantity(listed, line.qte); }))
            books.bcomm.append(stamped(line, order.num, order.num, order.date, order.bia));
        carryTotal(books, order.num);
    });
    return {};
}

Verdict setOrderedQuantity(Books& books, Whole order, std::size_t rank, Whole quantity)
{
    const std::vector<RecordNumber> places = books.bcomm.select(where(&Line::num, order));
    if (rank >= places.size())
        return Refusal{"AVERTISSEMENT", "CETTE LIGNE NE FIGURE PAS SUR LE BON DE COMMANDE"};
    // The line carries its place in the table, which tells `update()` the record to overwrite.
    const Stored<Line> line{withQuantity(books.bcomm.at(places[rank]), quantity), places[rank]};
    if (const Verdict verdict = checkLine(line))
        return verdict;
    std::vector<Line> others = orderLines(books, order);
    // Removed by rank and not by content, since an order can hold two equal lines and the other
    // one must still count. This relies on both reads giving the lines in the same order.
    others.erase(others.begin() + std::ptrdiff_t(rank));
    if (const Verdict verdict = checkOrderLine(books, others, line))
        return verdict;
    books.commit(orderLabel(order), [&] {
        books.bcomm.update(line);
        carryTotal(books, order);
    });
    return {};
}

void deleteOrder(Books& books, Whole order)
{
    books.commit("la suppression de " + orderLabel(order), [&] {
        books.bn.updateFirst(where(&PurchaseOrder::num, order), [](PurchaseOrder& header) { header.exp = yes; });
        books.bcomm.removeAll(where(&Line::num, order));
    });
}

// The outer commit encloses those of `recordVoucher()` and `deleteOrder()`. A `Verdict` is true
// when it holds a refusal, and the order then stays open with its lines. An order already closed
// has no lines left, so it is refused as an empty voucher.
Verdict executeOrder(Books& books, const PurchaseOrder& order, Money paid)
{
    Verdict verdict;
    books.commit("le bon d'achat de " + orderLabel(order.num), [&] {
        verdict = recordVoucher(books, {Origin::Order, order.date, order.bia, orderLines(books, order.num), paid});
        if (!verdict)
            deleteOrder(books, order.num);
    });
    return verdict;
}

} // namespace korvale::purchasing
