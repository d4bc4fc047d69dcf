/*
 * Enters, records and cancels sales invoices, for the rated range and the rate-free one alike. A
 * new invoice goes from date to kind of client, name, card and line; accepted lines gather in
 * `draft_`, and the payment opens validation, which builds a `Sale` from the fields and records
 * it. The search box shows an invoice to cancel through the same fields and the same `draft_`.
 * `new_` is disabled when a line is added, which is how `removeCard()` knows that the lines shown
 * are the user's. Recording and cancelling both bring the window back to idle before any printing
 * or tidying.
 */
#include "catalogue/parties.h"
#include "sales/cancellation.h"
#include "sales/windows/line_entry.h"
#include "sales/windows/panels.h"
#include "sales/windows/windows.h"

namespace korvale::sales {
namespace {

class SalesInvoiceWindow : public Window {
public:
    SalesInvoiceWindow(Books& books, Range range) : Window(books, "F A C T U R E     D E    V E N T E"), range_(range)
    {
        markRange(range);
        new_ = addButton("NOUVELLE FACTURE", Role::Start, [this] { start(); });
        validate_ = addButton("VALIDER LA FACTURE", Role::Confirm, [this] { validate(); });
        addButton("ANNULER", Role::Cancel, [this] { abandon(); });

        rdate_->onLeave([this] { dateLeft(); });
        rch_->onChoose([this] { kindChosen(); });
        rnom_->onLeave([this] { creditClientLeft(); });
        rcli_->onLeave([this] { ordinaryClientLeft(); });
        cards_.familyPressed = [this](const QString& family) { familyPressed(family); };
        cards_.list->onPick([this](const Card& card) { cardPicked(card); });
        cards_.list->onPickNothing([this] { refused(catalogue::unknownCard({books_, range_})); });
        entry_.check = [this](const Line& line) {
            // A rated line joins what the draft holds, so what was already taken from its lot
            // counts too: with 4 in the draft, a line of 3 is checked along with those 4. A
            // rate-free line passes 0. The draft's own check runs only if this one has no
            // objection.
            if (const Verdict verdict =
                    checkQuantity(books_, origin(), line, isRated() ? draft_.takenFromLotOf(line) : 0))
                return verdict;
            return isRated() ? draft_.checkJoin(line) : draft_.checkPut(line, sameLot);
        };
        entry_.add = [this](const Line& line) { addLine(line); };
        if (isRated())
            entry_.offerTransfer();
        lines_->onPick([this](const Line& line) { removeCard(line.nom); });
        payment_->onPaid(books_.journal(range_), validate_);
        search_->opened = [this] { reset(); };
        search_->found = [this](const Document& invoice) { return display(invoice); };
        search_->cancel = [this](const Document& invoice) { cancel(invoice); };

        layOut();
        // `abandon()` works on `new_` and `validate_`, which must exist by now, and it blanks the
        // date, so today's date is set after it.
        abandon();
        rdate_->set(today());
    }

private:
    // The values follow the order of the entries in `rch_`, counted from 1.
    enum Kind { Entitled = 1, Ordinary = 2 };

    bool isRated() const { return range_ == Range::Rated; }
    Origin origin() const { return isRated() ? Origin::Invoice : Origin::RateFree; }

    void layOut()
    {
        QWidget* balance = panel(across({label("Solde"), rmont1_, label("Dhs")}));
        QWidget* invoice = group("Facture", form({{"DATE DU", rdate_}, {"FACTURE N°", rnumf_}}));
        QWidget* client = group(
            "Client",
            down({rch_, form({{"CLIENT.........................................", across({grow(rnom_), grow(rcli_)})},
                              {"N° C.I.N", across({grow(rcin_), balance})}})}));
        balance->setHidden(!isRated());
        setBody(across({grow(down({across({invoice, grow(client)}), cards_.bar,
                                   grow(across({grow(group("Articles", cards_.list)), entry_.lotLists()})),
                                   entry_.fields()})),
                        down({grow(group("ARTICLES DE LA  PRESENTE FACTURE ", lines_)), payment_, search_})}),
                {1260, 680});
    }

    Sale sale() const
    {
        // Reads the fields as they stand, so it must be called before `reset()` blanks them.
        // `rnum_` has no field of its own and dates from the last `dateLeft()`.
        return {origin(),
                rnum_,
                rnumf_->value(),
                rdate_->value(),
                rcli_->value(),
                rcin_->value(),
                rch_->value() == Entitled,
                draft_.lines(),
                payment_->rav->value()};
    }

