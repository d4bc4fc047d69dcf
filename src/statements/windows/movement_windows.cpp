/*
 * Builds four windows that let the user pick a day, a period or a kind of document and then
 * preview or print a report. Each constructor creates its fields, ties buttons to lambdas and lays
 * out the body. Reports are built from `books_` when a button is pressed, so they use the field
 * values of that moment. Where controls start disabled, leaving a date field is what enables the
 * report buttons.
 */
#include "statements/reports/movement_reports.h"
#include "statements/windows/windows.h"
#include "ui/fields.h"

namespace korvale::statements {
namespace {

class DailyMovementsWindow : public Window {
public:
    explicit DailyMovementsWindow(Books& books) : Window(books, movementsCaption)
    {
        discardSortedCopy(books);
        // Member initialisers run before the constructor body, so the field already exists here.
        rD1_->set(today());
        auto* rtype1 = readOnly(new TextField("rtype1", width::card));
        auto* byOperator = new FamilyBar(
            [=, this](const QString& family) {
                rtype1->set(family);
                showSheets(family);
            },
            operators);
        auto* all = new Button(
            "Tous", [this] { showSheets({}); }, Role::Confirm);
        all->setMinimumWidth(140);
        setBody(down({group({}, across({label("JOURNEE DU:"), rD1_, slack, label("OPERATEUR"), rtype1})),
                      across({grow(group("Par Type", byOperator)), group("Tous", down({slack, all, slack}))})}));
    }

private:
    // Opens one preview per sheet. Sheets are numbered from 1 up to and including sheetCount(), so
    // a count of 0 opens nothing. The "Tous" button passes an empty family.
    void showSheets(const QString& family)
    {
        const DailyMovements movements(books_, rD1_->value(), family);
        for (int number = 1; number <= movements.sheetCount(); ++number)
            preview(sheetReport(books_, movements.sheet(number)));
    }

    // A member, unlike the date fields of the other windows, because showSheets reads it after the
    // constructor has returned.
    DateField* const rD1_ = new DateField("rD1");
};

class DocumentLinesWindow : public Window {
public:
    explicit DocumentLinesWindow(Books& books) : Window(books, registerCaption)
    {
        auto* rfact = new Choice("rfact", lineKindNames);
        auto* period = new PeriodFields;
        // Both buttons share this lambda, so the screen and the printer get the same report for
        // the same choices. It holds copies of the field pointers, which lets it run long after
        // the constructor's locals are gone.
        const auto report = [=, this] {
            return documentLinesReport(books_, LineKind(rfact->value()), period->value());
        };
        Button* toScreen = addButton("APERCU", Role::Confirm, [=] { preview(report()); });
        Button* toPrinter = addButton("IMPRIMER", Role::Plain, [=] { print(report()); });
        rfact->set(int(LineKind::Leaving));
        // Attached after the initial choice is set, so that first set() cannot run this handler.
        // The period stays disabled until the user chooses a kind.
        rfact->onChoose([=] {
            period->rD1->set(today());
            startAt(period->rD1);
        });
        period->rD2->onLeave([=] { enable(toScreen, toPrinter); });
        disable(period->rD1, period->rD2, toScreen, toPrinter);
        setBody(down({group("Pièces à lister", rfact), group("Période", period)}));
    }
};

class CardMovementsWindow : public Window {
public:
    explicit CardMovementsWindow(Books& books) : Window(books, registerCaption)
    {
        setHeading("ENTREES ET SORTIES PAR CARTE");
        auto* period = new PeriodFields;
        Button* consult = addButton("CONSULTER", Role::Confirm, [=, this] {
            preview(cardMovementsReport(books_, period->value(), movementsByCard(books_, period->value())));
        });
        period->rD2->onLeave([=] { enable(consult); });
        // The first date is not disabled here, since this window has no earlier choice or button
        // that would lead to it.
        disable(period->rD2, consult);
        setBody(group("Période", period), {460, 0});
    }
};

class DayRegisterWindow : public Window {
public:
    explicit DayRegisterWindow(Books& books) : Window(books, movementsCaption)
    {
        auto* rD1 = new DateField("rD1");
        addButton("AUTRE JOURNEE", Role::Start, [=] {
            rD1->set(today());
            startAt(rD1);
        });
        // The two buttons give different reports of the same day: this one lists the lines, the
        // other groups them by face.
        Button* toScreen =
            addButton("APERCU", Role::Confirm, [=, this] { preview(dayLinesReport(books_, rD1->value())); });
        Button* toPrinter = addButton("IMPRIMER", Role::Plain, [=, this] {
            print(faceMovementsReport(books_, rD1->value(), movementsByFace(books_, rD1->value())));
        });
        rD1->onLeave([=] {
            // A field left without a date enables nothing.
            if (rD1->hasDate())
                enable(toScreen, toPrinter);
        });
        disable(rD1, toScreen, toPrinter);
        setBody(group("Mouvements d'une journée",
                      down({form({{"JOURNEE DU:", rD1}}),
                            hint("L'aperçu liste les lignes du jour ; l'impression les regroupe par valeur.")})),
                {540, 0});
    }
};

} // namespace

void addMovementWindows(Registry& registry)
{
    registry.add<DailyMovementsWindow>("recap");
    registry.add<DocumentLinesWindow>("rjfact");
    registry.add<CardMovementsWindow>("details");
    registry.add<DayRegisterWindow>("bis");
}

} // namespace korvale::statements
