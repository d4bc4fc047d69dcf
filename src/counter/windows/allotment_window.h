#pragma once

#include "counter/allotments.h"
#include "sales/windows/line_entry.h"
#include "sales/windows/panels.h"
#include "ui/window.h"

namespace korvale::counter {

/// What the three counter windows share: the entry of an allotment, the list of a date's allotments, and the payment
/// of that date's invoice.
class AllotmentWindow : public Window {
protected:
    /// With no `recordCaption`, an allotment is recorded as soon as its quantity is accepted.
    AllotmentWindow(Books& books, Desk desk, const QString& caption, const QString& recordCaption);

    /// Takes a line whose quantity is available on the date in `rdate_`.
    virtual void record(const Line& line) = 0;
    /// Brings the window back to rest once an invoice is recorded.
    virtual void reset() = 0;
    /// A button that goes on to the day's invoice first sends the user back to an allotment begun and not recorded,
    /// which the invoice would lack. False when there is none.
    virtual bool lineLeftInHand();

    QWidget* listGroup() const;
    Item numbers() const;

    /// Lists a date's allotments, and gives their total.
    Money list(QDate date);
    /// Records an allotment and clears the entry. False after a refusal.
    bool allot(const QString& holder, const Line& line);
    /// Asks first. False when nothing was removed.
    bool remove(const Allotment& allotment);

    /// Lists a date and shows the numbers of its invoice, whose total it gives. Gives nothing, and says so, when the
    /// date has no allotment; only the two-page window goes on without one.
    std::optional<Money> propose(QDate date);
    /// Forgets the invoice proposed, but for its numbers.
    void closePayment();

    const Desk desk_;
    Counter counter_{books_, desk_};
    DateField* const rdate_ = new DateField("rdate"); ///< of the allotments being entered
    sales::LineEntry entry_;
    List<Allotment>* const allotments_;
    WholeField* const rnum_ = readOnly(new WholeField("rnum", 7));
    WholeField* const rnumf_ = readOnly(new WholeField("rnumf", 7));
    sales::PaymentBox* const payment_ = new sales::PaymentBox("TOTAL GENERAL ....:");
    Button* const validate_;

private:
    void showChanged(QDate date);
    void validate();

    QDate proposed_; ///< the date whose invoice is being paid
};

} // namespace korvale::counter
