// The windows that only read: the cash journal under its several views, and the audit log.
#include "treasury/reports/treasury_reports.h"
#include "treasury/windows/entry_window.h"
#include "treasury/windows/windows.h"

namespace korvale::treasury {
namespace {

// Base of the windows that work on a period. It owns the two dates and the optional test that
// opens a window's buttons; a derived window places periodGroup() in its body itself.
class PeriodWindow : public Window {
protected:
    using Window::Window;

    Period period() const { return dates_->value(); }
    QWidget* periodGroup() const { return group("Période", dates_); }

    /// "AU:" opens after "DU:", and leaving it tests the period; `tested` learns whether it was accepted.
    void testPeriod(std::function<void(bool)> tested)
    {
        // Closed first, so that the end of the period cannot be typed before its start.
        disable(dates_->rD2);
        dates_->rD1->onLeave([this] {
            if (dates_->rD1->hasDate())
                enable(dates_->rD2);
        });
        // The lambda keeps its own copy of `tested`, which outlives this call. While the second
        // date is missing `tested` is not called, so the buttons keep their state; a refused
        // period calls it with false.
        dates_->rD2->onLeave([=, this] {
            if (dates_->rD2->hasDate())
                tested(!refused(checkPeriod(period())));
        });
    }

    PeriodFields* const dates_ = new PeriodFields;
};

class JournalWindow : public PeriodWindow {
public:
    explicit JournalWindow(Books& books) : PeriodWindow(books, "REGISTRE JOURNAL")
    {
        Button* consult =
            addButton("CONSULTATION", Role::Confirm, [this] { preview(journalReport(books_, period())); });
        // Stays closed until the period has been accepted once, because the report reads period()
        // when the button is pressed.
        disable(consult);
        testPeriod([=](bool accepted) { enableIf(accepted, consult); });
        setBody(periodGroup(), {460, 0});
    }
};

class ExpensesWindow : public PeriodWindow {
public:
    explicit ExpensesWindow(Books& books) : PeriodWindow(books, "RELEVEE DES CHARGES")
    {
        // Restarts the entry at the first date; the second is closed again and reopens when the
        // first is left.
        addButton("AUTRE PERIODE", Role::Start, [this] {
            disable(dates_->rD2);
            startAt(dates_->rD1);
        });
        Button* toScreen = addButton("APERCU", Role::Confirm, [this] { preview(expensesReport(books_, period())); });
        Button* toPrinter = addButton("IMPRIMER", Role::Plain, [this] { print(expensesReport(books_, period())); });
        // The first date is closed too, so the work here begins with AUTRE PERIODE. testPeriod()
        // adds the second date to what is closed.
        disable(dates_->rD1, toScreen, toPrinter);
        testPeriod([=](bool accepted) { enableIf(accepted, toScreen, toPrinter); });
        setBody(periodGroup(), {520, 0});
    }
};

/// The figures of a period for the whole journal or for one box, with a button behind each total.
struct CashFigures {
    /// `suffix` ends the name of each control.
    CashFigures(const QString& suffix, const std::function<void(const QString& op)>& showDetails)
        : rentree(figure("rentree" + suffix)), rsortie(figure("rsortie" + suffix)), ravoir(figure("ravoir" + suffix)),
          rbal(figure("rbal" + suffix)), entries(new Button("DETAILS", [=] { showDetails(op::in); })),
          exits(new Button("DETAILS", [=] { showDetails(op::out); }))
    {
        entries->setObjectName("entries" + suffix);
        exits->setObjectName("exits" + suffix);
        // The details stay closed until show() has put figures beside them.
        disable(entries, exits);
    }

    static MoneyField* figure(const QString& name) { return readOnly(new MoneyField(name, 11)); }

    // The same four rows serve the whole journal and a single box; the caption of the held amount
    // tells them apart.
    QLayout* layout(const QString& heldCaption, const QString& unit) const
    {
        return form({{"TOTAL ENTREES", across({rentree, entries, slack})},
                     {"TOTAL SORTIES", across({rsortie, exits, slack})},
                     {heldCaption, ravoir, unit},
                     {"BALANCE", rbal, unit}});
    }

    // Fills the four figures from one extract, so they belong to the same period and box, then
    // opens the details.
    void show(const CashExtract& cash) const
    {
        rentree->set(cash.up);
        rsortie->set(cash.down);
        ravoir->set(cash.held);
        rbal->set(cash.net());
        enable(entries, exits);
    }

