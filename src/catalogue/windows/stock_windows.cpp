/*
 * Transfers a card's lots between the main and the small stock, and sets the quantities that a
 * card starts with. Both windows share a base with the card picker on the left and the two
 * quantities and their total on the right. An entry goes in steps: a card, a lot or a cost, the
 * quantities, then VALIDER, which the quantity step enables. Picking another card takes the entry
 * back to its start. Each window serves the rated and the rate-free range.
 */
#include "catalogue/windows/panels.h"
#include "catalogue/windows/windows.h"
#include "ui/fields.h"

namespace korvale::catalogue {
namespace {

/// Chooses a card on the left, and shows on the right what the two stocks hold of it.
class TwoStocksWindow : public Window {
protected:
    TwoStocksWindow(Books& books, Range range, const QString& caption, Columns<Card> columns = {})
        : Window(books, caption), stock_(books, range), cards_(books, range, std::move(columns))
    {
        setHeading("REPARTITION DE STOCK");
        markRange(range);
        cards_.open();
    }

    /// "NUMERO", "STOCK" and "QUANTITE" for each stock, then their total.
    QLayout* stockBlock()
    {
        auto* grid = new QGridLayout;
        grid->setColumnStretch(1, 1);
        for (int column = 0; const char* heading : {"NUMERO", "STOCK", "QUANTITE"})
            grid->addWidget(hint(heading), 0, column++);
        for (const Place place : {Place::Main, Place::Small}) {
            const int line = int(numberOf(place));
            grid->addWidget(label(digits(line)), line, 0);
            grid->addWidget(label(nameOf(place)), line, 1);
            grid->addWidget(place == Place::Main ? rqte1_ : rqte2_, line, 2);
        }
        grid->addWidget(label("TOTAL" + QString(79, '.')), 3, 0, 1, 2);
        grid->addWidget(rtot_, 3, 2);
        return grid;
    }

    void layOut(const Item& right)
    {
        setBody(across({grow(group("Articles", down({cards_.bar, grow(cards_.list)}))), right}), {760, 540});
    }

    // The one place that writes the total, so a new quantity has to come through here to be
    // counted: 30 and 12 show 42.
    void showQuantities(Whole inMain, Whole inSmall)
    {
        rqte1_->set(inMain);
        rqte2_->set(inSmall);
        rtot_->set(inMain + inSmall);
    }

    Stock stock_;
    CardPicker cards_;
    Card card_;
    TextField* rnom_ = readOnly(new TextField("rnom", width::card));
    WholeField* rqte1_ = new WholeField("rqte1");
    WholeField* rqte2_ = new WholeField("rqte2");

private:
    WholeField* rtot_ = readOnly(new WholeField("rtot"));
};

class TransferWindow : public TwoStocksWindow {
public:
    TransferWindow(Books& books, Range range)
        : TwoStocksWindow(books, range, "REPARTITION DE STOCK"), lots_(lotList("mainLots", range))
    {
        validate_ = addButton("VALIDER", Role::Confirm, [this] {
            stock_.record(transfer_);
            // Clears the entry before anything is read, so that a failed reading cannot leave the
            // recorded transfer ready to be recorded again.
            choose({});
            // The next transfer starts from a family button; rate-free articles are listed again only by a new window.
            afterRecording(QString(Stock::transferName) + " est enregistrée.", listNotRead,
                           [this] { cards_.bar ? cards_.open() : cards_.close(); });
        });
        cards_.list->onPick([this](const Card& card) { choose(card); });
        lots_->onPick([this](const Lot& lot) {
            // Card and cost together name the lot. The new Transfer replaces that of a lot picked
            // before, and brings the quantities of both stocks.
            transfer_ = stock_.startTransfer(Stock::key(card_, stock_.costOf(lot)));
            showQuantities(transfer_.inMain, transfer_.inSmall);
            startAt(rqte_);
        });
        rqte_->onLeave([this] { quantityLeft(); });
        lots_->setRowsWanted(4);
        readOnly(rqte1_);
        readOnly(rqte2_);
        layOut(down(
            {grow(group("G.STOCK", down({rnom_, grow(lots_)}))),
             group("Répartition", down({stockBlock(), form({{"QUANTITE ENVOYEE VERS LE PETIT STOCK", rqte_}})}))}));
        choose({});
    }

private:
    void choose(const Card& card)
    {
        card_ = card;
        rnom_->set(card.nom.trimmed());
        // An empty card, as choose({}) passes, clears the list without asking the stock. The
        // lookup takes the name as stored, while the field shows it trimmed.
        lots_->fill(card.nom.isEmpty() ? std::vector<Lot>() : stock_.lots(card.nom, Place::Main));
        showQuantities(0, 0);
        rqte_->clear();
        // transfer_ may still hold an earlier lot here. The closed field and button keep it out of
        // use until a lot is picked.
        disable(rqte_, validate_);
        focusOn(lots_);
    }

