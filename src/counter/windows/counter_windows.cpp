/*
 * Builds the two counter windows on one sequence of entry. The start button abandons what was in
 * hand and opens the date; leaving the date enables the holder, leaving the holder opens the
 * cards, and a picked card fills the entry, whose line reaches record(). Leaving `rdatev_` leads
 * to invoiceDateLeft(), which proposes that date's invoice. Each derived window supplies its own
 * way to record, abandon and reset, and is registered under its own name.
 */
#include "counter/windows/allotment_window.h"
#include "counter/windows/windows.h"

#include <QTabWidget>

namespace korvale::counter {
namespace {

/// The counter's day: cards are chosen by family, for a typed date, and any date can be invoiced.
class DayWindow : public AllotmentWindow {
protected:
    DayWindow(Books& books, Desk desk, const QString& startCaption, const QStringList& offered)
        : AllotmentWindow(books, desk, "VENTES DE LA BOUTIQUE", "ENREGISTRER"),
          cards_(books, Range::Rated, {}, offered), new_(addButton(startCaption, Role::Start, [this] { start(); }))
    {
        // Without a date the focus comes back here and the holder is not enabled, so the sequence
        // cannot go on.
        rdate_->onLeave([this] {
            if (!rdate_->hasDate())
                return focusOn(rdate_);
            enable(rcli_);
            list(rdate_->value());
        });
        rcli_->onLeave([this] { cards_.open(); });
        // A change of family drops the line begun. The rate is emptied for `otherArticles` alone,
        // whose cards take a typed price instead of a rate.
        cards_.familyPressed = [this](const QString& family) {
            entry_.clear();
            if (family == otherArticles)
                entry_.rtaux->clear();
        };
        cards_.list->onPick([this](const Card& card) {
            using enum sales::LineEntry::Pricing;
            entry_.take(card, card.type == otherArticles ? TypedPrice : RateAfterLot);
        });
        // refused() is called here just to show the message; its answer is not needed.
        cards_.list->onPickNothing([this] { refused(catalogue::unknownCard({books_, Range::Rated})); });
        // A date that is missing or not accepted closes the payment, so that an invoice proposed
        // earlier cannot be validated under a date no longer shown.
        rdatev_->onLeave([this] {
            if (rdatev_->hasDate() && rdatev_->takes())
                return invoiceDateLeft(rdatev_->value());
            closePayment();
            focusOn(rdatev_);
        });
    }

    // Called through callbacks alone, never from this constructor, where the derived part does not
    // exist yet.
    virtual void abandon() = 0;
    virtual void invoiceDateLeft(QDate date) = 0;

    Item entryColumn(const QString& title, const QString& holderCaption)
    {
        return down({group(title, across({label("DATE DU"), rdate_, label(holderCaption), grow(rcli_)})), cards_.bar,
                     grow(across({grow(group("Articles", cards_.list)), entry_.lotLists()})), entry_.fields()});
    }

    /// Once the body is laid out.
    void showToday()
    {
        closeEntry();
        disable(rdatev_);
        list(today());
    }

    // Ends the entry and any proposal together. The list of allotments and the invoice numbers are
    // left to the callers.
    void closeEntry()
    {
        closePayment();
        entry_.clear();
        cards_.close();
        blank(rcli_, entry_.rnom1, entry_.rtaux);
        disable(rdate_, rcli_);
        startAt(new_);
    }

    /// The date and the holder stay for the next card.
    void continueEntry()
    {
        disable(rdate_, rcli_, new_);
        focusOn(cards_.list);
    }

