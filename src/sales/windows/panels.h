// What the windows that enter a document share, on the side of sales and of purchases.
#pragma once

#include "sales/sale.h"
#include "ui/fields.h"

namespace korvale::sales {

/// The lines of an invoice, in a list called "lines".
List<Line>* invoiceLines(Range range);

/// Says that a card is already on the document.
void tellAlreadyListed();

/// Refuses to go on while a line is begun and not added, naming the button that adds it; with no button, the line is
/// added by leaving its quantity.
Refusal lineInHand(const QString& addCaption);

/// Shows and prints the ticket of a sale once it is recorded; a failure there says that the invoice is recorded.
void printTicket(Books& books, const QString& layout, const Sale& sale);

/// The total, the amount paid now and the rest, under the title "PAIEMENTS".
class PaymentBox : public QWidget {
public:
    explicit PaymentBox(const QString& totalCaption);

    Amounts amounts() const { return {rtotgen_->value(), rav->value()}; }
    void set(Amounts amounts);
    /// Shows a new total as wholly owed; the amount paid counts again at the next `settle()`.
    void setTotal(Money total);
    /// Shows the total less the amount paid as the rest.
    void settle() { set(amounts()); }
    /// All three to 0, and the amount paid disabled.
    void clear();
    /// Leaving the amount paid of a sale shows the rest and goes on to `validate`, unless the journal would not store
    /// them.
    void onPaid(const Table<Line>& journal, Button* validate);

    /// Any amount that a total can reach.
    MoneyField* const rav = new MoneyField("rav", 10);

private:
    MoneyField* rtotgen_ = prominent(new MoneyField("rtotgen", 9));
    MoneyField* rmont_ = readOnly(new MoneyField("rmont"));
};

/// The question that the cancellation of a document asks. When the party's account cannot take back the whole rest,
/// after a return on another of its documents, it first says what the cash and the account each give back.
QString cancellationQuestion(const Books& books, Range range, const Document& document, const QString& question);

/// The box with which the administrator finds a document by its number and date, and cancels it.
class CancellationSearch : public QWidget {
public:
    CancellationSearch(Books& books, Range range, Side side);

    /// The administrator has ticked or unticked the box: the window drops what it holds.
    Action opened;
    /// Shows the document that was found, which may be none, and answers whether it can be cancelled.
    std::function<bool(const Document&)> found;
    std::function<void(const Document&)> cancel;

    bool isTicked() const { return rann_->isChecked(); }
    /// Unticks the box and hides its fields.
    void clear();

private:
    void ticked();
    void dateLeft();

    Books& books_;
    const Table<Line>& journal_;
    Side side_;
    Document document_;
    Tick* rann_;
    WholeField* number_;
    WholeField* rnum1_ = readOnly(new WholeField("rnum1"));
    DateField* rdate1_ = new DateField("rdate1");
    QWidget* fields_;
    Button* confirm_;
};

} // namespace korvale::sales
