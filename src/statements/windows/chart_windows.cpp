/*
 * Windows that compute a chart from the books and show it. The data do not pass directly from the
 * computation to the view: it is stored first, then `redraw` reads it back. That is why a window
 * can open on a chart that another one computed, and why computing must come before redrawing.
 */
#include "statements/windows/chart_view.h"
#include "statements/windows/windows.h"
#include "ui/fields.h"
#include "ui/theme.h"

namespace korvale::statements {
namespace {

/// Opens on the chart that any of these windows computed last.
class ChartWindow : public Window {
protected:
    using Window::Window;

    // Builds the whole body around the subclass's entry fields, so each constructor calls it last,
    // once those fields exist.
    void setEntry(const Item& entry)
    {
        const ChartData stored = storedChart(books_);
        view_->set(stored);
        title_->setText(stored.points.empty() ? "Aucun graphique n'a encore été calculé" : "Dernier graphique calculé");
        setBody(down({entry, grow(group({}, down({title_, grow(view_)})))}));
    }

    void redraw(const QString& title)
    {
        view_->set(storedChart(books_));
        title_->setText(title);
    }

private:
    QLabel* const title_ = styled(label({}), "title");
    ChartView* const view_ = new ChartView;
};

class SalesChartWindow : public ChartWindow {
public:
    SalesChartWindow(Books& books, const QString& caption, ExpressCards express) : ChartWindow(books, caption)
    {
        auto* period = new PeriodFields;
        // There is no button: leaving the second date computes and draws. `express` is captured by
        // value because the handler outlives the constructor.
        period->rD2->onLeave([=, this] {
            chartSales(books_, period->value(), express);
            redraw("Cartes vendues – " + shown(period->value()));
        });
        disable(period->rD2);
        setEntry(group("Période", period));
    }
};

class StockChartWindow : public ChartWindow {
public:
    explicit StockChartWindow(Books& books) : ChartWindow(books, "REGULARISATION CHEQUES FOURNISSEURS", Frame::TitleBar)
    {
        setHeading("STOCK RESTANT PAR OPERATEUR");
        // It bears the same caption as the button that closes, which keeps the hot key.
        auto* compute = new Button(
            "RETOUR",
            [this] {
                chartStockLeft(books_);
                redraw("Cartes achetées moins cartes vendues, hors express");
            },
            Role::Confirm);
        // The object name tells this button apart from the closing one, whose caption is the same.
        compute->setObjectName("calcul");
        setEntry(group({}, across({label("Pour calculer le stock restant :"), compute, slack})));
    }
};

} // namespace

void addChartWindows(Registry& registry)
{
    // Both sales windows are one class; only the treatment of express cards and the caption
    // differ.
    registry.add<SalesChartWindow>("graph", "QUANTITES VENDUES PAR OPERATEUR", ExpressCards::Counted);
    registry.add<SalesChartWindow>("graph1", "QUANTITES VENDUES PAR OPERATEUR, HORS EXPRESS", ExpressCards::LeftOut);
    registry.add<StockChartWindow>("siki");
}

} // namespace korvale::statements
