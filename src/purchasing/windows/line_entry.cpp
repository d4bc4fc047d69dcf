/*
 * Runs the entry of one purchase line: the rates are opened, then come family, card, price where
 * it is typed, quantity and the adding button. Each step enables the next, and `dropCard()` closes
 * them all again. The line itself is not stored: `pricedLine()` rebuilds it from the card, the
 * rates and the fields, or from the reloaded line. The owning window must set `listed` and `add`
 * before a card is picked, since both are called without a test.
 */
#include "purchasing/windows/line_entry.h"

#include "purchasing/voucher.h"
#include "sales/windows/panels.h"
#include "ui/window.h"

namespace korvale::purchasing {
namespace {

Columns<Card> cardColumns(Range range)
{
    if (range == Range::RateFree)
        return catalogue::cardColumns(range);
    return {{"RECHARGE", &Card::nom}, {"VALEUR", &Card::cat}};
}

} // namespace

LineEntry::LineEntry(Books& books, Range range)
    : range_(range), books_(books), stock_(books, range), cards_(books, range, cardColumns(range))
{
    // Checked again although `quantityLeft()` has done so, because the offer may have been chosen
    // since, and an offered line has other figures.
    const auto addLine = [this] {
        if (!refused(checkLine()))
            add(line());
    };
    add_ = new Button("AJJOUTER>", addLine, Role::Confirm);
    cards_.familyPressed = [this](const QString& family) {
        family_ = family;
        dropCard();
    };
    cards_.list->onPick([this](const Card& card) { pickCard(card); });
    // The list can be empty merely because no family is chosen; only an empty catalogue is worth a
    // message.
    cards_.list->onPickNothing([this] {
        if (stock_.catalogue().isEmpty())
            refused(catalogue::unknownCard(stock_));
    });
    rpach_->onLeave([this] { priceLeft(); });
    rqte_->onLeave([this] { quantityLeft(); });
    roff_->onChoose([this] { resume(); });

    QWidget* rate = panel(captioned("TAUX..............................................", rtaux_, "%"));
    QWidget* offer = panel(captioned("OFFRE", roff_));
    QLayout* figures =
        down({captioned("DESIGNATION ARTICLE", rnom_), rate, captioned("PRIX ACHAT.........:", rpach_, "Dhs"),
              captioned("QUANTITE......................................", rqte_, "Unité"),
              captioned("TOTAL...................:", rtot_, "Dhs"), offer});
    body_ = down({cards_.bar,
                  grow(across({grow(group("Articles", cards_.list)), group("Ligne", down({figures, slack, add_}))}))});
    for (QWidget* field : std::initializer_list<QWidget*>{rtaux_, rpach_, rqte_, rtot_})
        field->setFixedWidth(150);
    if (!isRated())
        showIf(false, rate, offer);
    // Comes last, since it goes through `dropCard()`, which needs `add_` and the other fields to
    // exist.
    close();
}

void LineEntry::open(const Rates& rates)
{
    // When another supplier is chosen while the entry is open, the cards already listed stay.
    if (!rates_)
        cards_.open();
    // Set before `dropCard()`, which reads it to enable the offer and to show the family's rate.
    rates_ = rates;
    dropCard();
}

void LineEntry::close()
{
    // Rates and family go first, because `clear()` ends in `dropCard()`, which would otherwise
    // show the old rate and leave the offer enabled.
    rates_.reset();
    family_.clear();
    cards_.close();
    clear();
}

void LineEntry::clear()
{
    dropCard();
    roff_->set(Bought);
}

void LineEntry::forgetFamily()
{
    cards_.open();
}

void LineEntry::resume()
{
    // Listed from the last step back to the first, so the furthest one open wins: with price and
    // quantity enabled but not the button, the focus goes to the quantity.
    for (QWidget* next : std::initializer_list<QWidget*>{add_, rqte_, rpach_})
        if (next->isEnabled())
            return focusOn(next);
    focusOn(cards_.list->count() > 0 || !cards_.bar ? static_cast<QWidget*>(cards_.list) : cards_.bar);
}

bool LineEntry::lineLeftInHand()
{
    if (rnom_->isBlank())
        return false;
    // A line of the document taken up again is in hand only once its quantity changes.
    const bool typed =
        reloaded_ ? rqte_->value() != reloaded_->qte : !rqte_->isZero() || (isPriceTyped() && !rpach_->isZero());
    if (!typed)
        return false;
    refused(sales::lineInHand(add_->text()));
    resume();
    return true;
}

Line LineEntry::pricedLine() const
{
    // A reloaded line keeps the price and rate it has on the document, even if the supplier's
    // rates now differ.
    if (reloaded_)
        return withQuantity(*reloaded_, rqte_->value());
    // A card priced by rate needs `rates_` to be set, thus the entry to be open.
    return isPriceTyped() ? lineAtPrice(range_, card_, rpach_->value(), rqte_->value())
                          : lineAtRate(card_, rates_->rateFor(card_.type), rqte_->value());
}

Line LineEntry::line() const
{
    // A reloaded line is left as it is: an offered one would lose its real rate if offered twice,
    // and a rate-free one, for which `roff_` also reads `Offered`, would become an offer.
    return !reloaded_ && roff_->value() == Offered ? offered(pricedLine()) : pricedLine();
}

Verdict LineEntry::checkLine() const
{
    return checkAddition(books_, range_, listed(), line());
}

void LineEntry::showLine()
{
    // Shows the figures as bought even when the offer is chosen, so the price and total on screen
    // do not drop to zero.
    const Line line = pricedLine();
    rtaux_->set(line.taux);
    rpach_->set(line.pach);
    rtot_->set(line.tot);
}

void LineEntry::dropCard()
{
    // An offer that the user chose waits for its card; one that came with a reloaded line goes with it.
    if (std::exchange(reloaded_, {}))
        roff_->set(Bought);
    blank(rnom_, rpach_, rqte_, rtot_);
    disable(rpach_, rqte_, add_);
    enableIf(rates_.has_value(), roff_);
    rtaux_->set(rates_.value_or(Rates{}).rateFor(family_));
}

void LineEntry::pickCard(const Card& card)
{
    dropCard();
    // Looked up by name, as the list may show a card that the catalogue does not have. The
    // previous card is already dropped, so a refusal leaves none in hand.
    if (!stock_.card(card.nom))
        return void(refused(catalogue::unknownCard(stock_)));
    card_ = card;
    rnom_->set(card.nom);
    // Only a unique line is taken up again, whichever offer is chosen at that moment; a card
    // merely bought before gets a second line.
    for (const Line& line : listed())
        if (isUnique(line) && line.nom == card.nom)
            reloaded_ = line;
    if (reloaded_) {
        sales::tellAlreadyListed();
        rqte_->set(reloaded_->qte);
        roff_->set(Offered);
        disable(roff_);
    } else if (isPriceTyped()) {
        // The quantity stays closed until `priceLeft()` has accepted a price.
        return startAt(rpach_);
    }
    showLine();
    startAt(rqte_);
}

void LineEntry::priceLeft()
{
    showLine();
    // The quantity is tested once it is typed again.
    if (refused(checkFits(books_, range_, withQuantity(pricedLine(), 0))))
        return disable(rqte_, add_);
    // With rates, a price of 0 is a rate of 100 %; a rate-free article is never free.
    if (isRated() || !rpach_->isZero())
        return enable(rqte_);
    disable(rqte_, add_);
    focusOn(rpach_);
}

void LineEntry::quantityLeft()
{
    showLine();
    // Closed before the check, so that a refused quantity cannot be added with the button still
    // open from an earlier one.
    disable(add_);
    // As a sale line is: refused here rather than once it is added.
    if (refused(checkLine()))
        return;
    // A quantity of 0 passes the check but leaves the button closed, and `resume()` then goes back
    // to the quantity. A listed line can therefore not be brought to zero here.
    enableIf(!rqte_->isZero(), add_);
    resume();
}

} // namespace korvale::purchasing
