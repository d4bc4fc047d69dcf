/*
 * Shows the shop's financial position: what it owns, what it owes and the balance. The figures are
 * computed once, when the window is constructed, and each row pairs a read-only amount with a
 * button that builds its detail on demand. The details and the printed report receive that same
 * position, so they start from the amounts on screen.
 */
#include "statements/reports/position_reports.h"
#include "statements/windows/windows.h"
#include "ui/fields.h"
#include "ui/theme.h"

namespace korvale::statements {
namespace {

class PositionWindow : public Window {
public:
    explicit PositionWindow(Books& books) : Window(books, "ETAT DES BENIFICES")
    {
        setHeading("SITUATION FINANCIERE");
        // Returns a function rather than a report, so nothing is built until the button is
        // pressed. The inner lambda copies `valuation`, which no longer exists by then.
        const auto stock = [this](Valuation valuation) {
            return [=, this] { return stockDetail(books_, position_, valuation); };
        };
        const auto credit = [this](Side side) {
            // The party balances are read at the press, while position_ dates from the window's
            // construction.
            return [=, this] { return creditDetail(books_, position_, side, partyBalances(books_, side)); };
        };
        auto* rb3 = prominent(new MoneyField("rb3", 12));
        rb3->set(position_.rb3);
        addButton("IMPRIMER", Role::Confirm, [this] { previewAndPrint(positionReport(books_, position_)); });
        setBody(
            down(
                {group("Ce que la boutique possède",
                       down({figure("CAISSE", "rtc", position_.rtc, [this] { return cashDetail(books_, position_); }),
                             figure("VALEUR STOCK TAUX", "rvs", position_.rvs, stock(Valuation::AtRate)),
                             figure("VALEUR OFFRES", "tc1", position_.tc1, stock(Valuation::Offers)),
                             figure("CREDIT CLIENT", "rvcc", position_.rvcc, credit(Side::Client))})),
                 group("Ce qu'elle doit", figure("CREDIT FOURNISSEUR", "rvcf", position_.rvcf, credit(Side::Supplier))),
                 group({}, across({down({styled(label("BALANCE"), "title"), hint("Stock sans taux compris")}), slack,
                                   rb3, unit()}))}),
            {560, 0});
    }

private:
    // Called anew for each row, because a Qt widget can have only one parent.
    QLabel* unit() const { return styled(label(rdev_), "unit"); }

    Item figure(const QString& caption, const QString& name, Money value, const std::function<Report()>& detail)
    {
        auto* field = readOnly(new MoneyField(name, 14));
        field->set(value);
        // The capture copies the function behind the `detail` reference, so the button can still
        // call it once figure() has returned.
        auto* details = new Button("DETAILS", [=] { preview(detail()); });
        // The name keeps the buttons distinct: "rtc" gives "details-rtc".
        details->setObjectName("details-" + name);
        return across({label(caption), slack, field, unit(), details});
    }

    // The base class is built first, so books_ is ready for both initialisers, and both values are
    // ready for the constructor body.
    const QString rdev_ = currency(books_);
    const Position position_ = financialPosition(books_);
};

} // namespace

void addPositionWindow(Registry& registry)
{
    registry.add<PositionWindow>("ras");
}

} // namespace korvale::statements
