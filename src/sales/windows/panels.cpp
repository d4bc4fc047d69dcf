/*
 * Gives the windows that enter documents their common pieces: the line list, shared messages,
 * ticket printing, a payment box and a search box for cancelling. `PaymentBox` keeps its state in
 * its three fields, the rest being reckoned from the other two. `CancellationSearch` goes from
 * tick to number to date, keeps the result in `document_`, and leaves showing and cancelling it to
 * the window, which must set `opened`, `found` and `cancel` before the box is used.
 */
#include "sales/windows/panels.h"

#include "sales/reports/document_reports.h"
#include "ui/window.h"

namespace korvale::sales {

List<Line>* invoiceLines(Range range)
{
    const Columns<Line> rated = {
        {"RECHARGE", &Line::nom, 17}, {"QTE", &Line::qte, 6}, {"Type", &Line::type, 13}, {"Cat", &Line::cat, 7}};
    const Columns<Line> rateFree = {{"ARTICLE", &Line::nom, 36}, {"QTE", &Line::qte}};
    auto* list = new List<Line>("lines", range == Range::Rated ? rated : rateFree);
    list->setAside();
    return list;
}

void tellAlreadyListed()
{
    tell("Information", "Article figure déja sur la liste des commandes,avec la quntité affichée apres Ok");
}

Refusal lineInHand(const QString& addCaption)
{
    // With the caption "AJJOUTER>" the user is told to press that button; an empty caption means
    // there is none, so the message asks for the quantity instead.
    const QString add = addCaption.isEmpty() ? "VALIDEZ SA QTE" : "APPUYEZ SUR " + addCaption;
    return {"ATTENTION", "LA LIGNE EN COURS N'EST PAS ENCORE AJOUTEE : " + add + " OU CHOISISSEZ DE NOUVEAU L'ARTICLE"};
}

void printTicket(Books& books, const QString& layout, const Sale& sale)
{
    afterRecording(sale.name() + " est enregistrée.",
                   "Son ticket n'a pas pu être imprimé ; ARCHIVE FACTURES, sous CONSULT., peut imprimer la facture "
                   "de nouveau.",
                   [&] { previewAndPrint(saleReport(books, layout, sale)); });
}

PaymentBox::PaymentBox(const QString& totalCaption)
{
    for (MoneyField* field : {rtotgen_, rav, rmont_})
        field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setLayout(down({group(
        "PAIEMENTS", form({{totalCaption, rtotgen_, "Dhs"}, {"AVANCES", rav, "Dhs"}, {"RESTE", rmont_, "Dhs"}}))}));
    clear();
}

void PaymentBox::set(Amounts amounts)
{
    rtotgen_->set(amounts.total);
    rav->set(amounts.paid);
    rmont_->set(amounts.rest());
}

void PaymentBox::setTotal(Money total)
{
    rtotgen_->set(total);
    // The amount paid is left as it is: with 200 paid, a new total of 500 shows a rest of 500
    // until `settle()` makes it 300.
    rmont_->set(total);
}

void PaymentBox::clear()
{
    set({});
    disable(rav);
}

void PaymentBox::onPaid(const Table<Line>& journal, Button* validate)
{
    // The journal is captured by reference and must outlive this box. The button closes first, so
    // that a refused amount cannot leave it open from an earlier accepted one.
    rav->onLeave([this, &journal, validate] {
        disable(validate);
        if (refused(checkPayment(journal, Side::Client, amounts())))
            return;
        settle();
        startAt(validate);
    });
}

QString cancellationQuestion(const Books& books, Range range, const Document& document, const QString& question)
{
    // If the document has 200 to reverse as paid and the cash to give back is also 200, the plain
    // question is enough; with 150 in cash, both amounts are spelled out before it.
    const Settlement settlement = settlementOf(books, document);
    // Otherwise the amounts that the window shows are those given back.
    if (settlement.cash == document.amountsToReverse().paid)
        return question;
    const bool rated = range == Range::Rated;
    const QString cash = document.side == Side::Client
                             ? (rated ? "Rendu au client de la CAISSE" : "Rendu au client en espèces")
                             : (rated ? "Rentré au COFFRE FORT" : "Rentré en espèces");
    const QString unit = ' ' + currency(books);
    return cash + " : " + shown(settlement.cash) + unit + "\nDéduit de son compte : " + shown(settlement.offAccount) +
           unit + "\n\n" + question;
}

CancellationSearch::CancellationSearch(Books& books, Range range, Side side)
    : books_(books), journal_(books.journal(range)), side_(side),
      rann_(new Tick("rann", side == Side::Client ? "Annuler une facture" : "Annuler un bon d'achat",
                     [this] { ticked(); })),
      number_(new WholeField(side == Side::Client ? "rnumf1" : "rnumb1", side == Side::Client ? 6 : 8)),
      fields_(panel(across({label("N°"), number_, rnum1_, label("DU"), rdate1_, slack}))),
      confirm_(new Button(
          side == Side::Client ? "ANNULER LA FACTURE" : "ANNULER LE BON ", [this] { cancel(Document(document_)); },
          Role::Confirm))
{
    number_->onLeave([this] {
        rnum1_->set(movementOf(journal_, side_, number_->value()));
        // The button still stands for the document found earlier, so it is hidden until the date
        // is left again and a new search made.
        if (rnum1_->value() != document_.head().num)
            confirm_->hide();
    });
    rdate1_->onLeave([this] { dateLeft(); });
    setLayout(down({group({}, down({rann_, fields_, confirm_}))}));
    clear();
}

void CancellationSearch::clear()
{
    rann_->setChecked(false);
    blank(number_, rnum1_, rdate1_);
    showIf(false, fields_, confirm_);
}

void CancellationSearch::ticked()
{
    if (refused(checkAdministrator(books_)))
        return;
    // The tick is read first because `opened` may reset the window and this box with it, and
    // `clear()` unticks it in any case; it is put back afterwards.
    const bool on = isTicked();
    opened();
    clear();
    rann_->setChecked(on);
    fields_->setVisible(on);
    focusOn(number_);
}

void CancellationSearch::dateLeft()
{
    document_ = findLive(journal_, side_, rnum1_->value(), rdate1_->value());
    // `found` is called even when the search fails, so the window can drop what it showed before.
    // A document that cannot be cancelled still shows the button, but disabled.
    confirm_->setEnabled(found(document_));
    confirm_->setVisible(bool(document_));
    if (document_)
        return focusOn(confirm_);
    tell("Avertissement", side_ == Side::Client ? "Facture introuvable" : "Bon introuvable");
    focusOn(number_);
}

} // namespace korvale::sales
