/*
 * Builds the entry windows for the credits of clients and suppliers: one pays a document that
 * still has a rest, the other records a carried-over credit. Both share a party picker and react
 * to fields being left, so the entry opens step by step. In a payment, leaving the party fills the
 * list of unpaid documents and picking one fixes what is paid. The amount, the box and the note
 * then lead to saving. A side given at construction decides which lists, checks and fields apply.
 */
#include "catalogue/parties.h"
#include "treasury/reports/treasury_reports.h"
#include "treasury/windows/entry_window.h"
#include "treasury/windows/windows.h"

namespace korvale::treasury {
namespace {

/// An entry for one party, chosen from a list.
class PartyEntryWindow : public EntryWindow {
protected:
    /// `listClients` gives the names on the clients' side.
    PartyEntryWindow(Books& books, const QString& caption, Side side, QStringList (*listClients)(Books&))
        : EntryWindow(books, caption), side_(side), party_(new Picker(isClient() ? "rnom" : "rbia")),
          rcin_(isClient() ? readOnly(new TextField("rcin", width::cin)) : nullptr)
    {
        party_->setItems(isClient() ? listClients(books) : catalogue::partyNames(books, side));
        if (isClient())
            forgetClientsOnClose();
    }

    bool isClient() const { return side_ == Side::Client; }
    QString partyTitle() const { return isClient() ? "Client" : "Fournisseur"; }

    // Reached through cancel(). The party is closed as well as emptied, and start() opens it
    // again.
    void clearOwnFields() override
    {
        blank(party_);
        disable(party_);
        if (rcin_)
            blank(rcin_);
    }

    void start() override { startAt(party_); }

    // Must stay declared before party_ and rcin_: members are initialised in declaration order,
    // and both initialisers call isClient(), which reads it.
    const Side side_;
    Picker* const party_;
    TextField* const rcin_; ///< null for a supplier
};

class PaymentWindow : public PartyEntryWindow {
public:
    PaymentWindow(Books& books, Side side)
        : PartyEntryWindow(books, side == Side::Client ? "CREDITS CLIENTS" : "DREDITS FOURNISSEURS", side,
                           listLedgerClients)
    {
        if (!isClient())
            setHeading("CREDITS FOURNISSEURS");
        party_->onLeave([this] { partyLeft(); });
        unpaid_->onPick([this](const Unpaid& document) { select(document); });
        rmont_->onLeave([this] { amountLeft(); });
        rcaisse_->onLeave([this] { boxLeft(); });
        unpaid_->setRowsWanted(8);
        setBody(
            down({group(partyTitle(),
                        across({grow(form({{"NOM", party_}, {"N° CIN", rcin_}})), form({{"RESTE", rmont1_, rdev_}})})),
                  grow(group("FACTURES IMPAYEES ", unpaid_)),
                  group("Paiement", form({{"MONTANT PAYE", rmont_, rdev_}, {"CAISSE", rcaisse_}, {"OBS", robs_}}))}),
            {760, 0});
        // Puts the new window in its closed state. Called from this constructor, the virtual
        // clearOwnFields() reaches this class's override; from a base constructor it would not.
        cancel();
        // clearOwnFields() closes the statement for a client alone, so a supplier's window needs
        // this to start with it closed.
        disable(statement_);
    }

private:
    // Reads the fields afresh at each call, so a check tests what is on the screen at that moment.
    Payment payment() const
    {
        return {side_, party_->value(), selected_.num, rmont_->value(), rcaisse_->value(), robs_->value()};
    }

    void clearOwnFields() override
    {
        PartyEntryWindow::clearOwnFields();
        blank(rcaisse_, rmont1_, unpaid_);
        deselect();
        if (isClient())
            disable(statement_);
    }

    // Closes what depends on a chosen document but leaves the displayed amounts alone. select()
    // opens the amount again.
    void deselect()
    {
        selected_ = {};
        disable(rmont_, rcaisse_, robs_, save_);
    }

    // A change of party invalidates the chosen document, so that is dropped first. The balance
    // must be set before the message is chosen, because the test reads it back from rmont1_.
    void partyLeft()
    {
        deselect();
        blank(unpaid_);
        if (party_->isChosen()) {
            if (rcin_)
                rcin_->set(ledgerCin(books_, party_->value()));
            rmont1_->set(partyBalance(books_, side_, party_->value()));
        }
        // An empty picker is reported in place of the balance message. A balance of exactly zero
        // counts as settled, and so does a negative one.
        if (party_->count() == 0)
            refused(catalogue::noPartyYet(side_));
        else if (rmont1_->value() <= Money())
            tell("INFORMATION",
                 isClient() ? "TOUS LES CREDITS DE CE CLIENT SONT REGLES" : "PAS DE CREDIT POUR CE FOURNISSEUR ");
        unpaid_->fill(listUnpaid(books_, side_, party_->value()));
        enable(statement_);
    }

