/*
 * Reverses a whole invoice in one of two ways. Both ask settlementOf() how the money divides
 * between the client's account and the cash, then write the entries, the stock and the journal in
 * one commit, with takeBack() doing the last two. cancelInvoice() returns the cards to
 * Place::Small, while cancelInvoiceInto() takes a depot, first checks the cash and also removes
 * the cheque.
 */
#include "sales/cancellation.h"

#include "catalogue/stock.h"

namespace korvale::sales {
namespace {

using catalogue::Location;
using catalogue::Stock;

/// The goods and the journal: what both ways of cancelling share.
void takeBack(Books& books, Range range, const Document& invoice, const Location& place,
              const QString& earlierMark = {})
{
    Stock stock(books, range);
    // The quantity on a line is what remains after returns, so cards already back are not added
    // twice: of 10 billed with 3 returned, 7 go in.
    for (const Line& line : invoice.lines)
        stock.add(stock.key(line), place, line.qte);
    appendCancellation(books.journal(range), invoice, [&](Line& counter) {
        counter.cd = place.cd;
        counter.han = place.han;
        // appendCancellation() copies this mark to the original line as well, where findLive()
        // tests it.
        counter.an = earlierMark;
        // On a line that enters the stock, `pach` is read as a price; here it would be a rate.
        if (range == Range::Rated)
            counter.pach = {};
    });
}

} // namespace

bool canBeCancelled(const Document& invoice)
{
    // A document without lines counts as false, so an invoice that was not found is turned down
    // too.
    return invoice && invoice.party() != counterClient;
}

QString cancellationName(const Document& document)
{
    return (document.side == Side::Client ? "l'annulation de la facture N° " : "l'annulation du bon d'achat N° ") +
           QString::number(document.number());
}

void noteCancellation(Books& books, Range range, const Document& invoice)
{
    // Its own commit, which can be told only as the cancellation that it opens.
    books.commit(cancellationName(invoice).toStdString(), [&] {
        audit(books,
              "Annulation facture n°  : " + padded(invoice.number()) + (range == Range::RateFree ? rateFreeMark : ""));
    });
}

void cancelInvoice(Books& books, Range range, const Document& invoice)
{
    const Line head = invoice.head();
    // Worked out before anything is posted, because it depends on the client's balance, which the
    // entry below is meant to change.
    const Settlement settlement = settlementOf(books, invoice);
    const QString text = "ANNULATION FACTURE N° " + digits(head.numf);
    books.commit(cancellationName(invoice).toStdString(), [&] {
        // Compared with zero, not tested for being above it: an advance larger than the total
        // gives a negative amount, which has to be posted as well.
        if (!settlement.offAccount.isZero())
            post(books, ClientEntry{.nom = head.cli,
                                    .cin = head.cin,
                                    .date = now(),
                                    .mont = settlement.offAccount,
                                    .op = op::debit,
                                    .obs = text,
                                    .numf = head.num});
        // This entry bears the invoice's date, whereas the account entry bears the present moment.
        if (!settlement.cash.isZero())
            post(books, CashEntry{.date = head.date,
                                  .op = op::out,
                                  .des = text,
                                  .mont = settlement.cash,
                                  .uti = currentUser(books),
                                  .caisse = range == Range::Rated ? box::till : QString()});
        takeBack(books, range, invoice, Place::Small);
    });
}

Cheque chequeOf(const Books& books, const Document& invoice)
{
    const Line head = invoice.head();
    return books.sik
        .find([&](const Row<Cheque>& cheque) {
            // The test on `invoice` keeps a document without lines from matching a cheque. When
            // none matches, the result is an empty cheque, which the caller recognises by its
            // number 0.
            return invoice && cheque[&Cheque::num] == head.num && cheque[&Cheque::date] == head.date;
        })
        .value_or(Stored<Cheque>{});
}

Verdict cancelInvoiceInto(Books& books, const Document& invoice, const Depot& depot)
{
    const Line head = invoice.head();
    const Settlement settlement = settlementOf(books, invoice);
    // Checked before the commit, so a refusal writes nothing. A refund equal to the balance
    // passes.
    if (settlement.cash > books.san.last().bal)
        return Refusal{"AVERTISSEMENT",
                       "AVOIR INSUFISANT A LA CAISSE POUR LE RETOURNER AU CLIENT. ALIMENTEZ VOTRE CAISEE"};
    books.commit(cancellationName(invoice).toStdString(), [&] {
        takeBack(books, Range::Rated, invoice, depot, yes);
        post(books, CashEntry{.date = today(),
                              .op = op::out,
                              .des = "ANNULATION FACTURE N° :" + padded(head.num),
                              .mont = settlement.cash});
        if (const Cheque cheque = chequeOf(books, invoice); cheque.num != 0) {
            books.sik.removeAll([&](const Row<Cheque>& row) {
                // The amount and `nch` are compared too, so another cheque under the same movement
                // number stays.
                return row[&Cheque::num] == cheque.num && row[&Cheque::montc] == cheque.montc &&
                       row[&Cheque::nch] == cheque.nch;
            });
        }
        if (!settlement.offAccount.isZero())
            post(books, ClientEntry{.nom = head.cli,
                                    .cin = head.cin,
                                    .date = {today()},
                                    .mont = settlement.offAccount,
                                    .op = op::debit,
                                    .obs = "ANNULATION DE LA FACTURE N° " + padded(head.num),
                                    .numf = head.num});
    });
    return {};
}

} // namespace korvale::sales
