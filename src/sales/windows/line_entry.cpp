/*
 * Takes one sale line from the user in fixed steps: `take()` lists the lots of a card, picking a
 * small-stock lot fixes the cost, then the rate or price and the quantity are entered, and `add`
 * hands the line to the window. A step closes those after it and opens the next once its own value
 * is accepted. `pricing_` decides which field follows the lot. A pick in the main stock can start
 * a transfer instead, which shares fields with the line and so drops it. The window must set
 * `check` and `add` before a quantity is left.
 */
#include "sales/windows/line_entry.h"

#include "sales/windows/panels.h"
#include "ui/window.h"

namespace korvale::sales {

using catalogue::Cost;
using catalogue::Stock;

LineEntry::LineEntry(Books& books, Range range, const QString& addCaption, int rateDigits)
    : rtaux(new RateField("rtaux", rateDigits)), journal_(books.journal(range)), stock_(books, range),
      smallLots_(catalogue::lotList("smallLots", range)), mainLots_(catalogue::lotList("mainLots", range)),
      add_(new Button(
          addCaption, [this] { addLine(); }, Role::Confirm)),
      validateTransfer_(new Button(
          "VALIDER",
          [this] {
              // The lots are read again after the transfer is recorded, since the quantities
              // listed date from before it.
              stock_.record(transfer_);
              endTransfer();
              afterRecording(QString(Stock::transferName) + " est enregistrée.", listNotRead, [this] { listLots(); });
          },
          Role::Confirm))
{
    smallLots_->onPick([this](const Lot& lot) { pickLot(lot); });
    mainLots_->setAside();
    rtaux->onLeave([this] { rateLeft(); });
    rpv_->onLeave([this] { priceLeft(); });
    rqte->onLeave([this] { quantityLeft(); });
    rqte0_->onLeave([this] { transferQuantityLeft(); });

    lists_ = across({group("P.STOCK", smallLots_), group("G.STOCK", mainLots_)});
    QWidget* rate = panel(captioned("TAUX.................", rtaux, "%"));
    transferPanel_ = panel(across({label("Vers le petit stock"), rqte0_, label("G.STOCK"), rqte1_, label("P.STOCK"),
                                   rqte2_, slack, validateTransfer_}));
    fields_ = group(
        {}, down({across({label("DESIGNATION ARTICLE"), grow(rnom1), label("TAUX ACHAT"), rpach_}), transferPanel_,
                  across({rate, captioned("P.U...........:", rpv_, "Dhs"), captioned("QTE", rqte, "U"),
                          captioned("TOTAL.....:", rtot_, "Dhs"), slack, down({slack, add_})})}));
    // A rate derived from a typed price can be as long as the price.
    rtaux->setMinimumWidth(rpv_->sizeHint().width());
    rate->setHidden(!stock_.isRated());
    add_->setHidden(addCaption.isEmpty());
    // `clear()` hides `transferPanel_` through `endTransfer()`, so it must come after the panels
    // are built.
    clear();
}

void LineEntry::offerTransfer()
{
    mainLots_->onPick([this](const Lot& lot) { startTransfer(lot); });
}

Line LineEntry::line() const
{
    // Built anew from the fields at each call, so the line checked, totalled and added is the one
    // shown.
    return saleLine(Stock::key(card_, rpach_->value()), rtaux->value(), rpv_->value(), rqte->value());
}

void LineEntry::take(const Card& card, Pricing pricing, std::optional<Money> face)
{
    // `clear()` resets `pricing_`, so it must run before the new pricing is stored. After a card
    // of typed price it also wipes the rate: a caller that presets a rate must call `clear()`
    // itself beforehand, or lose the rate here.
    clear();
    card_ = card;
    face_ = face.value_or(card.cat);
    pricing_ = pricing;
    rnom1->set(card.nom);
    if (pricing == Pricing::TypedPrice)
        rtaux->clear();
    else if (pricing != Pricing::RateAfterLot)
        enable(rtaux);
    rpv_->set(priceAt(face_, rtaux->value()));
    listLots();
}

void LineEntry::clear()
{
    inHand_ = false;
    blank(smallLots_, mainLots_, rpach_, rpv_, rqte, rtot_);
    disable(rtaux, rpv_, rqte, add_);
    // A rate derived from a typed price belongs to that card alone and is dropped, while a typed
    // rate stays for the next card. Because of the exchange, a second `clear()` in a row leaves
    // the rate alone.
    if (std::exchange(pricing_, Pricing::TypedRate) == Pricing::TypedPrice)
        rtaux->clear();
    endTransfer();
}

void LineEntry::warnIfShort() const
{
    if (stock_.isShort(card_))
        tell("AVERTIISSEMENT", "ATTENTION CET ARTICLE DEPASSE LE SEUIL DE STOCK");
}

bool LineEntry::lineLeftInHand()
{
    if (!inHand_)
        return false;
    refused(lineInHand(add_->text()));
    QWidget* next = smallLots_;
    // The last step still open wins: with the price and the quantity open but not the button, the
    // focus goes to the quantity. With none open, it goes back to the lots.
    for (QWidget* step : std::initializer_list<QWidget*>{rtaux, rpv_, rqte, add_})
        if (step->isEnabled() && !step->isHidden())
            next = step;
    focusOn(next);
    return true;
}

void LineEntry::showTotal()
{
    rtot_->set(line().tot);
}

void LineEntry::listLots()
{
    smallLots_->fill(stock_.lots(card_.nom, Place::Small));
    mainLots_->fill(stock_.lots(card_.nom, Place::Main));
    focusOn(smallLots_->count() > 0 ? smallLots_ : mainLots_);
}

void LineEntry::pickLot(const Lot& lot)
{
    endTransfer();
    inHand_ = true;
    rpach_->set(stock_.costOf(lot));
    disable(rtaux, rpv_, rqte, add_);
    if (pricing_ == Pricing::TypedPrice)
        rtaux->clear();
    // The window may change the rate here, so the price is reckoned only afterwards.
    if (lotChosen)
        lotChosen();
    rpv_->set(priceAt(face_, rtaux->value()));
    showTotal();
    if (pricing_ == Pricing::TypedRate || pricing_ == Pricing::RateAfterLot)
        startAt(rtaux);
    else if (pricing_ == Pricing::TypedPrice)
        startAt(rpv_);
    else
        startAt(rqte);
}

void LineEntry::rateLeft()
{
    disable(rqte, add_);
    // A rate set from a table is judged as a typed one.
    if (refused(checkSaleRate(rtaux->value())))
        return;
    // Equality already asks: for a lot bought at a rate of 5, a sale rate of 5 needs confirmation
    // and 4 does not.
    if (Cost(rtaux->value()) >= rpach_->value() &&
        !ask("ATTENTION", "ATTENTION VOUS ETRES DEFICITAIRES VOUS VOULES CONTINEUZ ?"))
        return focusOn(rtaux);
    rpv_->set(priceAt(face_, rtaux->value()));
    showTotal();
    enable(rqte);
}

void LineEntry::priceLeft()
{
    disable(rqte, add_);
    // In a rated stock the rate is worked back from the face value and the typed price. Otherwise
    // the price is held against the cost of the lot: at a cost of 20, a price of 18 asks for
    // confirmation, 20 does not, and 0 is sent back without a question.
    if (stock_.isRated()) {
        rtaux->set(rateOf(face_, rpv_->value()));
        // The quantity is tested once it is typed again.
        if (refused(checkFits(journal_, Line{.op = op::sale, .taux = rtaux->value()}, {})))
            return;
    } else if (rpv_->isZero() ||
               (Cost(rpv_->value()) < rpach_->value() &&
                !ask("AVERTISSEMENT", "ATTENTION   VOUS   AVEZ   UN   DEFICIT   VOUS   VOULEZ   CONTINUER  ?")))
        return focusOn(rpv_);
    showTotal();
    enable(rqte);
}

void LineEntry::quantityLeft()
{
    disable(add_);
    endTransfer();
    // Only the rate-free invoice takes a line of no cards.
    if (rqte->isZero() && stock_.isRated())
        return focusOn(rqte);
    // What a window set from a table, the quantity or a rate that no rule has seen, is judged as typed.
    if (refused(
            checkEntered(line(), stock_.isRated() ? Range::Rated : Range::RateFree, pricing_ == Pricing::TypedPrice)))
        return;
    if (refused(check(line())))
        return;
    rtot_->set(line().tot);
    // The constructor hides the button when it has no caption; the accepted line then goes
    // straight to `add`.
    if (add_->isHidden())
        add(line());
    else
        startAt(add_);
}

void LineEntry::addLine()
{
    // Checks again at the press, so that the verdict rests on the state of that moment and not on
    // the one when the quantity was left.
    if (!refused(check(line())))
        add(line());
}

void LineEntry::startTransfer(const Lot& lot)
{
    if (!ask("PETIT STOCK", "VOULEZ VOUS ALIMENTER LE PETIT STOCK  ?"))
        return;
    // The transfer takes the place of the line, whose figures it blanks.
    inHand_ = false;
    transfer_ = stock_.startTransfer(Stock::key(card_, stock_.costOf(lot)));
    rpach_->set(transfer_.lot.cost);
    rqte1_->set(transfer_.inMain);
    rqte2_->set(transfer_.inSmall);
    blank(rqte0_, rqte, rpv_, rtot_);
    disable(rtaux, rpv_, rqte, add_, validateTransfer_);
    transferPanel_->show();
    startAt(rqte0_);
}

void LineEntry::transferQuantityLeft()
{
    // A refused quantity closes the whole transfer, and the user has to pick the main lot again to
    // retry.
    if (refused(transfer_.move(rqte0_->value()))) {
        endTransfer();
        return focusOn(mainLots_);
    }
    rqte1_->set(transfer_.inMain);
    rqte2_->set(transfer_.inSmall);
    if (!rqte0_->isZero())
        startAt(validateTransfer_);
}

void LineEntry::endTransfer()
{
    transferPanel_->hide();
}

} // namespace korvale::sales
