/*
 * Builds the window in which an order is entered one card at a time. A family fills the card list,
 * a picked card goes to the entry line, and its rate and quantity follow. Leaving the quantity
 * hands the line to the books, and the order list and total are read back from there, so the books
 * and not the widgets hold the order. Fields and buttons open step by step, which keeps the user
 * to that sequence.
 */
#include "counter/orders.h"
#include "counter/windows/windows.h"
#include "ui/fields.h"
#include "ui/theme.h"

namespace korvale::counter {
namespace {

class OrderTakingWindow : public Window {
public:
    explicit OrderTakingWindow(Books& books) : Window(books, "V O S K_R E C H A R G E ", Frame::TitleBar)
    {
        discardUnsent(books);
        setHeading("COMMANDE");
        backButton()->hide();
        Button* quit = addButton("QUITTER", Role::Back, [this] { quitIfConfirmed(); });
        quit->setIcon(drawing("quit", {16, 16}));
        quit->setCursor(Qt::PointingHandCursor);

        cards_->pickOnClick();
        cards_->onPick([this](const Card& card) { cardPicked(card); });
        // The price is worked out when the rate is left, and the quantity opens only then. A face
        // value of 100 at a rate of 5 shows 95.00.
        rtaux_->onLeave([this] {
            rpv_->set(priceAt(card_.cat, rtaux_->value()));
            enable(rqte_);
        });
        rqte_->onLeave([this] { quantityLeft(); });
        lines_->setAside();
        lines_->onPick([this](const OrderLine& line) {
            withdrawCard(books_, line.nom);
            showOrder();
        });

        QWidget* line = group({}, down({rnom_, across({captioned("TAUX ", rtaux_, "%"), captioned("PRIX", rpv_, "Dhs"),
                                                       captioned("QTE", rqte_), slack})}));
        setBody(
            across(
                {grow(down(
                     {group({}, form({{"CLIENT", rclient_}})), families_, grow(group("Recharges", cards_)), line})),
                 down({grow(group("Votre commande", down({grow(lines_), hint("Un double clic retire la recharge.")}))),
                       group({}, across({grow(label("TOTAL" + QString(79, '.'))), rtot_, label("Dhs")}))})}),
            {1080, 600});
        clearLine();
        disable(send_);
    }

private:
    void clearLine()
    {
        blank(rnom_, rpv_, rqte_);
        disable(rtaux_, rqte_);
    }

    // Reads the order back from the books after a line is added or withdrawn. The entry line is
    // cleared first, so a half-typed one is dropped.
    void showOrder()
    {
        clearLine();
        focusOn(cards_);
        const std::vector<OrderLine> lines = liveLines(books_);
        lines_->fill(lines);
        rtot_->set(totalOf(lines));
    }

    void cardPicked(const Card& card)
    {
        // Tested before anything is touched, so a refused pick leaves the entry line as it was.
        if (refused(checkCanOrder(books_)))
            return;
        card_ = card;
        rnom_->set(card.nom);
        // The quantity may still be open from an earlier card; closing it makes the new card go
        // through its rate first.
        disable(rqte_);
        startAt(rtaux_);
    }

    void quantityLeft()
    {
        // A refusal empties the entry line, so the card must be picked again. Only an accepted
        // line opens the send button.
        if (refused(addOrderLine(books_, card_, rtaux_->value(), rqte_->value(), rclient_->value())))
            return clearLine();
        enable(send_);
        showOrder();
    }

    void send()
    {
        sendOrder(books_);
        clearLine();
        blank(cards_, families_);
        disable(send_);
        focusOn(families_);
    }

    void quitIfConfirmed()
    {
        if (!confirmQuit())
            return;
        // This is the only way out, so a failure must not bar it; the next start discards those lines.
        guarded([this] { discardUnsent(books_); });
        quitProgram();
    }

    // A copy of the last card picked, so filling the list with another family does not change the
    // line in hand.
    Card card_;
    TextField* rclient_ = new TextField("rclient", width::party);
    FamilyBar* families_ = new FamilyBar([this](const QString& family) {
        cards_->fill(offeredCards(books_, family));
        focusOn(cards_);
    });
    List<Card>* cards_ = new List<Card>("cards", {{"RECHARGE", &Card::nom}, {"Type", &Card::type}});
    TextField* rnom_ = readOnly(new TextField("rnom", 60));
    RateField* rtaux_ = new RateField("rtaux");
    MoneyField* rpv_ = readOnly(new MoneyField("rpv", 6));
    WholeField* rqte_ = new WholeField("rqte");
    List<OrderLine>* lines_ =
        new List<OrderLine>("lines", {{"RECHARGE", &OrderLine::nom, 26}, {"QUANTITE", &OrderLine::qte}});
    MoneyField* rtot_ = prominent(new MoneyField("rtot", 9));
    Button* send_ = addButton("ENVOYER", Role::Confirm, [this] { send(); });
};

} // namespace

void addOrderTakingWindow(Registry& registry)
{
    registry.add<OrderTakingWindow>("commande");
}

} // namespace korvale::counter
