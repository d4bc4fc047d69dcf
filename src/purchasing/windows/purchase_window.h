#pragma once

#include "purchasing/windows/line_entry.h"
#include "sales/windows/panels.h"
#include "ui/window.h"

namespace korvale::purchasing {

/// What a voucher and an order share: a date, then a supplier, then lines, then an advance and the validation.
class PurchaseWindow : public Window {
protected:
    PurchaseWindow(Books& books, const QString& caption, Range range);

    /// Ends a constructor. `side` is the right-hand column, which must hold `lines_` and `payment_`.
    void layOut(const QString& numberCaption, const Item& side);
    /// Shows a document's own values, in fields that stay closed.
    void showHead(Whole number, QDate date, const QString& supplier);
    /// After a line is stored: lists it, and fixes the date and the supplier.
    void lineAdded();
    void listLines();
    /// Back to the idle window.
    virtual void reset();

    /// The lines of the document in hand.
    virtual std::vector<Line> lines() const = 0;
    /// A new document begins.
    virtual void started() {}
    /// The date has been left: the document takes its number.
    virtual void dated(const NextDocument& next, bool accepted) = 0;
    virtual void addLine(const Line& line) = 0;
    virtual void validate() = 0;

    const Range range_;
    WholeField* const rnumb_ = readOnly(new WholeField("rnumb", 9));
    DateField* const rdate_ = new DateField("rdate");
    Picker* const rbia_;
    LineEntry entry_{books_, range_};
    List<Line>* const lines_;
    sales::PaymentBox* const payment_ = new sales::PaymentBox("TOTAL GENERAL ............................:");
    Button* validate_;

private:
    void start();
    void dateLeft();
    void supplierLeft();
    void advanceLeft();

    Button* new_;
};

} // namespace korvale::purchasing