    /// Forgets the client, and with him the card in hand, which was priced for him.
    void forgetClient()
    {
        client_.reset();
        blank(rnom_, rcli_, rcin_, rmont1_);
        disable(rnom_, rcli_, rcin_);
        // Exactly one of the two name fields shows; a kind not yet chosen counts as ordinary.
        showIf(rch_->value() == Entitled, rnom_);
        showIf(rch_->value() != Entitled, rcli_);
        cards_.close();
        entry_.clear();
    }

    /// Back to the idle window, but for the invoice number.
    void reset()
    {
        // `rch_` is blanked before `forgetClient()` reads it to choose the name field. The rate is
        // blanked here because `LineEntry::clear()` keeps a typed one. `draft_` is left alone:
        // `start()` empties it and `display()` loads it anew.
        blank(rdate_, rch_, entry_.rnom1, entry_.rtaux, lines_, payment_, search_);
        forgetClient();
        disable(rdate_, rch_, validate_);
        startAt(new_);
    }

    void abandon()
    {
        // After a recorded sale only `reset()` runs, so its number stays in view; here the number
        // goes too.
        reset();
        rnumf_->clear();
    }

    void start()
    {
        abandon();
        draft_.clear();
        rdate_->set(today());
        startAt(rdate_);
    }

    void dateLeft()
    {
        // The numbers are taken afresh each time the date is left, and the kind and the client are
        // dropped, so going back to the date restarts the choices after it. A missing or refused
        // date keeps `rch_` closed and the focus on the date.
        const NextDocument next = nextDocument(books_.journal(range_));
        rnum_ = next.num;
        rnumf_->set(next.numf);
        rch_->clear();
        forgetClient();
        enableIf(rdate_->hasDate() && rdate_->takes(next.checkDate(rdate_->value())), rch_);
        focusOn(rch_->isEnabled() ? static_cast<QWidget*>(rch_) : rdate_);
    }

    void kindChosen()
    {
        forgetClient();
        startAt(rch_->value() == Entitled ? static_cast<QWidget*>(rnom_) : rcli_);
    }

    void creditClientLeft()
    {
        // With no credit client to choose from, the user goes back to the kind of client; with
        // names listed but none chosen, he stays on the list.
        if (rnom_->count() == 0) {
            refused(catalogue::noPartyYet(Side::Client));
            return focusOn(rch_);
        }
        if (!rnom_->isChosen())
            return focusOn(rnom_);
        client_ = catalogue::clientNamed(books_, rnom_->value());
        // `rcli_` is hidden for a credit client but still filled, because `sale()` takes the name
        // from it.
        rcli_->set(client_->nom);
        rcin_->set(client_->cin);
        if (isRated())
            rmont1_->set(partyBalance(books_, Side::Client, client_->nom));
        openCards();
    }

    void ordinaryClientLeft()
    {
        enableIf(isRated(), rcin_);
        openCards();
    }

    void openCards()
    {
        disable(rch_);
        entry_.clear();
        cards_.open();
    }

    void familyPressed(const QString& family)
    {
        // Comes first, since `clear()` can wipe the rate set next. A credit client brings his own
        // rate; without one, only the `otherArticles` family presets a rate, that of a default
        // `Client`, and for other families a typed rate stays.
        entry_.clear();
        if (client_ || family == otherArticles)
            entry_.rtaux->set(client_.value_or(Client{}).rateFor(family));
    }

    void cardPicked(const Card& card)
    {
        using enum LineEntry::Pricing;
        const std::optional<Line> listed = isRated() ? std::nullopt : draft_.lineOf(card.nom);
        if (listed)
            tellAlreadyListed();
        // `take()` clears the entry too, but this call must come before the client's rate is set:
        // after a card of typed price, the one in `take()` would wipe that rate.
        entry_.clear();
        if (client_)
            entry_.rtaux->set(client_->rateFor(card.type));
        // Rate-free cards and those of type `otherArticles` have their price typed. For the rest,
        // a credit client's rate serves as it is, and an ordinary client's is typed.
        entry_.take(card, !isRated() || card.type == otherArticles ? TypedPrice : client_ ? GivenRate : TypedRate);
        // Set after `take()`, which blanks the quantity; a card already listed with 5 thus starts
        // from 5.
        if (listed)
            entry_.rqte->set(listed->qte);
    }

    void addLine(const Line& line)
    {
        entry_.warnIfShort();
        if (isRated())
            draft_.join(sale().stamped(line));
        else
            draft_.put(sale().stamped(line), sameLot);
        lines_->fill(draft_.lines());
        // A credit client is shown as owing the whole new total until the payment is left, while
        // an ordinary one is taken to pay it all: a total of 500 shows a rest of 500 for the first
        // and of 0 for the second.
        if (client_)
            payment_->setTotal(draft_.total());
        else
            payment_->set({draft_.total(), draft_.total()});
        entry_.clear();
        disable(rcli_, rdate_, new_);
        // Once a line is added, the name can be changed only for a credit client of the rate-free
        // range, where prices are typed and not taken from his rates.
        enableIf(client_ && !isRated(), rnom_);
        startAt(payment_->rav);
    }

