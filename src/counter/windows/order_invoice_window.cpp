/*
 * Turns the pending order into an invoice. The order is read once, when the window is built; a
 * picked line goes through take() into the entry, and addLine() puts it in the draft, while
 * `sale_` holds the date, numbers and client. validate() joins the two and hands them to
 * invoiceOrder() with the same snapshot, which lets it detect what changed since. After success
 * the window is emptied, the ticket printed and the window accepted.
 */
#include "catalogue/parties.h"
#include "counter/orders.h"
#include "counter/windows/windows.h"
#include "sales/windows/line_entry.h"
#include "sales/windows/panels.h"

namespace korvale::counter {
namespace {

class OrderInvoiceWindow : public Window {
public:
    explicit OrderInvoiceWindow(Books& books) : Window(books, "F A C T U R E     D E    V E N T E")
    {
        setHeading("FACTURE D'UNE COMMANDE");
        addButton("ANNULER", Role::Cancel, [this] { abandon(); });

        // Both events lead to the same method, which may thus run twice for one choice; the second
        // run sets the same values again.
        rnom_->onChoose([this] { clientChosen(); });
        rnom_->onLeave([this] { clientChosen(); });
        // Goes through lineOf(), so each line of a card proposes what its first line holds: with
        // two lines of 10 and 5 for one card, picking either proposes 10.
        ordered_->onPick([this](const OrderLine& line) { take(order_.lineOf(line.nom)); });
        entry_.offerTransfer();
        // The quantity is checked first, then whether the draft can take the line. Neither check
        // changes the draft.
        entry_.check = [this](const Line& line) {
            if (const Verdict verdict = checkQuantity(books_, sale_.origin, line))
                return verdict;
            return draft_.checkPut(line, sales::sameLot);
        };
        entry_.add = [this](const Line& line) { addLine(line); };
        lines_->onPick([this](const Line& line) { removeCard(line.nom); });
        payment_->onPaid(books_.atf, validate_);

        QWidget* invoice = group("Facture", form({{"DATE DU", rdate_}, {"FACTURE N°", rnumf_}}));
        QWidget* client = group("Client", form({{"CLIENT.........................................", rcli_},
                                                {"Client à crédit", across({grow(rnom_), rmont1_}), "Dhs"}}));
        setBody(
            across({grow(down({across({invoice, grow(client)}),
                               grow(across({grow(group("Commande", ordered_)), entry_.lotLists()})), entry_.fields()})),
                    down({grow(group("ARTICLES DE LA  PRESENTE FACTURE ", lines_)), payment_})}),
            {1260, 640});
        ordered_->fill(order_.lines);
        showHeader();
        disable(validate_);
        // An empty order leaves nothing to pick, so the focus goes to the way out. The cast gives
        // both branches one pointer type.
        focusOn(order_.lines.empty() ? static_cast<QWidget*>(backButton()) : ordered_);
    }

private:
    void showHeader()
    {
        rdate_->set(sale_.date);
        rnumf_->set(sale_.numf);
        rcli_->set(sale_.cli);
    }

    void clientChosen()
    {
        if (rnom_->count() == 0) {
            const Refusal none = catalogue::noPartyYet(Side::Client);
            tell(none.title, none.text);
        }
        // Text that is not a choice from the list is not looked up, and an unknown name changes
        // nothing: the sale then keeps the client it had, at first the one from the order.
        if (const auto client = rnom_->isChosen() ? catalogue::clientNamed(books_, rnom_->value()) : std::nullopt) {
            sale_.cli = client->nom;
            sale_.cin = client->cin;
            showHeader();
            rmont1_->set(partyBalance(books_, Side::Client, client->nom));
        }
    }

    void take(const OrderLine& ordered)
    {
        entry_.clear();
        entry_.rnom1->set(ordered.nom);
        // Checked before the values are used, since another program wrote them. After a refusal
        // the name stays visible, but no rate or quantity is proposed.
        if (refused(checkOrdered(books_, ordered)))
            return entry_.rtaux->clear();
        // Only a notice: the line can still go on, and checkPut() decides later whether the draft
        // accepts it.
        if (draft_.lineOf(ordered.nom))
            sales::tellAlreadyListed();
        const catalogue::Stock stock(books_, Range::Rated);
        const std::optional<Card> card = stock.card(ordered.nom);
        entry_.rtaux->set(ordered.taux);
        // The order was priced from its own face value, which the catalogue's may since have left.
        if (card)
            entry_.take(*card, sales::LineEntry::Pricing::RateAfterLot, ordered.cat);
        else
            refused(catalogue::unknownCard(stock));
        entry_.rqte->set(ordered.qte);
    }

