/*
 * Cancels a sales invoice held in `books_.atf` and returns its goods to a chosen depot. An
 * administrator opens the number field with AUTRE FACTURE; leaving that field looks the invoice up
 * and shows it through `display()`, which also closes the cancel button. A depot can be chosen
 * only if the invoice can be cancelled, and the button opens only once a known depot is chosen.
 * `invoice_` and `depot_` carry the results of these steps to the cancellation.
 */
#include "catalogue/legacy.h"
#include "sales/cancellation.h"
#include "sales/windows/windows.h"
#include "ui/fields.h"

namespace korvale::sales {
namespace {

class LegacyCancellationWindow : public Window {
public:
    explicit LegacyCancellationWindow(Books& books) : Window(books, "ANNULATION FACTURE DE VENTE", Frame::TitleBar)
    {
        addButton("AUTRE FACTURE", Role::Start, [this] {
            if (!refused(checkAdministrator(books_)))
                start();
        });
        // Once the cancellation goes through, `start()` empties the window, so a second press
        // cannot submit the same invoice; a refusal leaves everything shown.
        cancel_ = addButton("ANNULER LA FACTURE", Role::Confirm, [this] {
            if (!refused(cancelInvoiceInto(books_, invoice_, depot_)))
                start();
        });
        rnum_->onLeave([this] { numberLeft(); });
        rcd_->onChoose([this] {
            // An unknown number gives a default `Depot`, and the test of `cd` against 0 below then
            // decides whether the button opens.
            depot_ = catalogue::depotNumbered(books_, rcd_->value().toLongLong()).value_or(Depot{});
            rhan_->set(depot_.han);
            enableIf(depot_.cd != 0, cancel_);
        });
        lines_->setAside();
        setBody(down({group("Facture", down({form({{"FACTURE N°", across({rnum_, label("DU"), rdate_, slack})},
                                                   {"CLIENT.........................................", rcli_},
                                                   {"N° C.I.N", rcin_}})})),
                      grow(group("Articles", lines_)),
                      across({group("Règlement", form({{"Montant à retourner", rav_, rdev_},
                                                       {"Crédit sur cette facture", rmont_, rdev_},
                                                       {"Montant  du chèque", rmontc_, rdev_},
                                                       {"N°  du chèque", rnch_}})),
                              grow(group("Retour en stock", form({{"DEPOT", across({rcd_, grow(rhan_)})}})))})}));
        // `display()` disables `cancel_`, so it can run only after the button above has been
        // created.
        display({});
        disable(rnum_);
    }

private:
    void start()
    {
        display({});
        rnum_->clear();
        startAt(rnum_);
    }

    void numberLeft()
    {
        // Number 0 shows an empty document with neither a search nor a warning; another number
        // that finds nothing, say 1234, also empties the window but then warns.
        display(rnum_->isZero() ? Document() : findLive(books_.atf, Side::Client, rnum_->value(), {}));
        if (!invoice_ && !rnum_->isZero())
            refuse("AVERTISSEMENT", "FACTURE NON TROUVEE ENTRER UN NUMERO DE FACTURE VALID");
    }

    void display(const Document& invoice)
    {
        invoice_ = invoice;
        rdate_->set(invoice.head().date);
        rcli_->set(invoice.head().cli);
        rcin_->set(invoice.head().cin);
        lines_->fill(invoice.records());
        const Settlement settlement = settlementOf(books_, invoice);
        rav_->set(settlement.cash);
        rmont_->set(settlement.offAccount);
        const Cheque cheque = chequeOf(books_, invoice);
        rmontc_->set(cheque.montc);
        rnch_->set(cheque.nch);
        blank(rcd_, rhan_);
        enableIf(canBeCancelled(invoice), rcd_);
        // `depot_` keeps the last choice, but the closed button keeps it from being used: only a
        // new choice in `rcd_`, which overwrites `depot_`, opens it again.
        disable(cancel_);
    }

    Document invoice_;
    Depot depot_;
    const QString rdev_ = currency(books_);
    WholeField* rnum_ = new WholeField("rnum", 8);
    DateField* rdate_ = readOnly(new DateField("rdate"));
    TextField* rcli_ = readOnly(new TextField("rcli", width::party));
    TextField* rcin_ = readOnly(new TextField("rcin", width::cin));
    List<Line>* lines_ = new List<Line>(
        "lines", {{"CATEGORIE", &Line::nom}, {"QUANTITE", &Line::qte}, {"PU", &Line::pv}, {"TOTAL", &Line::tot}});
    MoneyField* rav_ = readOnly(new MoneyField("rav"));
    MoneyField* rmont_ = readOnly(new MoneyField("rmont"));
    MoneyField* rmontc_ = readOnly(new MoneyField("rmontc"));
    TextField* rnch_ = readOnly(new TextField("rnch", 16));
    Picker* rcd_ = new Picker("rcd", catalogue::depotNumbers(books_), 4);
    TextField* rhan_ = readOnly(new TextField("rhan", 20));
    Button* cancel_;
};

} // namespace

void addLegacyCancellationWindow(Registry& registry)
{
    registry.add<LegacyCancellationWindow>("anfact");
}

} // namespace korvale::sales
