/*
 * Moves order lines through their states and turns a sent order into a sale. Lines are appended
 * unsent, sent together by setting `dem`, and leave play when `supp` becomes 1. The shop takes a
 * snapshot with pendingOrder(), starts a sale from it and hands both to invoiceOrder(). Two
 * programs share the table, so each change runs in a commit, and the rules that depend on the
 * other side are tested again inside it.
 */
#include "counter/orders.h"

namespace korvale::counter {
namespace {

bool isLive(const Row<OrderLine>& line)
{
    return line[&OrderLine::supp] != 1;
}

bool isPending(const Row<OrderLine>& line)
{
    return isLive(line) && line[&OrderLine::dem] == 1;
}

// Any `dem` other than 1 counts as unsent, so a live line is in exactly one of the two states,
// pending or unsent.
bool isUnsent(const Row<OrderLine>& line)
{
    return isLive(line) && !isPending(line);
}

// Leaves `dem` alone, so a line withdrawn after it was sent keeps `dem` 1 until invoiceOrder()
// resets it.
void putOutOfPlay(OrderLine& line)
{
    line.supp = 1;
}

/// Refuses a sale of a card whose lines of the order are no longer pending: invoiced already, or withdrawn.
Verdict checkStillPending(const Books& books, const PendingOrder& order, const sales::Sale& sale)
{
    // Read again rather than taken from `order.lines`, which may be out of date by now. The bound
    // on the place keeps a card appended after the snapshot from passing for one of this order.
    const std::vector<OrderLine> pending =
        books.adis.all([&](const Row<OrderLine>& line) { return line.place() < order.end && isPending(line); });
    for (const Line& line : sale.lines)
        if (std::ranges::none_of(pending, [&](const OrderLine& ordered) { return ordered.nom == line.nom; }))
            return Refusal{"Attention", "La recharge " + line.nom.trimmed() +
                                            " n'est plus en attente dans cette commande : elle a déjà été facturée, "
                                            "ou le client l'a retirée. Rien n'a été enregistré."};
    return {};
}

} // namespace

bool takeSeat(Books& books)
{
    return books.claim("commande.lock");
}

std::vector<Card> offeredCards(const Books& books, const QString& family)
{
    return books.cat11.all([&](const Row<Card>& card) { return card[&Card::type].startsWith(family); });
}

std::vector<OrderLine> liveLines(const Books& books)
{
    return books.adis.all(isLive);
}

Money totalOf(const std::vector<OrderLine>& lines)
{
    Money total;
    // Two lines of 10 at 9.50 and 5 at 19.00 give 95 + 95 = 190. No line gives a zero total.
    for (const OrderLine& line : lines)
        total += line.pv * line.qte;
    return total;
}

bool isOrderPending(const Books& books)
{
    return books.adis.any(isPending);
}

Verdict checkCanOrder(const Books& books)
{
    if (isOrderPending(books))
        return Refusal{"Attention", "Impossible commande encours d'exploitation..."};
    return {};
}

Verdict addOrderLine(Books& books, const Card& card, Rate rate, Whole quantity, const QString& client)
{
    Verdict verdict;
    books.commit("la recharge " + card.nom.trimmed().toStdString() + " de la commande", [&] {
        // A Verdict tests true when it holds a refusal, so the line is appended only when the
        // verdict is empty.
        verdict = checkCanOrder(books);
        if (!verdict)
            books.adis.append({card.nom, card.cat, rate, priceAt(card.cat, rate), quantity, client});
    });
    return verdict;
}

void withdrawCard(Books& books, const QString& name)
{
    books.commit("le retrait de la recharge " + name.trimmed().toStdString(), [&] {
        // The name must match exactly as stored; it is trimmed for the label of the commit alone.
        books.adis.updateAll([&](const Row<OrderLine>& line) { return isLive(line) && line[&OrderLine::nom] == name; },
                             putOutOfPlay);
    });
}

void sendOrder(Books& books)
{
    // Lines already withdrawn are skipped. Once this is done isOrderPending() is true, and
    // addOrderLine() refuses until the lines are invoiced or withdrawn.
    books.commit("l'envoi de la commande",
                 [&] { books.adis.updateAll(isUnsent, [](OrderLine& line) { line.dem = 1; }); });
}

void discardUnsent(Books& books)
{
    // A sent line does not pass isUnsent(), so a pending order survives this.
    books.commit("la remise à zéro de la commande", [&] { books.adis.updateAll(isUnsent, putOutOfPlay); });
}

OrderLine PendingOrder::lineOf(const QString& card) const
{
    const auto line = std::ranges::find(lines, card, &OrderLine::nom);
    // A card that the order lacks gives a default line, not an error.
    return line == lines.end() ? OrderLine{} : *line;
}

PendingOrder pendingOrder(const Books& books)
{
    PendingOrder order;
    // One pass gives both the lines and the end. The end moves past every line, pending or not: if
    // the last place is 4 it becomes 5, and a line later appended at place 5 stays outside the
    // order.
    books.adis.scan([&](const Row<OrderLine>& line) {
        if (isPending(line))
            order.lines.push_back(line.record());
        order.end = line.place() + 1;
    });
    return order;
}

Verdict checkOrdered(const Books& books, const OrderLine& line)
{
    const auto refusal = [&](const QString& why) {
        return Refusal{"ATTENTION", "La ligne de " + line.nom.trimmed() + " lue dans la table des commandes " +
                                        QString::fromStdString(books.adis.name()) +
                                        " ne peut pas être facturée : " + why + "."};
    };
    if (line.qte < 1)
        return refusal("sa quantité, " + digits(line.qte) + ", n'est pas un nombre entier d'au moins 1");
    if (sales::checkSaleRate(line.taux))
        return refusal("son taux n'est pas compris entre 0 et 100 %");
    if (line.cat < Money())
        return refusal("sa valeur faciale est négative");
    // The amounts are worked out as for a real sale, which may throw TooLarge. A total that can be
    // worked out may still not fit the fields of the table, hence the separate test by
    // checkFits().
    try {
        Line sold{.op = op::sale, .cat = line.cat, .qte = line.qte, .taux = line.taux};
        sold.pv = priceAt(line.cat, line.taux);
        sold.tot = sold.pv * line.qte;
        if (sales::checkFits(books.atf, sold, {sold.tot, sold.tot}))
            return refusal("ses montants sont trop grands pour être enregistrés");
    } catch (const TooLarge&) {
        return refusal("ses montants sont trop grands pour être calculés");
    }
    return {};
}

sales::Sale startInvoice(const Books& books, const PendingOrder& order)
{
    const NextDocument next = nextDocument(books.atf);
    return {.origin = sales::Origin::Order,
            .num = next.num,
            .numf = next.numf,
            .date = today(),
            .cli = order.lines.empty() ? QString() : order.lines.front().client};
}

Verdict invoiceOrder(Books& books, const PendingOrder& order, const sales::Sale& sale)
{
    Verdict verdict;
    books.commit(sale.name().toStdString(), [&] {
        // The order of steps matters: a refusal from either check returns before the lines are
        // touched, so the order stays pending and can be tried again.
        verdict = checkStillPending(books, order, sale);
        if (verdict)
            return sales::noteRefusedSale(books, sale);
        verdict = recordSale(books, sale);
        if (verdict)
            return;
        books.adis.updateAll(
            [&](const Row<OrderLine>& line) {
                // The test on `dem` also catches lines withdrawn after they were sent: with `supp`
                // 1 and `dem` 1 they are no longer live, but still have a flag to reset. Lines
                // with `supp` 1 and `dem` 0 are left as they are.
                return line.place() < order.end && (isLive(line) || line[&OrderLine::dem] != 0);
            },
            [](OrderLine& line) {
                putOutOfPlay(line);
                line.dem = 0;
            });
    });
    return verdict;
}

} // namespace korvale::counter
