/*
 * Carries an allotment from its entry to the list of its date, and that date to its invoice.
 * Recording and removal go through `counter_`, then showChanged() lists the date again and brings
 * the payment into line. propose() must come before validate(), which invoices the date kept in
 * `proposed_`; closePayment() forgets that date. Derived windows decide what follows through
 * record() and reset().
 */
#include "counter/windows/allotment_window.h"

namespace korvale::counter {
namespace {

Columns<Allotment> columnsOf(Desk desk)
{
    if (desk == Desk::TwoPage)
        return {{"RECHARGE", &Line::nom}, {"QTE", &Line::qte}, {"Type", &Line::type}, {"Cat", &Line::cat}};
    return {{"Ord", &Allotment::nop, 3},
            {"Nom", &Line::nom, 15},
            {"Qte", &Line::qte, 5},
            {"Type", &Line::type, 12},
            {"Cat", &Line::cat, 6}};
}

} // namespace

AllotmentWindow::AllotmentWindow(Books& books, Desk desk, const QString& caption, const QString& recordCaption)
    : Window(books, caption), desk_(desk), entry_(books, Range::Rated, recordCaption, 2),
      allotments_(new List<Allotment>("allotments", columnsOf(desk))),
      validate_(addButton("VALIDER LA FACTURE", Role::Confirm, [this] { validate(); }))
{
    rdate_->set(today());
    // These callbacks run only when `entry_` calls them, so they read the date as it is then, and
    // record() is not reached before the derived window is built.
    entry_.check = [this](const Line& line) { return counter_.checkLine(rdate_->value(), line); };
    entry_.add = [this](const Line& line) { record(line); };
    allotments_->setAside();
    payment_->onPaid(books_.atf, validate_);
    closePayment();
}

QWidget* AllotmentWindow::listGroup() const
{
    return group("ARTICLES DE LA  PRESENTE FACTURE ", allotments_);
}

Item AllotmentWindow::numbers() const
{
    return across({label("N° OP."), rnum_, slack, label("N° FACT."), rnumf_});
}

Money AllotmentWindow::list(QDate date)
{
    std::vector<Allotment> rows = counter_.allotments(date);
    // Summed before the rows marked `yes` are dropped from the list: with one such row of 100 and
    // another of 50, the total is 150 though only the 50 is listed.
    const Money total = sumOf(rows, &Line::tot);
    if (desk_ != Desk::TwoPage)
        std::erase_if(rows, [](const Allotment& allotment) { return allotment.val == yes; });
    allotments_->fill(std::move(rows));
    return total;
}

/// The payment in hand follows a change of its own date, and ends with a change of another, whose total is shown.
void AllotmentWindow::showChanged(QDate date)
{
    const Money total = list(date);
    // With 100 proposed for a date, another 50 on that date shows 150 and keeps the amount typed
    // in `rav`. A change on another date, or an emptied list, clears the payment first.
    if (date != proposed_ || allotments_->count() == 0)
        closePayment();
    payment_->set({total, payment_->rav->value()});
}

bool AllotmentWindow::allot(const QString& holder, const Line& line)
{
    // Read once, so that the checks, the recording and the new list all concern the same date.
    const QDate date = rdate_->value();
    if (refused(counter_.checkOpen(date)))
        return false;
    entry_.warnIfShort();
    if (refused(counter_.allot(date, holder, line)))
        return false;
    entry_.clear();
    afterRecording(Counter::lineName(line) + " est enregistrée.", listNotRead, [&] { showChanged(date); });
    return true;
}

bool AllotmentWindow::lineLeftInHand()
{
    // An allotment that its date refuses can never join an invoice, and its refusal has been said already.
    return !counter_.checkOpen(rdate_->value()) && entry_.lineLeftInHand();
}

bool AllotmentWindow::remove(const Allotment& allotment)
{
    // The date comes from the allotment, not from `rdate_`, which may have changed since. It is
    // checked before the question, so the user is not asked about a removal that the date refuses.
    if (refused(counter_.checkOpen(allotment.date)) ||
        !ask("CONFFIRMATION", "VOULEZ VOUS VRAIMENT SUPPRIMER CET ARTICLE  ?") ||
        refused(counter_.remove(allotment.date, allotment.nop)))
        return false;
    afterRecording(QString(Counter::removalName) + " est enregistré.", listNotRead,
                   [&] { showChanged(allotment.date); });
    return true;
}

std::optional<Money> AllotmentWindow::propose(QDate date)
{
    list(date);
    const sales::Sale sale = counter_.proposal(date);
    if (sale.lines.empty() && desk_ != Desk::TwoPage) {
        closePayment();
        blank(rnum_, rnumf_);
        tell("ATTENTION", "AUCUN MOUVEMENT POUR CETTE JOURNEE");
        return {};
    }
    // Set only past the refusal above, so a date with nothing to invoice never becomes the one
    // being paid.
    proposed_ = date;
    rnum_->set(sale.num);
    rnumf_->set(sale.numf);
    return sale.amounts().total;
}

void AllotmentWindow::closePayment()
{
    // A null date equals no valid one, so showChanged() then takes any real date for a different
    // one.
    proposed_ = {};
    payment_->clear();
    disable(validate_);
}

void AllotmentWindow::validate()
{
    if (lineLeftInHand())
        return;
    const DayInvoice day = counter_.invoice(proposed_, payment_->rav->value());
    // The amounts are shown even when the invoice is refused. After a refusal the proposal stays
    // open for another try.
    payment_->set(day.sale.amounts());
    if (refused(day.refusal))
        return;
    closePayment();
    allotments_->clear();
    reset();
    // Printed from `day`, which the clearing of the window above does not touch.
    sales::printTicket(books_, desk_ == Desk::TwoPage ? "facture" : "tiquet", day.sale);
}

} // namespace korvale::counter
