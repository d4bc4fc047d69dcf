/*
 * Builds purchase orders and carries them on to a voucher. A line added goes straight to the books
 * through addToOrder(), with no work table in between, and order_ holds the head by whose number
 * lines() reads the stored lines back. An open order picked from the list replaces the one in
 * hand; it can then have its quantities changed, be printed or deleted, or be executed, which goes
 * through the advance and validate().
 */
#include "purchasing/order.h"
#include "purchasing/reports/order_report.h"
#include "purchasing/windows/purchase_window.h"
#include "purchasing/windows/windows.h"

namespace korvale::purchasing {
namespace {

class OrderWindow final : public PurchaseWindow {
public:
    explicit OrderWindow(Books& books) : PurchaseWindow(books, "B O N   D E   C O M M A N D E", Range::Rated)
    {
        // From here rnumb_ shows the number of the coming voucher, no longer that of the order, so
        // later steps must take the order's number from order_.num.
        execute_ = addButton("EXPLOITER", Role::Plain, [this] {
            rnumb_->set(nextDocument(books_.atf).numb);
            startAt(payment_->rav);
        });
        print_ = addButton("IMPRIMER", Role::Plain, [this] { previewAndPrint(orderReport(books_, order_)); });
        delete_ = addButton("SUPPRIMER", Role::Plain, [this] {
            deleteOrder(books_, order_.num);
            reset();
        });
        orders_->setAside();
        orders_->onPick([this](const PurchaseOrder& order) { pickOrder(order); });
        lines_->onPick([this](const Line& line) { pickLine(line); });
        rqte1_->onLeave([this] { startAt(change_); });

        QWidget* articles =
            group("ARTICLES DU PRESENT BON", down({grow(lines_), across({grow(rnom1_), rqte1_, change_})}));
        // layOut() calls reset(), which disables execute_, print_ and delete_, so the buttons must
        // exist by now.
        layOut("BON DE COMMANDE N°", down({grow(across({group("En cours", orders_), grow(articles)})), payment_}));
        // Has to follow layOut(), whose reset() empties this list.
        listOrders();
    }

private:
    std::vector<Line> lines() const override { return orderLines(books_, order_.num); }
    void listOrders() { orders_->fill(openOrders(books_)); }

    void reset() override
    {
        dropOrder();
        orders_->clear();
    }

    void dropOrder()
    {
        // The qualified call matters: a plain reset() would reach the override above, which calls
        // dropOrder() again without end.
        PurchaseWindow::reset();
        order_ = {};
        blank(rnom1_, rqte1_);
        disable(execute_, print_, delete_, rqte1_, change_);
    }

    void dated(const NextDocument&, bool accepted) override
    {
        // Orders have their own numbering, so the journal's next number is ignored. With a refused
        // date the field keeps what it had.
        if (accepted)
            rnumb_->set(nextOrderNumber(books_));
    }

    void addLine(const Line& line) override
    {
        // Set before the line is stored and listed, since lines() reads by order_.num. A refusal
        // returns before the entry is cleared.
        order_ = {.num = rnumb_->value(), .date = rdate_->value(), .bia = rbia_->value()};
        if (refused(addToOrder(books_, order_, line)))
            return;
        entry_.forgetFamily();
        afterRecording(orderName(order_.num) + " est enregistrée.", listNotRead, [this] {
            lineAdded();
            entry_.resume();
            listOrders();
        });
    }

    /// The order being built, whose lines are already stored, ends here.
    void pickOrder(const PurchaseOrder& order)
    {
        // Must come first, because it empties order_ and the fields filled below.
        dropOrder();
        order_ = order;
        showHead(order.num, order.date, order.bia);
        listLines();
        enable(print_, delete_);
        startAt(execute_);
    }

    void pickLine(const Line& line)
    {
        // Counted from 0, so the third line gives 2. It is a position among the lines that
        // orderLines() returned, so the list must keep their order.
        rank_ = std::size_t(lines_->currentIndex().row());
        rnom1_->set(line.nom);
        rqte1_->set(line.qte);
        disable(change_);
        startAt(rqte1_);
    }

    void changeQuantity()
    {
        if (refused(setOrderedQuantity(books_, order_.num, rank_, rqte1_->value())))
            return;
        disable(change_);
        afterRecording(orderName(order_.num) + " est enregistrée.", listNotRead, [this] { listLines(); });
        focusOn(lines_);
    }

    void validate() override
    {
        if (refused(executeOrder(books_, order_, payment_->rav->value())))
            return;
        // The message is built before the callback runs, while order_ still has its number;
        // reset() then empties it.
        afterRecording("le bon d'achat de " + orderName(order_.num) + " est enregistré.", listNotRead, [this] {
            reset();
            listOrders();
        });
    }

    PurchaseOrder order_;  ///< the one being built, or the one picked
    std::size_t rank_ = 0; ///< of the line picked
    List<PurchaseOrder>* orders_ = new List<PurchaseOrder>("orders", {{"Num", &PurchaseOrder::num, 8}});
    TextField* rnom1_ = readOnly(new TextField("rnom1", width::card));
    WholeField* rqte1_ = new WholeField("rqte1");
    Button* change_ = new Button("modifier", [this] { changeQuantity(); });
    Button* execute_;
    Button* print_;
    Button* delete_;
};

} // namespace

void addOrderWindow(Registry& registry)
{
    registry.add<OrderWindow>("bcomm");
}

} // namespace korvale::purchasing