    TextField* const rcli_ = new TextField("rcli", 80);
    DateField* const rdatev_ = new DateField("rdatev"); ///< the date to invoice
    catalogue::CardPicker cards_;
    Button* const new_;
    Button* const cancel_ = addButton("ANNULER", Role::Cancel, [this] { abandon(); });

private:
    void start()
    {
        // Comes before the date is set, because abandon() in the two-page form empties `rdate_`.
        abandon();
        rdate_->set(today());
        startAt(rdate_);
    }
};

// The daily form: it records a holder with each allotment, and an allotment picked in the list can
// be removed.
class CounterWindow : public DayWindow {
public:
    explicit CounterWindow(Books& books) : DayWindow(books, Desk::Daily, "NOUVELLE DOTATION", families)
    {
        allotments_->onPick([this](const Allotment& allotment) {
            // A refusal or a "no" to the question gives false, and the entry in progress is then
            // kept.
            if (remove(allotment))
                abandon();
        });
        auto* ready = new Button(
            "PRET",
            [this] {
                // Checked before moving on, since the invoice would lack a line that is typed but
                // not recorded.
                if (lineLeftInHand())
                    return;
                rdatev_->set(today());
                startAt(rdatev_);
            },
            Role::Plain);
        setBody(across({grow(entryColumn("Dotation Boutique", "DETENTEUR")),
                        down({grow(listGroup()),
                              group("Validation Facture globale", down({across({grow(ready), rdatev_}), numbers()})),
                              payment_})}),
                {1260, 680});
        rdatev_->set(today());
        showToday();
    }

private:
    void record(const Line& line) override
    {
        if (allot(rcli_->value(), line))
            continueEntry();
        rdate_->set(today());
    }

    // The list needs no clearing here after an invoice: validate() has emptied it already.
    void reset() override
    {
        closeEntry();
        blank(rnum_, rnumf_);
    }

    void abandon() override
    {
        reset();
        disable(rdatev_);
        rdate_->set(today());
    }

    void invoiceDateLeft(QDate date) override
    {
        closePayment();
        // The whole total is proposed as the second amount too: a date worth 250 shows 250 and
        // 250, and the user may change the latter.
        if (const std::optional<Money> total = propose(date))
            payment_->set({*total, *total});
        // The list leaves out allotments marked `yes`, so a date that has no others keeps `rav`
        // disabled.
        enableIf(allotments_->count() > 0, payment_->rav);
    }
};

/// The older form: the entry on one page and the invoice on the other, with no holder and no removal.
class TwoPageWindow : public DayWindow {
public:
    explicit TwoPageWindow(Books& books) : DayWindow(books, Desk::TwoPage, "NOUVELLE FACTURE", operators)
    {
        // Choosing a lot empties the rate, so none is carried over from the lot before.
        entry_.lotChosen = [this] { entry_.rtaux->clear(); };
        auto* ready = new Button("VALIDER", [this] {
            if (!lineLeftInHand())
                startAt(rdatev_);
        });

        // The buttons leave the footer, each for the page on which it acts.
        addPage("Page1", down({grow(entryColumn({}, "CLIENT.........................................")),
                               across({new_, slack, cancel_})}));
        QWidget* invoice = group("Facture", down({across({grow(ready), rdatev_}), numbers(), slack}));
        addPage("Page2",
                down({grow(listGroup()), across({grow(invoice), grow(payment_)}), across({slack, validate_})}));
        setBody(pages_, {1000, 670});
        showToday();
    }

private:
    void addPage(const QString& caption, const Item& content)
    {
        QWidget* page = panel(content);
        page->layout()->setContentsMargins(0, gap, 0, 0);
        pages_->addTab(page, caption);
    }

    void record(const Line& line) override
    {
        // This form has no holder, so an empty one is recorded. The date stays as typed for the
        // next card.
        if (allot({}, line))
            continueEntry();
    }

    /// The line is on the first page.
    bool lineLeftInHand() override
    {
        if (!AllotmentWindow::lineLeftInHand())
            return false;
        // Only when there is such a line: otherwise the user stays on the invoice page.
        pages_->setCurrentIndex(0);
        return true;
    }

    void reset() override
    {
        closeEntry();
        rnum_->clear();
    }

    void abandon() override
    {
        closeEntry();
        disable(rdatev_);
        rdate_->clear();
    }

    void invoiceDateLeft(QDate date) override
    {
        // Dereferenced without a test: propose() gives nothing only for a desk other than TwoPage.
        // A change to that rule needs a test here.
        payment_->setTotal(*propose(date));
        enable(payment_->rav);
    }

    // Built after the DayWindow part but before this constructor's body, so addPage() can use it
    // there, while nothing in the base constructor may.
    QTabWidget* pages_ = new QTabWidget;
};

} // namespace

void addCounterWindows(Registry& registry)
{
    registry.add<CounterWindow>("bou");
    registry.add<TwoPageWindow>("bou11");
}

} // namespace korvale::counter