    MoneyField* rentree;
    MoneyField* rsortie;
    MoneyField* ravoir;
    MoneyField* rbal;
    Button* entries;
    Button* exits;
};

// Shows the same figures twice, for the whole journal on the left and for one box on the right. An
// accepted period fills the left side and opens the box picker; choosing a box fills the right
// side.
class CashDetailsWindow : public PeriodWindow {
public:
    explicit CashDetailsWindow(Books& books) : PeriodWindow(books, "REGISTRE JOURNAL DE LA CAISSE")
    {
        testPeriod([this](bool accepted) {
            if (!accepted)
                return disable(whole_.entries, whole_.exits);
            // An extract asked for with a period and no box covers the whole journal.
            whole_.show(cashExtract(books_, {period()}));
            enable(rcaisse_);
        });
        rcaisse_->onChoose([this] { box_.show(cashExtract(books_, {period(), rcaisse_->value()})); });
        // Closed until a period is accepted, since the extract of a box is taken over that period.
        disable(rcaisse_);
        const QString rdev = currency(books);
        QLabel* scope = hint("Les deux caisses, et les mouvements sans caisse");
        // The hint is made as tall as the picker opposite, so that the rows of figures under them
        // line up.
        scope->setMinimumHeight(rcaisse_->sizeHint().height());
        setBody(down(
            {periodGroup(), across({grow(group("GLOBAL", down({scope, whole_.layout("AVOIR GENERAL", rdev)}))),
                                    grow(group("CAISSE", down({rcaisse_, box_.layout("AVOIR CAISSE", rdev)})))})}));
    }

private:
    // An empty box asks for the details of the whole journal, as the buttons of whole_ do.
    void showDetails(const QString& box, const QString& op) { preview(cashDetailsReport(books_, {period(), box, op})); }

    Picker* rcaisse_ = boxPicker();
    // The suffix keeps control names distinct: this set has "rentree" and "entries", the next one
    // "rentree1" and "entries1".
    CashFigures whole_{"", [this](const QString& op) { showDetails({}, op); }};
    // The box is read when a button is pressed, so the details follow the picker's current choice.
    CashFigures box_{"1", [this](const QString& op) { showDetails(rcaisse_->value(), op); }};
};

// Starts with today in both dates, so it can be consulted at once. Nothing is closed beforehand;
// each button checks the dates when pressed.
class CashListWindow : public PeriodWindow {
public:
    explicit CashListWindow(Books& books) : PeriodWindow(books, "OPERATIONS-CAISSE")
    {
        dates_->rD1->set(today());
        dates_->rD2->set(today());
        setBody(down({periodGroup(), across({grow(group("Entrées", consult("entries", op::in))),
                                             grow(group("Sorties", consult("exits", op::out)))})}),
                {460, 0});
    }

private:
    // Makes one button for one direction of cash. The lambda holds its own copy of `op`, which it
    // needs long after the call has ended.
    Button* consult(const QString& name, const QString& op)
    {
        auto* button = new Button(
            "CONSULTER",
            [=, this] {
                // Incomplete dates stop here, before a report is asked for.
                if (!refused(dates_->checkComplete()))
                    preview(cashListReport(books_, period(), op));
            },
            Role::Confirm);
        button->setObjectName(name);
        return button;
    }
};

class AuditWindow : public PeriodWindow {
public:
    explicit AuditWindow(Books& books) : PeriodWindow(books, "CONTROLE DES OPERATIONS")
    {
        addButton("CONSULTER", Role::Confirm, [this] { previewAndPrint(auditReport(books_, period())); });
        setBody(periodGroup(), {460, 0});
    }
};

// Reports on a single day rather than a period, so it derives from Window directly and has one
// date field.
class TillDayWindow : public Window {
public:
    explicit TillDayWindow(Books& books) : Window(books, "RAPPORT SECRETAIRE")
    {
        auto* rD1 = new DateField("rD1");
        Button* consult =
            addButton("CONSULTER", Role::Confirm, [=, this] { preview(tillDayReport(books_, rD1->value())); });
        disable(consult);
        // Today is proposed, but the button opens when the field is left, so the user passes
        // through the date first.
        rD1->set(today());
        rD1->onLeave([=] {
            if (rD1->hasDate())
                enable(consult);
        });
        setBody(group("Une journée de la caisse", form({{"DATE", rD1}})), {460, 0});
    }
};

} // namespace

// The keys are close to one another: "rj1" opens the journal report, while "rj" opens the figures
// by box with their details.
void addJournalWindows(Registry& registry)
{
    registry.add<JournalWindow>("rj1");
    registry.add<CashDetailsWindow>("rj");
    registry.add<ExpensesWindow>("charges");
    registry.add<TillDayWindow>("secr");
    registry.add<CashListWindow>("totv");
    registry.add<AuditWindow>("crl");
}

} // namespace korvale::treasury