    void addLine(const Line& line)
    {
        entry_.warnIfShort();
        // The line is stamped from `sale_` as it stands. The client picker is disabled below, so
        // the client does not change once a line is in the draft.
        draft_.put(sale_.stamped(line), sales::sameLot);
        lines_->fill(draft_.lines());
        // Proposes the whole new total as the second amount, over what was typed: 10 at 9.50 shows
        // 95 and 95, and 5 more at 19.00 then shows 190 and 190.
        payment_->set({draft_.total(), draft_.total()});
        entry_.clear();
        disable(rnom_);
        startAt(payment_->rav);
    }

    void removeCard(const QString& card)
    {
        // Removal goes by the card's name, not by the line picked.
        draft_.remove(card);
        lines_->fill(draft_.lines());
        payment_->set({draft_.total(), payment_->rav->value()});
        entry_.clear();
        entry_.rtaux->clear();
        disable(payment_->rav);
        // Without a line there is nothing to invoice, so the button must not stay enabled.
        if (draft_.isEmpty())
            disable(validate_);
        focusOn(ordered_);
    }

    /// Leaves nothing but "RETOUR" to lead on.
    void abandon()
    {
        sale_ = {};
        showHeader();
        entry_.clear();
        blank(entry_.rnom1, entry_.rtaux, rmont1_, ordered_, lines_, payment_);
        disable(rnom_, validate_);
        rnom_->hide();
        focusOn(backButton());
    }

    void validate()
    {
        if (entry_.lineLeftInHand())
            return;
        // A copy, because abandon() empties `sale_` before the ticket is printed from this one.
        sales::Sale sale = sale_;
        sale.lines = draft_.lines();
        sale.paid = payment_->rav->value();
        payment_->set(sale.amounts());
        // A refusal leaves the draft and the entered amounts in place, so the user can correct
        // them and validate again.
        if (refused(invoiceOrder(books_, order_, sale)))
            return focusOn(payment_->rav);
        abandon();
        sales::printTicket(books_, "tiquet", sale);
        accept();
    }

    // Members are initialised in the order declared: `sale_` is started from `order_`, and `rnom_`
    // is filled from `clients_`, so each must stay below what it reads.
    const PendingOrder order_ = pendingOrder(books_);
    sales::Sale sale_ = startInvoice(books_, order_); ///< its lines wait in the draft
    sales::Draft draft_{books_};
    const QStringList clients_ = catalogue::partyNames(books_, Side::Client);

    DateField* rdate_ = readOnly(new DateField("rdate"));
    WholeField* rnumf_ = readOnly(new WholeField("rnumf", 9));
    TextField* rcli_ = readOnly(new TextField("rcli", width::party));
    Picker* rnom_ = new Picker("rnom", clients_, 14);
    MoneyField* rmont1_ = readOnly(new MoneyField("rmont1"));
    List<OrderLine>* ordered_ = new List<OrderLine>("order", {{"RECHARGE", &OrderLine::nom, 14},
                                                              {"Taux", &OrderLine::taux, 5},
                                                              {"Client", &OrderLine::client, 13},
                                                              {"Qte", &OrderLine::qte, 6},
                                                              {"Cat", &OrderLine::cat, 7}});
    sales::LineEntry entry_{books_, Range::Rated, "AJJOUTER>"};
    List<Line>* lines_ = sales::invoiceLines(Range::Rated);
    sales::PaymentBox* payment_ = new sales::PaymentBox("TOTAL GENERAL ..................:");
    Button* validate_ = addButton("VALIDER LA FACTURE", Role::Confirm, [this] { validate(); });
};

} // namespace

// The window reads the order while it is being built, so lines sent after that do not appear in
// it.
void addOrderInvoiceWindow(Registry& registry)
{
    registry.add<OrderInvoiceWindow>("adis");
}

} // namespace korvale::counter
