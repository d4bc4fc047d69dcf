/*
 * Runs the entry of a purchase document as a chain in which a step opens the next once its own
 * check passes: date, supplier, lines, advance, validation. The derived window supplies the
 * number, the storing and the reading of lines through virtual methods, while this class keeps the
 * fields, the list and the total in step with them. A derived constructor makes its own widgets
 * first and then calls layOut().
 */
#include "purchasing/windows/purchase_window.h"

#include "catalogue/parties.h"
#include "purchasing/voucher.h"

namespace korvale::purchasing {
namespace {

Columns<Line> lineColumns(Range range)
{
    if (range == Range::RateFree)
        return {{"ARTICLE", &Line::nom, 36}, {"QTE", &Line::qte}};
    return {{"RECHARGE", &Line::nom, 20}, {"QTE", &Line::qte}, {"TYPE", &Line::type, 15}};
}

} // namespace

PurchaseWindow::PurchaseWindow(Books& books, const QString& caption, Range range)
    : Window(books, caption), range_(range), rbia_(new Picker("rbia", catalogue::partyNames(books, Side::Supplier))),
      lines_(new List<Line>("lines", lineColumns(range)))
{
    new_ = addButton("NOUVEAU BON", Role::Start, [this] { start(); });
    validate_ = addButton("VALIDER LE BON", Role::Confirm, [this] {
        if (!entry_.lineLeftInHand())
            validate();
    });
    addButton("ANNULER", Role::Cancel, [this] { reset(); });

    rdate_->onLeave([this] { dateLeft(); });
    rbia_->onLeave([this] { supplierLeft(); });
    // The hooks are wrapped in lambdas because they are pure virtual here and can be called once
    // the derived object exists, not during this constructor.
    entry_.listed = [this] { return lines(); };
    entry_.add = [this](const Line& line) { addLine(line); };
    lines_->setAside();
    payment_->rav->onLeave([this] { advanceLeft(); });
}

void PurchaseWindow::layOut(const QString& numberCaption, const Item& side)
{
    rnumb_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QWidget* head = group({}, across({captioned(numberCaption, rnumb_), captioned("DATE DU", rdate_),
                                      grow(captioned("FOURNISSEUR.........................................", rbia_))}));
    setBody(across({grow(down({head, grow(entry_.body())})), side}), {1260, 680});
    // Reaches the derived override. The date is set afterwards because reset() blanks it.
    reset();
    rdate_->set(today());
}

void PurchaseWindow::showHead(Whole number, QDate date, const QString& supplier)
{
    rnumb_->set(number);
    rdate_->set(date);
    rbia_->set(supplier);
}

void PurchaseWindow::lineAdded()
{
    const std::vector<Line> all = lines();
    lines_->fill(all);
    payment_->setTotal(sales::totalOf(all));
    entry_.clear();
    disable(rdate_, rbia_, new_);
}

void PurchaseWindow::listLines()
{
    const std::vector<Line> all = lines();
    lines_->fill(all);
    // The advance already typed is kept against the new total: 200 typed on a total that falls
    // from 600 to 500 leaves a rest of 300.
    payment_->set({sales::totalOf(all), payment_->rav->value()});
}

void PurchaseWindow::reset()
{
    blank(rnumb_, rdate_, rbia_, lines_, payment_);
    entry_.close();
    disable(rdate_, rbia_, validate_);
    startAt(new_);
}

void PurchaseWindow::start()
{
    // Blanks the fields first; the derived window then prepares its lines, and today's date goes
    // in last so that it survives.
    reset();
    started();
    rdate_->set(today());
    startAt(rdate_);
}

void PurchaseWindow::dateLeft()
{
    const NextDocument next = nextDocument(books_.journal(range_));
    // hasDate() is tested first, so checkDate() is not given an empty date. dated() runs even
    // after a refusal, and the derived window decides what that means for the number.
    const bool accepted = rdate_->hasDate() && rdate_->takes(next.checkDate(rdate_->value()));
    dated(next, accepted);
    enableIf(accepted, rbia_);
    if (accepted)
        return;
    entry_.close();
    focusOn(rdate_);
}

void PurchaseWindow::supplierLeft()
{
    // Tested before the choice, or the user would be sent back to a list with nothing to choose.
    if (rbia_->count() == 0)
        return void(refused(catalogue::noPartyYet(Side::Supplier)));
    if (!rbia_->isChosen())
        return focusOn(rbia_);
    entry_.open(catalogue::supplierNamed(books_, rbia_->value()).value_or(Supplier{}));
    entry_.resume();
}

void PurchaseWindow::advanceLeft()
{
    // Closed before the check, so that an advance refused after an accepted one cannot be
    // validated.
    disable(validate_);
    if (refused(checkAdvance(books_, range_, payment_->amounts())))
        return;
    payment_->settle();
    startAt(validate_);
}

} // namespace korvale::purchasing