    // Proposes the whole rest as the payment: a document of 1000 with a rest of 300 puts 300 in
    // both rmont_ and rmont1_. amountLeft() later tests what the user made of it against
    // selected_.reste.
    void select(const Unpaid& document)
    {
        selected_ = document;
        rmont_->set(document.reste);
        rmont1_->set(document.reste);
        robs_->set(paymentNote(side_, document.num));
        startAt(rmont_);
    }

    void amountLeft()
    {
        // Zero is tested first, so an empty amount closes the later fields without running the
        // check. An accepted amount opens the box alone; the note waits for boxLeft().
        if (rmont_->isZero() || refused(checkWithinRest(books_, payment(), selected_.reste)))
            disable(rcaisse_, robs_, save_);
        else
            enable(rcaisse_);
    }

    void boxLeft()
    {
        if (rcaisse_->isChosen())
            openNoteUnless(checkPaymentFunds(books_, payment()));
    }

    void record() override
    {
        // The payment and the rest are copied now because deselect() clears selected_, and the
        // receipt still needs both.
        const Payment paid = payment();
        const Money restBefore = selected_.reste;
        // A refusal leaves the selection and the fields as they are, so the user can correct the
        // entry and save again.
        if (refused(recordPayment(books_, paid)))
            return;
        deselect();
        if (isClient())
            disable(party_);
        // The callback captures the locals by reference, so it has to run before record() returns.
        afterRecording("le paiement est enregistré.", "Son reçu n'a pas pu être imprimé.", [&] {
            // One new list serves both the window and the receipt, so the two agree.
            const std::vector<Unpaid> documents = relistUnpaid(books_, paid);
            unpaid_->fill(documents);
            previewAndPrint(receiptReport(books_, paid, restBefore, documents));
        });
        focusOn(unpaid_);
    }

    // Default-constructed while no document is chosen.
    Unpaid selected_;
    MoneyField* rmont1_ = prominent(new MoneyField("rmont1", 10)); ///< the party's balance, then the document's rest
    List<Unpaid>* unpaid_ =
        new List<Unpaid>("imp", {{"Num", &Unpaid::num}, {"Tot", &Unpaid::tot}, {"Reste", &Unpaid::reste}});
    Picker* rcaisse_ = boxPicker();
    Button* statement_ = addButton("ETAT DETAILLEE", Role::Plain,
                                   [this] { previewAndPrint(accountReport(books_, side_, party_->value())); });
};

class CarryOverWindow : public PartyEntryWindow {
public:
    CarryOverWindow(Books& books, Side side)
        : PartyEntryWindow(books, side == Side::Client ? "Report Crédits clients" : "Report Crédits fournisseurs", side,
                           listCreditClients)
    {
        party_->onLeave([this] {
            if (!party_->isChosen())
                return;
            if (rcin_)
                rcin_->set(registeredCin(books_, party_->value()));
            enable(rmont_);
        });
        // A client's non-zero amount opens the note and saving together, so the note can be
        // skipped. For a supplier the note opens whatever the amount, and saving follows when the
        // note is left, by the rule set in EntryWindow.
        rmont_->onLeave([this] {
            if (!isClient())
                enable(robs_);
            else if (!rmont_->isZero())
                enable(robs_, save_);
        });
        setBody(
            group(partyTitle(), form({{"NOM", party_}, {"N° CIN", rcin_}, {"CREDIT", rmont_, rdev_}, {"OBS", robs_}})),
            {620, 0});
        cancel();
    }

private:
    void record() override
    {
        recordCarryOver(books_, {side_, party_->value(), rmont_->value(), robs_->value()});
        cancel();
    }
};

} // namespace

// Each class serves two keys; the side passed here reaches its constructor and makes the
// difference.
void addCreditWindows(Registry& registry)
{
    registry.add<PaymentWindow>("credit", Side::Client);
    registry.add<PaymentWindow>("creditfour", Side::Supplier);
    registry.add<CarryOverWindow>("repportcredit", Side::Client);
    registry.add<CarryOverWindow>("repcreditfour", Side::Supplier);
}

} // namespace korvale::treasury
