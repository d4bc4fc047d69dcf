/*
 * Windows that turn a period into earnings figures. The statistics appear in fields of the window,
 * the profit in a preview, and the turnover in a report that is previewed and printed. Each
 * handler reads the period when it runs and computes from the books again, so no result is kept
 * between two requests. The statistics are computed on leaving the second date, the others at the
 * press of a button.
 */
#include "catalogue/parties.h"
#include "statements/reports/earnings_reports.h"
#include "statements/windows/windows.h"
#include "ui/fields.h"
#include "ui/theme.h"

namespace korvale::statements {
namespace {

class StatisticsWindow : public Window {
public:
    explicit StatisticsWindow(Books& books) : Window(books, "STATISTIQUES")
    {
        grid_->setHorizontalSpacing(2 * gap);
        grid_->setVerticalSpacing(6);
        grid_->addWidget(styled(label("BENIFICE"), "title"), 0, 1, Qt::AlignRight);
        grid_->addWidget(styled(label("CHIFFRE D'AFFAIRE"), "title"), 0, 2, Qt::AlignRight);
        // Rows are created in the order of `families`, and the names of their fields count from 1:
        // "rben1" and "raf1" belong to the first family.
        for (int row = 1; const QString& family : families) {
            rows_.push_back(addRow(badge(family), "rben" + digits(row), "raf" + digits(row), readOnly));
            ++row;
        }
        total_ = addRow(styled(label("TOTAL"), "title"), "rtotben", "rtotaf", prominent);
        // Leaving the second date is the only trigger, and it refreshes all rows and the total
        // together.
        period_->rD2->onLeave([this] { display(operatorStatistics(books_, period_->value())); });
        setBody(down({group("Période", period_),
                      group({}, down({grid_, hint("Bénéfice des ventes et chiffre d'affaire des achats, en " +
                                                  currency(books) + '.')}))}));
    }

private:
    struct Fields {
        MoneyField* profit;
        MoneyField* purchases;

        void set(const Statistics::Figures& figures) const
        {
            profit->set(figures.profit);
            purchases->set(figures.purchases);
        }
    };

    // Appends a row with its heading and two fields; `look` gives both fields their style.
    Fields addRow(QWidget* heading, const QString& profit, const QString& purchases, MoneyField* (*look)(MoneyField*))
    {
        // Read once, before anything is added, since the first widget placed in the row raises the
        // count. The column titles in row 0 must already be there: the count is then 1, and the
        // first family lands just below them.
        const int row = grid_->rowCount();
        const auto add = [&](const QString& name, int column) {
            MoneyField* field = look(new MoneyField(name, 11));
            field->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
            grid_->addWidget(field, row, column);
            return field;
        };
        grid_->addWidget(heading, row, 0);
        return {add(profit, 1), add(purchases, 2)};
    }

    void display(const Statistics& statistics)
    {
        // Rows and figures are matched by position alone, so `byFamily` must follow the order of
        // `families` and be at least as long.
        for (std::size_t row = 0; row < rows_.size(); ++row)
            rows_[row].set(statistics.byFamily[row]);
        total_.set(statistics.total);
    }

    PeriodFields* const period_ = new PeriodFields;
    QGridLayout* const grid_ = new QGridLayout;
    std::vector<Fields> rows_;
    Fields total_{};
};

class ProfitWindow : public Window {
public:
    ProfitWindow(Books& books, Range range) : Window(books, "STOCK GENERAL")
    {
        setHeading("BENIFICE");
        markRange(range);
        auto* period = new PeriodFields;
        addButton("CONSULTER", Role::Confirm, [=, this] {
            // An incomplete period is refused before any profit is computed.
            if (!refused(period->checkComplete()))
                preview(profitReport(books_, range, period->value()));
        });
        setBody(group("Ventes de la période", period), {460, 0});
    }
};

// What sets the turnover windows apart. Without parties, a window offers only the global
// statement, under `globalHeading`.
struct TurnoverKind {
    QString caption;
    Side side;
    QString globalHeading;
    bool hasParties = true;
};

class TurnoverWindow : public Window {
public:
    TurnoverWindow(Books& books, const TurnoverKind& kind) : Window(books, kind.caption), kind_(kind)
    {
        // The empty argument means no party in particular, so the statement covers them all. Where
        // it is the only statement, its button becomes the confirming one.
        Button* global = addButton(kind.hasParties ? "ETAT DETAILLEE GLOBAL" : "ETAT DETAILLEE",
                                   kind.hasParties ? Role::Plain : Role::Confirm, [this] { state({}); });
        // The global statement becomes available once the second date has been left.
        period_->rD2->onLeave([=] { enable(global); });
        disable(period_->rD2, global);
        setBody(down({group("Période", period_), kind.hasParties ? partyGroup() : nullptr}),
                {kind.hasParties ? 540 : 460, 0});
    }

private:
    QWidget* partyGroup()
    {
        auto* rnom = new Picker("rnom", catalogue::partyNames(books_, kind_.side));
        Button* ofParty = addButton("ETAT DETAILLEE", Role::Confirm, [=, this] { state(rnom->value()); });
        // A name may be picked from the list or typed, so either event enables the button.
        rnom->onChoose([=] { enable(ofParty); });
        rnom->onLeave([=] { enable(ofParty); });
        disable(ofParty);
        // A client can be named only after the period has been started; a supplier can be named at
        // once.
        if (kind_.side == Side::Client) {
            disable(rnom);
            period_->onStart([=] { enable(rnom); });
        }
        return group(kind_.side == Side::Client ? "Client" : "Fournisseur", across({label("NOM:"), grow(rnom)}));
    }

    // No party and an empty name are different requests. The first takes `globalHeading` and
    // covers everyone; the second is passed on as a party, and the report titles it "SANS NOM".
    void state(const std::optional<QString>& party)
    {
        // Taken once, so that the subtitle and the figures are sure to cover the same dates.
        const Period period = period_->value();
        previewAndPrint(turnoverReport(books_, kind_.side, party.value_or(kind_.globalHeading), period,
                                       turnover(books_, kind_.side, party, period)));
    }

    // A copy, because the buttons read it long after the constructor's argument is gone.
    const TurnoverKind kind_;
    PeriodFields* const period_ = new PeriodFields;
};

} // namespace

void addEarningsWindows(Registry& registry)
{
    registry.add<StatisticsWindow>("sta");
    registry.add<ProfitWindow>("ben", Range::Rated);
    registry.add<ProfitWindow>("ben10", Range::RateFree);
    registry.add<TurnoverWindow>("chiffre",
                                 TurnoverKind{"CHIFFRE D'AFFAIRE CLIENT", Side::Client, "CHIFFRE AFFAIRE VENTE"});
    registry.add<TurnoverWindow>(
        "chiffre1", TurnoverKind{"CHIFFRE D'AFFAIRE FOURNISSEUR", Side::Supplier, "CHIFFRE AFFAIRE ACHAT"});
    // Gives the same figures as the global statement of `chiffre`, under another heading and with
    // no choice of party.
    registry.add<TurnoverWindow>("chiffreaff",
                                 TurnoverKind{"CHIFFRE D'AFFAIRE TOTAL", Side::Client, "CHIFFRE TOTAL", false});
}

} // namespace korvale::statements