    void removeCard(const QString& card)
    {
        // The lines of an invoice shown for cancellation are not the user's to change.
        if (new_->isEnabled())
            return;
        draft_.remove(card);
        lines_->fill(draft_.lines());
        payment_->set({draft_.total(), payment_->rav->value()});
        entry_.clear();
        entry_.rtaux->clear();
        disable(payment_->rav);
        // Removing the last line leaves nothing to validate, so the button closes with it.
        enableIf(!draft_.isEmpty(), validate_);
        focusOn(cards_.list);
    }

    void validate()
    {
        if (entry_.lineLeftInHand())
            return;
        // Taken before `reset()` blanks the fields, then used for both the recording and the
        // ticket, so the two agree. On a refusal nothing is reset, and the lines entered are kept.
        const Sale recorded = sale();
        payment_->set(recorded.amounts());
        if (refused(recordSale(books_, recorded)))
            return focusOn(payment_->rav);
        // The window is idle before anything is printed, so that a failure there cannot get the sale recorded twice.
        reset();
        printTicket(books_, isRated() ? "tiquet" : "facture10", recorded);
    }

    bool display(const Document& invoice)
    {
        // Also runs with an empty document when the search finds nothing, which replaces the lines
        // and the client shown before.
        draft_.load(invoice);
        lines_->fill(invoice.records());
        rdate_->set(invoice.head().date);
        rcli_->set(invoice.head().cli);
        rcin_->set(invoice.head().cin);
        // What the cancellation will book, so that the refund shown is the one handed back.
        payment_->set(invoice.amountsToReverse());
        return canBeCancelled(invoice);
    }

    void cancel(const Document& invoice)
    {
        // Runs before the question, so it happens even if the user then declines.
        noteCancellation(books_, range_, invoice);
        const bool confirmed =
            ask("ATTENTION", cancellationQuestion(books_, range_, invoice,
                                                  "VOULEZ VOUS VRAIMENT ANNUMER CETE FACTURE, LES INFORMATIONS DE "
                                                  "CETE FACTURE SERONT SUPPRIMEES  ?"));
        // Declining drops the invoice shown together with the draft that `display()` loaded from
        // it.
        if (!confirmed) {
            abandon();
            return draft_.clear();
        }
        // `invoice` refers to the copy made by the search box, so it can still be named in the
        // message after `abandon()` has cleared that box.
        cancelInvoice(books_, range_, invoice);
        // The window is idle first, so that nothing after the commit can get the invoice cancelled twice.
        abandon();
        afterRecording(cancellationName(invoice) + " est enregistrée.",
                       "Ses lignes restent dans la table de travail, que NOUVELLE FACTURE videra.",
                       [this] { draft_.clear(); });
    }

    // Declared first because the initializers of the members below read it.
    const Range range_;
    Draft draft_{books_, range_};
    Whole rnum_ = 0;
    std::optional<Client> client_; ///< set for a client entitled to credit
    const QStringList clients_ = catalogue::partyNames(books_, Side::Client);

    DateField* rdate_ = new DateField("rdate");
    WholeField* rnumf_ = readOnly(new WholeField("rnumf", 9));
    Choice* rch_ = new Choice("rch", {"Client ayant droit au crédit", "Client Normal"});
    Picker* rnom_ = new Picker("rnom", clients_);
    TextField* rcli_ = new TextField("rcli", 80);
    TextField* rcin_ = new TextField("rcin", width::cin);
    MoneyField* rmont1_ = readOnly(new MoneyField("rmont1"));
    catalogue::CardPicker cards_{books_, range_};
    LineEntry entry_{books_, range_, "AJJOUTER>"};
    List<Line>* lines_ = invoiceLines(range_);
    PaymentBox* payment_ = new PaymentBox("TOTAL GENERAL ..................:");
    CancellationSearch* search_ = new CancellationSearch(books_, range_, Side::Client);
    Button* new_;
    Button* validate_;
};

} // namespace

void addInvoiceWindows(Registry& registry)
{
    // One class serves both ranges under two names, so a change to it must hold for `isRated()`
    // true and false.
    registry.add<SalesInvoiceWindow>("facture", Range::Rated);
    registry.add<SalesInvoiceWindow>("facture10", Range::RateFree);
}

} // namespace korvale::sales
