#pragma once

#include "catalogue/windows/panels.h"
#include "ui/fields.h"
#include "ui/layout.h"

namespace korvale::purchasing {

/// The entry of one purchase line, for every window that buys: family, card, price, quantity, offered or not.
///
/// The rate is only shown: a line is priced from the supplier's rates or from the typed price each time it is read.
class LineEntry {
public:
    LineEntry(Books& books, Range range);

    /// The lines that the document already has.
    std::function<std::vector<Line>()> listed;
    /// Takes a finished line, and usually goes on with `clear()`.
    std::function<void(const Line&)> add;

    /// The family buttons, the cards and the fields of the line.
    Item body() const { return body_; }

    /// Offers the cards at a supplier's rates. A card in hand is dropped.
    void open(const Rates& rates);
    void close();
    /// Drops the card in hand.
    void clear();
    /// Empties the list of cards, until a family button is pressed again.
    void forgetFamily();
    /// Puts the focus on the next thing to choose or type.
    void resume();
    /// For a button that would go on without the line in hand, a card whose quantity or price is typed and which is
    /// not added: says so and goes back to the line. False when there is none.
    bool lineLeftInHand();

private:
    enum Offer { Bought = 1, Offered = 2 };

    bool isRated() const { return range_ == Range::Rated; }
    bool isPriceTyped() const { return !isRated() || card_.type == otherArticles; }
    Line pricedLine() const;
    /// The line that the adding button would add, bought or offered.
    Line line() const;
    /// Refuses that line, or the document's total with it, if they would not be stored whole.
    Verdict checkLine() const;
    void showLine();
    void dropCard();
    void pickCard(const Card& card);
    void priceLeft();
    void quantityLeft();

    const Range range_;
    const Books& books_;
    catalogue::Stock stock_;
    catalogue::CardPicker cards_;
    std::optional<Rates> rates_; ///< set while the entry is open
    QString family_;
    Card card_;
    std::optional<Line> reloaded_; ///< the card's line on the document, of which only the quantity can change

    TextField* rnom_ = readOnly(new TextField("rnom", width::card));
    RateField* rtaux_ = readOnly(new RateField("rtaux", 4));
    MoneyField* rpach_ = new MoneyField("rpach", 9);
    WholeField* rqte_ = new WholeField("rqte");
    MoneyField* rtot_ = readOnly(new MoneyField("rtot", 9));
    Choice* roff_ = new Choice("roff", {no, yes});
    Button* add_;
    QLayout* body_;
};

} // namespace korvale::purchasing
