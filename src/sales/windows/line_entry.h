#pragma once

#include "catalogue/windows/panels.h"
#include "sales/sale.h"
#include "ui/fields.h"
#include "ui/layout.h"

namespace korvale::sales {

/// The entry of one sale line, for every window that sells: card, lot, rate or price, quantity.
///
/// Whatever changes the card, the lot or the price closes the adding button until a quantity is accepted again, and
/// every figure shown follows the price and the quantity shown. A line is in hand from the choice of its lot until it
/// is added, or the entry cleared or its card taken again.
class LineEntry {
public:
    enum class Pricing {
        TypedRate,    ///< once the lot is chosen, the rate is typed or confirmed
        RateAfterLot, ///< the same, but the rate stays closed until then
        GivenRate,    ///< the rate shown serves, and the lot leads straight to the quantity
        TypedPrice,   ///< the price is typed, and any rate follows from it
    };

    /// With no caption there is no button: a line is added as soon as its quantity is accepted.
    LineEntry(Books& books, Range range, const QString& addCaption, int rateDigits = 3);

    /// Refuses a quantity that is not available.
    std::function<Verdict(const Line&)> check;
    /// Takes a line that has just passed `check`. It usually ends with `clear()`.
    std::function<void(const Line&)> add;
    /// Runs when a lot has been chosen.
    Action lotChosen;

    /// The lists "P.STOCK" and "G.STOCK", side by side.
    Item lotLists() const { return lists_; }
    /// The fields of the line, and of the transfer when one is under way.
    Item fields() const { return fields_; }
    /// Lets a double click in "G.STOCK" feed the small stock.
    void offerTransfer();

    /// Takes a card in hand and lists its lots. The rate keeps its value, unless the price is to be typed. The price
    /// is reckoned from `face` when it is given, and from the card's own face value otherwise.
    void take(const Card& card, Pricing pricing, std::optional<Money> face = {});
    /// Closes the fields and empties the lots; the card's name and a typed rate stay shown.
    void clear();
    /// Warns when the total of the card in hand is below its threshold.
    void warnIfShort() const;
    /// For a button that would go on without the line in hand: says so and goes back to the line. False when there
    /// is none.
    bool lineLeftInHand();

    TextField* const rnom1 = readOnly(new TextField("rnom1", width::card));
    RateField* const rtaux;
    WholeField* const rqte = new WholeField("rqte");

private:
    Line line() const;
    void listLots();
    void pickLot(const Lot& lot);
    void rateLeft();
    void priceLeft();
    void quantityLeft();
    void addLine();
    /// The total of the quantity shown at the price shown.
    void showTotal();
    void startTransfer(const Lot& lot);
    void transferQuantityLeft();
    void endTransfer();

    const Table<Line>& journal_;
    catalogue::Stock stock_;
    Card card_;
    Money face_; ///< from which the price is reckoned
    Pricing pricing_ = Pricing::TypedRate;
    bool inHand_ = false;
    catalogue::Transfer transfer_;

    List<Lot>* smallLots_;
    List<Lot>* mainLots_;
    /// The rate of a lot bought at a typed price can be far below zero.
    HundredthsField<catalogue::Cost, 5>* rpach_ = readOnly(new HundredthsField<catalogue::Cost, 5>("rpach", 11));
    MoneyField* rpv_ = new MoneyField("rpv");
    /// A line total may take every digit of its field.
    MoneyField* rtot_ = readOnly(new MoneyField("rtot", 11));
    Button* add_;
    WholeField* rqte0_ = new WholeField("rqte0", 6, Sign::Any);
    WholeField* rqte1_ = readOnly(new WholeField("rqte1"));
    WholeField* rqte2_ = readOnly(new WholeField("rqte2"));
    Button* validateTransfer_;
    QWidget* transferPanel_;
    QLayout* lists_;
    QWidget* fields_;
};

} // namespace korvale::sales
