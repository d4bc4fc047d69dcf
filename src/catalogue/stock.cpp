/*
 * Keeps lot quantities and card totals in step for either range of goods. The constructor picks
 * the pair of tables once, and the predicate builders decide which row a key means, so the other
 * methods work on rated and rate-free goods alike. Most changes go through `editLot` and
 * `editTotal`, which make a missing row; `adjust` does not. A transfer is planned in memory by
 * `startTransfer` and `move`, then written by `record`, which overwrites the quantities of both
 * lots instead of adding to them.
 */
#include "catalogue/stock.h"

namespace korvale::catalogue {

// One test covers both directions. From 10 in main and 4 in small, 6 gives 4 and 10, and -4 gives
// 14 and 0, while 11 or -5 is refused and changes nothing.
Verdict Transfer::move(Whole quantity)
{
    if (quantity > inMain || -quantity > inSmall)
        return Refusal{"ATTENTION", "QUANTITE NON VALIDE.............."};
    inMain -= quantity;
    inSmall += quantity;
    return {};
}

Stock::Stock(Books& books, Range range)
    : books_(books), range_(range), lots_(isRated() ? books.frrk : books.frrk10),
      totals_(isRated() ? books.chhal : books.chhal10)
{}

auto Stock::isLotOf(const QString& name) const
{
    // Rate-free lots carry the article's name in `type`, not in `nom`. The name is captured by
    // value because the predicate outlives this call.
    return [field = isRated() ? &Lot::nom : &Lot::type, name = name.trimmed()](const Row<Lot>& lot) {
        return lot[field].trimmed() == name;
    };
}

auto Stock::isLot(const LotKey& key, const Location& place) const
{
    // The place must match by number and by name. The cost is compared with `taux` or `pach`, so a
    // rate-free article bought at two prices has two lots.
    return [=, this, ofCard = isLotOf(key.nom)](const Row<Lot>& lot) {
        return ofCard(lot) && lot[&Lot::cd] == place.cd && lot[&Lot::han].trimmed() == place.han.trimmed() &&
               (isRated() ? Cost(lot[&Lot::taux]) : Cost(lot[&Lot::pach])) == key.cost;
    };
}

auto Stock::isTotal(const LotKey& key) const
{
    // The cost plays no part here: lots bought at different costs count towards one total.
    return [=, this](const Row<CardTotal>& total) {
        return isRated() ? total[&CardTotal::type] == key.type && total[&CardTotal::cat] == key.cat
                         : total[&CardTotal::type] == key.nom;
    };
}

/// Calls `edit(lot, isNew)` on a lot, which is made if it is missing.
template <class Edit> void Stock::editLot(const LotKey& key, const Location& place, Edit edit)
{
    // A new lot is edited before it is appended, so it is stored once, in its final state.
    if (lots_.updateFirst(isLot(key, place), [&](Lot& lot) { edit(lot, false); }))
        return;
    Lot lot = isRated() ? Lot{.nom = key.nom, .cat = key.cat, .type = key.type, .taux = Rate(key.cost)}
                        : Lot{.type = key.nom, .pach = Money(key.cost)};
    lot.cd = place.cd;
    lot.han = place.han;
    edit(lot, true);
    lots_.append(lot);
}

template <class Edit> void Stock::editTotal(const LotKey& key, Edit edit)
{
    // The identifying fields are written here, so that a total that has just been made is found by
    // `isTotal` the next time.
    totals_.updateOrAppend(isTotal(key), [&](CardTotal& total) {
        total.cat = isRated() ? key.cat : Money();
        total.type = isRated() ? key.type : key.nom;
        edit(total.qte);
    });
}

std::vector<Card> Stock::cards(const QString& family) const
{
    return catalogue().all([&](const Row<Card>& card) { return card[&Card::type].startsWith(family); });
}

std::optional<Card> Stock::card(const QString& name) const
{
    return catalogue().find(where(&Card::nom, name));
}

LotKey Stock::key(const Line& line) const
{
    // Only a rated purchase is keyed by the line's `taux`. Any other rated line must carry the
    // lot's rate in `pach`, or it will not match the lot.
    return {line.nom, line.cat, line.type, isRated() && line.op == op::purchase ? Cost(line.taux) : Cost(line.pach)};
}

std::vector<Lot> Stock::lots(const QString& name, Place place) const
{
    return lots_.all(
        [&, ofCard = isLotOf(name)](const Row<Lot>& lot) { return ofCard(lot) && lot[&Lot::cd] == numberOf(place); });
}

Whole Stock::held(const LotKey& key, const Location& place) const
{
    const auto lot = lots_.find(isLot(key, place));
    // A missing lot counts as 0, the same as an empty one.
    return lot ? lot->qte : 0;
}

bool Stock::holdsAny(const Card& card) const
{
    // Reads the lots and not the total, so lots of 5 and -5 still count as stock although they add
    // up to 0.
    return lots_.any([&](const Row<Lot>& lot) {
        return (isRated() ? lot[&Lot::type] == card.type && lot[&Lot::cat] == card.cat : lot[&Lot::type] == card.nom) &&
               lot[&Lot::qte] != 0;
    });
}

bool Stock::isShort(const Card& card) const
{
    // The blank cost is harmless because totals are matched without it. A card with no total
    // counts as 0, so it is short as soon as its threshold is above 0.
    const auto total = totals_.find(isTotal(key(card, {})));
    return (total ? total->qte : 0) < card.se;
}

bool Stock::hasMoved(const Card& card) const
{
    return books_.journal(range_).any(
        [name = card.nom.trimmed()](const Row<Line>& line) { return line[&Line::nom].trimmed() == name; });
}

void Stock::adjust(const LotKey& key, const Location& place, Whole change)
{
    books_.commit([&] {
        lots_.updateFirst(isLot(key, place), [&](Lot& lot) { lot.qte += change; });
        totals_.updateFirst(isTotal(key), [&](CardTotal& total) { total.qte += change; });
    });
}

void Stock::add(const LotKey& key, const Location& place, Whole quantity)
{
    books_.commit([&] {
        editLot(key, place, [&](Lot& lot, bool) { lot.qte += quantity; });
        editTotal(key, [&](Whole& total) { total += quantity; });
    });
}

void Stock::receive(const Line& line)
{
    books_.commit([&] {
        editLot(key(line), Place::Main, [&](Lot& lot, bool isNew) {
            // `bia` and `pach` stay as the purchase that made the lot set them, while `tauxx`
            // follows the latest purchase.
            if (isNew) {
                lot.bia = line.bia;
                lot.pach = line.pach;
            }
            lot.tauxx = line.tauxx;
            lot.qte += line.qte;
        });
        editTotal(key(line), [&](Whole& total) { total += line.qte; });
    });
}

Transfer Stock::startTransfer(const LotKey& key) const
{
    return {key, held(key, Place::Main), held(key, Place::Small)};
}

void Stock::record(const Transfer& transfer)
{
    // The card's total is not touched, since `move` leaves the sum of the two quantities
    // unchanged.
    books_.commit(transferName, [&] {
        audit(books_, "Affectation vers le stock n°2");
        Rate nominal;
        // The main lot comes first because it supplies the `tauxx` that a new small lot takes
        // over.
        editLot(transfer.lot, Place::Main, [&](Lot& lot, bool) {
            lot.qte = transfer.inMain;
            nominal = lot.tauxx;
        });
        editLot(transfer.lot, Place::Small, [&](Lot& lot, bool isNew) {
            lot.qte = transfer.inSmall;
            // Offered goods keep their value when they change place.
            if (isNew)
                lot.tauxx = nominal;
        });
    });
}

Verdict Stock::checkRate(Rate rate) const
{
    return checkFits(lots_, {.taux = rate}, "ATTENTION");
}

Verdict Stock::setInitial(const LotKey& key, Money price, Whole inMain, Whole inSmall)
{
    // Tested before the commit, so a refused rate leaves both lots and the total as they were.
    if (const Verdict verdict = isRated() ? checkRate(Rate(key.cost)) : Verdict())
        return verdict;
    books_.commit("le stock de " + key.nom.trimmed().toStdString(), [&] {
        for (const Place place : {Place::Main, Place::Small}) {
            editLot(key, place, [&](Lot& lot, bool) {
                lot.qte = place == Place::Main ? inMain : inSmall;
                lot.pach = price;
            });
        }
        // Summed over all the card's lots, not just the two set above: 3 and 2 at this cost and 5
        // at another make 10.
        editTotal(key, [&](Whole& total) { total = lots_.sum(&Lot::qte, isLotOf(key.nom)); });
    });
    return {};
}

} // namespace korvale::catalogue
