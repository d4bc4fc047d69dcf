/*
 * Cancels a whole purchase voucher, or records goods sent back from one of its lines. Both ways
 * look the voucher up again in the journal, check the stock, and then change goods, money and
 * journal inside a single commit. A full cancellation may draw on both storage places and reverses
 * the settlement; a return draws on the main place only, appends a line of its own and closes the
 * voucher's lines. The answer is a refusal to show, or an empty verdict on success.
 */
#include "purchasing/cancellation.h"

#include "catalogue/stock.h"
#include "purchasing/voucher.h"
#include "sales/cancellation.h"

namespace korvale::purchasing {
namespace {

using catalogue::LotKey;
using catalogue::Stock;
using sales::Document;

Document liveVoucherOf(const Table<Line>& journal, const Line& line)
{
    return sales::findLive(journal, Side::Supplier, line.num, line.date);
}

Verdict checkHeld(const Stock& stock, const Document& voucher)
{
    for (const Line& line : voucher.lines) {
        const LotKey lot = stock.key(line);
        // Lines of the same lot are added up first. With 10 held, lines of 6 and 5 would each pass
        // alone, but their sum of 11 is refused.
        Whole bought = 0;
        for (const Line& other : voucher.lines)
            bought += stock.key(other) == lot ? other.qte : 0;
        if (bought > stock.held(lot, Place::Main) + stock.held(lot, Place::Small))
            return Refusal{"Attention", "opération impossible stock insiffusant"};
    }
    return {};
}

// Empties the main place first and takes the rest from the small one: for 10 pieces with 7 in the
// main place, the changes are -7 and 7 - 10 = -3. It does not check the small place itself;
// checkHeld must have passed before.
void takeOut(Stock& stock, const Line& line)
{
    const LotKey lot = stock.key(line);
    const Whole fromMain = std::min(line.qte, stock.held(lot, Place::Main));
    stock.adjust(lot, Place::Main, -fromMain);
    if (fromMain < line.qte)
        stock.adjust(lot, Place::Small, fromMain - line.qte);
}

// Undoes the settlement in its two parts: what went through the supplier's account and what was
// paid in cash, which comes back into the box of this range. A part of zero posts nothing.
// `counterMovement` ties the supplier entry to the cancelling movement.
void reverseMoney(Books& books, Range range, const Document& voucher, Whole counterMovement)
{
    const Line head = voucher.head();
    const sales::Settlement settlement = sales::settlementOf(books, voucher);
    const QString text = "ANNULATION BON D'ACHAT N° " + digits(head.numb) + markOf(range);
    if (!settlement.offAccount.isZero())
        post(books, SupplierEntry{.bia = head.bia,
                                  .date = head.date,
                                  .mont = settlement.offAccount,
                                  .nat = op::settled,
                                  .obs = text,
                                  .numb = counterMovement});
    if (!settlement.cash.isZero())
        post(books,
             CashEntry{.date = head.date, .op = op::in, .des = text, .mont = settlement.cash, .caisse = boxOf(range)});
}

/// Answers the movement number of the line.
Whole appendReturnLine(Books& books, const LineReturn& goods)
{
    const Line& line = goods.line;
    const Whole num = books.atf.last().num + 1;
    // Adds up the rows of this type and category. recordReturn adjusts the stock only afterwards,
    // so the returned quantity is taken off by hand for `totgen`: 50 held and 8 returned give 42.
    const Whole held = books.chhal.sum(&CardTotal::qte, [&](const Row<CardTotal>& total) {
        return total[&CardTotal::type] == line.type && total[&CardTotal::cat] == line.cat;
    });
    // `ann` keeps the statements from taking the line for a sale, and its `totgen` is the number of cards left.
    books.atf.append({.num = num,
                      .date = today(),
                      .op = op::sale,
                      .ann = yes,
                      .nom = line.nom,
                      .cat = line.cat,
                      .type = line.type,
                      .qte = goods.quantity,
                      .pv = line.pach,
                      .tot = goods.value(),
                      .totgen = Money::whole(held - goods.quantity),
                      .an = yes});
    return num;
}

} // namespace

Verdict cancelVoucher(Books& books, Range range, const Document& shown)
{
    // Only the head of `shown` is used; the lines to cancel are those stored now.
    const Document voucher = liveVoucherOf(books.journal(range), shown.head());
    if (!voucher)
        return Refusal{"Avertissement", "Bon introuvable"};
    Stock stock(books, range);
    const Verdict verdict = checkHeld(stock, voucher);
    // The commit is made even after a refusal, so that the attempt leaves its audit entry. The
    // early return then keeps stock and money as they were.
    books.commit(sales::cancellationName(voucher).toStdString(), [&] {
        audit(books, "Annulation Facture de vente n°: " + padded(voucher.head().num));
        if (verdict)
            return;
        for (const Line& line : voucher.lines)
            takeOut(stock, line);
        // The argument is evaluated first, so the cancelling movement is in the journal before the
        // supplier entry carries its number.
        reverseMoney(books, range, voucher, sales::appendCancellation(books.journal(range), voucher));
    });
    return verdict;
}

Refusal unknownVoucher()
{
    return {"AVERTISSEMENT", "BON NON TROUVEE ENTRER UN NUMERO DE BON VALID IMPOSSIBLE DE L'ANNULER"};
}

Verdict checkReturn(Books& books, const LineReturn& goods)
{
    const Stock stock(books, Range::Rated);
    // The small place is not counted, unlike in checkHeld, because recordReturn takes the goods
    // from the main place alone.
    if (goods.quantity > stock.held(stock.key(goods.line), Place::Main))
        return Refusal{"AVERTISSEMENT", "QUANTITE INSUFISANTE DANS LE DEPOS N°:" + padded(numberOf(Place::Main))};
    // The whole line may go back, but not more: for a line of 5, quantities 1 to 5 pass.
    if (goods.quantity <= 0 || goods.quantity > goods.line.qte)
        return Refusal{"AVERTISSEMENT", "QUANTITE NON VALIDE, CETTE LIGNE DU BON EN PORTE " + digits(goods.line.qte)};
    // Both ends are allowed: nothing handed back, or the full value of the goods. This keeps the
    // remainder in recordReturn from going below zero.
    if (goods.handedBack < Money() || goods.handedBack > goods.value())
        return Refusal{"AVERTISSEMENT", "MONTANT NON VALIDE, IL DEPASSE LE MONTANT A RECUPERER"};
    return {};
}

Verdict recordReturn(Books& books, const LineReturn& goods)
{
    const Line& line = goods.line;
    const Document voucher = liveVoucherOf(books.atf, line);
    // Compares the line the user saw with the stored ones, so a return based on values changed
    // since then is refused.
    const auto isUnchanged = [&](const Line& stored) {
        return stored.nom == line.nom && stored.taux == line.taux && stored.pach == line.pach && stored.qte == line.qte;
    };
    // none_of is true for an empty list, so a voucher without lines is refused here as well.
    if (std::ranges::none_of(voucher.lines, isUnchanged))
        return unknownVoucher();
    // Checked before the commit, so a refused return writes nothing, not even an audit entry.
    if (const Verdict verdict = checkReturn(books, goods))
        return verdict;
    books.commit("le retour sur le bon d'achat N° " + digits(line.numb).toStdString(), [&] {
        const Whole num = appendReturnLine(books, goods);
        Stock stock(books, Range::Rated);
        stock.adjust(stock.key(line), Place::Main, -goods.quantity);
        post(books, CashEntry{.date = today(),
                              .op = op::in,
                              .des = "ANNULATION BON D'ACHAT N° :" + padded(line.num),
                              .mont = goods.handedBack});
        // What the supplier did not hand back in cash goes to his account: goods worth 500 with
        // 300 handed back leave an entry of 200.
        if (const Money kept = goods.value() - goods.handedBack; !kept.isZero())
            post(books, SupplierEntry{.bia = line.bia,
                                      .date = line.date,
                                      .mont = kept,
                                      .nat = op::settled,
                                      .obs = "RESTE LORS DE L'ANNULATION LE BON D'ACHAT N° " + padded(num),
                                      .numb = line.num});
        // Closes each line of the voucher, not just the one returned. The lines are copied because
        // `voucher` is const; the appended return line already carries the same mark.
        for (Stored<Line> closed : voucher.lines) {
            closed.an = yes;
            books.atf.update(closed);
        }
    });
    return {};
}

} // namespace korvale::purchasing
