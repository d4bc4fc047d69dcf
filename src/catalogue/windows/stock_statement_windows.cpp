/*
 * Previews or prints three stock reports: the general stock as it stands, that of a chosen date,
 * and the lots of one depot. Each report is built when its button is pressed, not when the window
 * opens. The two general windows call reorderLots() on the books as they open, before a report can
 * be asked for.
 */
#include "catalogue/legacy.h"
#include "catalogue/reports/stock_reports.h"
#include "catalogue/stock_statement.h"
#include "catalogue/windows/windows.h"
#include "ui/fields.h"

namespace korvale::catalogue {
namespace {

class StockStatementWindow : public Window {
public:
    explicit StockStatementWindow(Books& books) : Window(books, "STOCK GENERAL")
    {
        reorderLots(books);
        addButton("APPERCU/IMPRIMER", Role::Confirm, [this] {
            const std::vector<StockLine> lines = stockStatement(books_);
            // The same lines are kept and previewed, so the snapshot agrees with the report built
            // from them.
            keepSnapshot(books_, lines);
            preview(stockReport(books_, lines));
        });
        setBody(
            group("Stock au " + shown(today()), label("Les quantités de chaque carte, au grand et au petit stock.")),
            {460, 0});
    }
};

class SnapshotWindow : public Window {
public:
    explicit SnapshotWindow(Books& books) : Window(books, "STOCK GENERAL")
    {
        reorderLots(books);
        auto* rdate = new DateField("rdate");
        rdate->set(today());
        addButton("APPERCU/IMPRIMER", Role::Confirm, [=, this] { preview(snapshotReport(books_, rdate->value())); });
        setBody(group("Stock d'une journée passée", form({{"DATE", rdate}})), {460, 0});
    }
};

class DepotStatementWindow : public Window {
public:
    explicit DepotStatementWindow(Books& books) : Window(books, "STOCK DEPOTS")
    {
        auto* rcd = new Picker("rcd", depotNumbers(books), 4);
        auto* rhan = readOnly(new TextField("rhan", width::depot));
        // Both buttons read depot_ at the time of the press, so they stay disabled until a choice
        // has set it.
        Button* toScreen = addButton("APERCU", Role::Confirm, [this] { preview(depotReport(books_, depot_)); });
        Button* toPrinter = addButton("IMPRIMER", Role::Plain, [this] { print(depotReport(books_, depot_)); });
        rcd->onChoose([=, this] {
            // A number with no depot gives an empty Depot, which replaces the earlier one instead
            // of leaving its name on show.
            depot_ = depotNumbered(books_, rcd->value().toLongLong()).value_or(Depot{});
            rhan->set(depot_.han);
            enable(toScreen, toPrinter);
        });
        disable(toScreen, toPrinter);
        setBody(group("Lots d'un dépôt", form({{"DEPOT", across({rcd, grow(rhan)})}})), {460, 0});
    }

private:
    Depot depot_;
};

} // namespace

void addStockStatementWindows(Registry& registry)
{
    registry.add<StockStatementWindow>("stockg");
    registry.add<SnapshotWindow>("der");
    registry.add<DepotStatementWindow>("stockhan");
}

} // namespace korvale::catalogue
