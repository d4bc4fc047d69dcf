/*
 * Leads the administrator through the return of part of one voucher line, each step opening the
 * next: number, line, quantity, amount, confirmation. The picked line is kept in `line_`, and
 * going back a step closes the later ones. The window only gathers the figures; `checkReturn()`
 * judges them as they are typed and `recordReturn()` writes them.
 */
#include "purchasing/cancellation.h"
#include "purchasing/windows/windows.h"
#include "ui/fields.h"

namespace korvale::purchasing {
namespace {

using sales::Document;

class LegacyReturnWindow : public Window {
public:
    explicit LegacyReturnWindow(Books& books) : Window(books, "ANNULATION BON D'ACHAT", Frame::TitleBar)
    {
        addButton("AUTRE FACTURE", Role::Start, [this] {
            // Checked at the press of the button; until then the number field stays disabled, so
            // nothing can be looked up.
            if (!refused(checkAdministrator(books_)))
                start();
        });
        // After a refusal the fields keep their values for correction; after a success the window
        // starts over with an empty number.
        confirm_ = addButton("ANNULER LA FACTURE", Role::Confirm, [this] {
            if (!refused(recordReturn(books_, {line_, rqte_->value(), rav_->value()})))
                start();
        });
        rnum_->onLeave([this] { numberLeft(); });
        lines_->onPick([this](const Line& line) {
            take(line);
            startAt(rqte_);
        });
        rqte_->onLeave([this] { quantityLeft(); });
        // The second check, now with the amount handed back. Only a return accepted as a whole
        // opens the confirmation.
        rav_->onLeave([this] {
            enableIf(!refused(checkReturn(books_, {line_, rqte_->value(), rav_->value()})), confirm_);
        });

        for (QWidget* field : std::initializer_list<QWidget*>{rqte_, rtot_, rav_})
            field->setFixedWidth(130);
        const QString rdev = currency(books_);
        setBody(
            down({group("Bon", form({{"BON D'ACHAT  N°", across({rnum_, label("/"), rdate_, slack})},
                                     {"FOURNISSEUR.........................................", rbia_}})),
                  grow(group("Articles", down({grow(lines_), hint("Dbl click sur l'article séléctionné")}))),
                  across({grow(group("Article", form({{"Catégorie", rcat_}, {"Marque", rnou_}, {"Référence", rism_}}))),
                          group("Retour", form({{"Quantité refusée", rqte_},
                                                {"Montant à récuperer", rtot_, rdev},
                                                {"Montant  récuperer", rav_, rdev}}))})}));
        // Must follow `addButton()`: `confirm_` has no initial value, and `display()` disables it
        // through `take()`.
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
        // A number of zero counts as none: the window is emptied without a search and without a
        // message.
        const bool sought = !rnum_->isZero();
        display(sought ? sales::findLive(books_.atf, Side::Supplier, rnum_->value(), {}) : Document());
        // An unknown voucher shows as an empty list, so this test has to come after `display()`.
        if (sought && lines_->count() == 0)
            refused(unknownVoucher());
    }

    void display(const Document& voucher)
    {
        rdate_->set(voucher.head().date);
        rbia_->set(voucher.head().bia);
        lines_->fill(voucher.records());
        // Drops the line picked from the voucher shown before, which `line_` would otherwise still
        // hold beside the new one.
        take({});
    }

    void take(const Line& line)
    {
        line_ = line;
        rcat_->set(line.nom);
        blank(rqte_, rtot_, rav_);
        // Closes the quantity as well; the pick handler opens it again with `startAt()` once a
        // real line is in hand.
        disable(rqte_, rav_, confirm_);
    }

    void quantityLeft()
    {
        // No amount is given yet, so this first check bears on the quantity alone, with nothing
        // handed back.
        const LineReturn goods{line_, rqte_->value()};
        rtot_->clear();
        // Closed before the check, so that a changed quantity always leads through the amount
        // again: one accepted for 10 units may be too much for 3.
        disable(rav_, confirm_);
        if (rqte_->isZero() || refused(checkReturn(books_, goods)))
            return;
        // The most that can be handed back: 3 units at 95 show 285.
        rtot_->set(goods.value());
        enable(rav_);
    }

    // A copy of the picked line, or an empty line while none is picked.
    Line line_;
    WholeField* rnum_ = new WholeField("rnum", 8);
    DateField* rdate_ = readOnly(new DateField("rdate"));
    TextField* rbia_ = readOnly(new TextField("rbia", width::party));
    List<Line>* lines_ = new List<Line>(
        "lines", {{"CATEGORIE", &Line::nom}, {"QUANTITE", &Line::qte}, {"PA", &Line::pach}, {"TOTAL", &Line::tot}});
    TextField* rcat_ = readOnly(new TextField("rcat", width::card));
    TextField* rnou_ = readOnly(new TextField("rnou", width::brand));
    TextField* rism_ = readOnly(new TextField("rism", width::reference));
    WholeField* rqte_ = new WholeField("rqte");
    MoneyField* rtot_ = readOnly(new MoneyField("rtot"));
    MoneyField* rav_ = new MoneyField("rav");
    Button* confirm_;
};

} // namespace

void addLegacyReturnWindow(Registry& registry)
{
    registry.add<LegacyReturnWindow>("anbon");
}

} // namespace korvale::purchasing