    void quantityLeft()
    {
        if (refused(transfer_.move(rqte_->value())))
            return disable(validate_);
        showQuantities(transfer_.inMain, transfer_.inSmall);
        if (!rqte_->isZero())
            enable(validate_);
    }

    List<Lot>* lots_;
    WholeField* rqte_ = new WholeField("rqte", 6, Sign::Any);
    Button* validate_;
    Transfer transfer_;
};

class InitialStockWindow : public TwoStocksWindow {
public:
    InitialStockWindow(Books& books, Range range)
        : TwoStocksWindow(books, range, "REGULARISATION DE STOCK",
                          range == Range::Rated ? Columns<Card>() : Columns<Card>{{"RECHARGE", &Card::nom}}),
          rpach_(new MoneyField("rpach", stock_.isRated() ? 6 : 7))
    {
        validate_ = addButton("VALIDER", Role::Confirm, [this] { validate(); });
        cards_.list->onPick([this](const Card& card) { choose(card); });
        rtaux_->onLeave([this] { enable(rqte1_, rqte2_); });
        rpach_->onLeave([this] {
            // The rate shown is always that of a price accepted, which VALIDER records.
            const Rate rate = rateOf(card_.cat, rpach_->value());
            if (stock_.isRated() && refused(stock_.checkRate(rate)))
                return disable(validate_);
            rtaux_->set(rate);
            enable(rqte1_, rqte2_);
        });
        for (WholeField* quantity : {rqte1_, rqte2_}) {
            quantity->onLeave([this] {
                showQuantities(rqte1_->value(), rqte2_->value());
                enable(validate_);
            });
        }
        // Rate-free articles leave this field out of the form, so it is given an owner here. The
        // order counts: Qt hides a widget when its parent is set, and shows one without a parent
        // as a separate window.
        rtaux_->setParent(this);
        rtaux_->setVisible(stock_.isRated());
        layOut(down({group("Achat", form({{"ARTICLE", rnom_},
                                          {"TAUX D'ACHAT", stock_.isRated() ? rtaux_ : nullptr, "%"},
                                          {"PRIX D'ACHAT", rpach_, "Dhs"}})),
                     grow(group("Répartition", down({stockBlock(), slack})))}));
        reset();
    }

private:
    // Tells which of price and rate is typed, the other being worked out from it. Only a rated
    // card whose type is not otherArticles is entered by its rate.
    bool byPrice() const { return !stock_.isRated() || card_.type == otherArticles; }

    void reset()
    {
        blank(rtaux_, rpach_);
        showQuantities(0, 0);
        disable(rtaux_, rpach_, rqte1_, rqte2_, validate_);
    }

    void choose(const Card& card)
    {
        card_ = card;
        rnom_->set(card.nom);
        // Comes before the check on movements, so that a refused card leaves the fields closed.
        reset();
        if (stock_.hasMoved(card))
            return refuse("ATTENTION", "IL YA UN MOUVEMENT SUR CETTE RECHARGE IMPOSSIBLE DE MODIFIER LE STOCK");
        // Takes the first lot alone, or 0 where there is none: a first lot of 50 in the main stock
        // and no lot in the small one show 50, 0 and a total of 50.
        const auto firstLot = [&](Place place) {
            const std::vector<Lot> lots = stock_.lots(card.nom, place);
            return lots.empty() ? 0 : lots.front().qte;
        };
        showQuantities(firstLot(Place::Main), firstLot(Place::Small));
        startAt(byPrice() ? static_cast<QWidget*>(rpach_) : rtaux_);
    }

    void validate()
    {
        // When the price is typed, rtaux_ holds the rate worked out as rpach_ was left, and a
        // rated lot is recorded under that rate. A rate-free lot is recorded under its price.
        const Money price = byPrice() ? rpach_->value() : priceAt(card_.cat, rtaux_->value());
        const Cost cost = stock_.isRated() ? Cost(rtaux_->value()) : Cost(price);
        if (refused(stock_.setInitial(Stock::key(card_, cost), price, rqte1_->value(), rqte2_->value())))
            return;
        reset();
        focusOn(cards_.list);
    }

    RateField* rtaux_ = new RateField("rtaux");
    MoneyField* rpach_;
    Button* validate_;
};

} // namespace

void addStockWindows(Registry& registry)
{
    registry.add<TransferWindow>("affect", Range::Rated);
    registry.add<TransferWindow>("affect10", Range::RateFree);
    registry.add<InitialStockWindow>("stock", Range::Rated);
    registry.add<InitialStockWindow>("stock10", Range::RateFree);
}

} // namespace korvale::catalogue
