/*
 * Tops up a reserve from a list of missing quantities. Picking a shortfall loads its card and
 * quantity into the entry line that the base window provides, and recording that line strikes the
 * shortfall from the list. Once nothing is missing, the focus moves to the button that proposes
 * the total and opens the payment.
 */
#include "counter/top_up.h"
#include "counter/windows/allotment_window.h"
#include "counter/windows/windows.h"

namespace korvale::counter {
namespace {

class TopUpWindow : public AllotmentWindow {
public:
    explicit TopUpWindow(Books& books) : AllotmentWindow(books, Desk::TopUp, "RESERVE TOUCHE LUMO", {})
    {
        shortfalls_->onPick([this](const Shortfall& shortfall) { take(shortfall); });
        allotments_->onPick([this](const Allotment& allotment) { remove(allotment); });
        setBody(
            across({grow(down({grow(across({grow(group("Quantités manquantes", shortfalls_)), entry_.lotLists()})),
                               entry_.fields()})),
                    down({grow(listGroup()),
                          group("Facture", down({across({grow(finish_), readOnly(rdate_)}), numbers()})), payment_})}),
            {1180, 640});
        disable(cancel_);
        // The shortfalls must be fetched before they are listed, since the list is filled from
        // `topUp_` alone.
        guarded([this] { topUp_.fetch(); });
        listShortfalls();
    }

private:
    void listShortfalls()
    {
        shortfalls_->fill(topUp_.shortfalls());
        // The cast gives both branches one type, as a list pointer and a button pointer have no
        // common type of their own.
        focusOn(shortfalls_->count() > 0 ? static_cast<QWidget*>(shortfalls_) : finish_);
    }

    void clearLine()
    {
        entry_.clear();
        entry_.rnom1->clear();
        focusOn(shortfalls_);
    }

    // Loads the card with the missing quantity already filled in. A name that the stock does not
    // give leaves only that name in the line, and the message depends on whether the catalogue is
    // empty.
    void take(const Shortfall& shortfall)
    {
        const catalogue::Stock stock(books_, Range::Rated);
        if (const std::optional<Card> card = stock.card(shortfall.nom)) {
            entry_.take(*card, sales::LineEntry::Pricing::RateAfterLot);
            entry_.rqte->set(shortfall.qte);
            return enable(cancel_);
        }
        entry_.clear();
        entry_.rnom1->set(shortfall.nom);
        refused(stock.catalogue().isEmpty()
                    ? catalogue::unknownCard(stock)
                    : Refusal{"AVERTISSEMENT.........", "CET ARTICLE NE FIGURE PAS DANS VOTRE STOCK"});
    }

    void record(const Line& line) override
    {
        // A line that is not allotted stays in hand, and its shortfall stays listed.
        if (!allot({}, line))
            return;
        // Must come before `listShortfalls`: both set the focus, and the last one has to win when
        // the list has become empty.
        clearLine();
        disable(cancel_);
        topUp_.strike(line.nom);
        listShortfalls();
    }

    /// The whole total is proposed as a credit, until an amount paid is typed.
    void finish()
    {
        // A line still in hand stops the closing, so that it is not left out of the total.
        if (lineLeftInHand())
            return;
        closePayment();
        if (const std::optional<Money> total = propose(rdate_->value())) {
            payment_->setTotal(*total);
            startAt(payment_->rav);
        }
    }

    void reset() override
    {
        clearLine();
        blank(entry_.rtaux, shortfalls_, rnum_, rnumf_);
        disable(cancel_);
        focusOn(backButton());
    }

    TopUp topUp_{books_};
    List<Shortfall>* shortfalls_ =
        new List<Shortfall>("shortfalls", {{"Nom", &Shortfall::nom}, {"Qte", &Shortfall::qte}});
    Button* finish_ = new Button("FINIR", [this] { finish(); });
    Button* cancel_ = addButton("ANNULER", Role::Cancel, [this] { clearLine(); });
};

} // namespace

void addTopUpWindow(Registry& registry)
{
    registry.add<TopUpWindow>("bou1");
}

} // namespace korvale::counter
