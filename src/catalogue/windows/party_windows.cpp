/*
 * Adds, changes and removes suppliers and clients, each kind in a window built on RecordWindow,
 * which supplies the buttons, the list and the record in hand. Leaving a field opens the next
 * step, or stops at a party already on file. save() writes the entry and hands back a lookup;
 * after a write, the base class empties the entry and only then runs that lookup to show the
 * stored record. Both windows use the same grid of rates, whose fields match the rates by position
 * alone.
 */
#include "catalogue/parties.h"
#include "catalogue/windows/record_window.h"
#include "catalogue/windows/windows.h"

namespace korvale::catalogue {
namespace {

/// The six rates of a party, each beside its operator's badge.
class RateFields : public QWidget {
public:
    explicit RateFields(const Action& anyLeft)
    {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins({});
        grid->setVerticalSpacing(6);
        for (const char* name : {"rtauxj", "rtauxm", "rtauxi", "rtauxb", "rtauxma", "rtauxt"}) {
            // Taken before the push, so the first field has rank 0. The rank picks the badge and
            // the cell: rank 3 goes to row 1, column 1. The names must therefore keep the order of
            // operators, and that of Rates::each, which value() and set() walk with the same
            // index.
            const int rank = int(fields_.size());
            fields_.push_back(new RateField(name));
            fields_.back()->onLeave(anyLeft);
            grid->addLayout(across({badge(operators[rank]), fields_.back(), label("%"), slack}), rank / 2, rank % 2);
        }
    }

    Rates value() const
    {
        Rates rates;
        for (std::size_t i = 0; i < fields_.size(); ++i)
            rates.*Rates::each[i] = fields_[i]->value();
        return rates;
    }

    void set(const Rates& rates)
    {
        for (std::size_t i = 0; i < fields_.size(); ++i)
            fields_[i]->set(rates.*Rates::each[i]);
    }

private:
    std::vector<RateField*> fields_;
};

class SupplierWindow : public RecordWindow<Supplier> {
public:
    explicit SupplierWindow(Books& books)
        : RecordWindow(books, books.bia, "F O U R N I S S E U R",
                       {{"NUMERO", &Supplier::cd}, {"FOURNISSEUR", &Supplier::bia, 34}}, Frame::Border)
    {
        rcd_->onLeave([this] { numberLeft(); });
        rbia_->onLeave([this] { nameLeft(); });
        // Comes last because layOut() ends with a reset, which calls display(). The base
        // constructor could not do this, as the fields declared below do not exist while it runs.
        layOut("Fournisseur", form({{"NUMERO", rcd_}, {"FOURNISSEUR", rbia_}, {"TAUX", rates_}}),
               "LISTE DES FOURNISSEURS", "Dbl click sur le fournisseur à consulter");
    }

private:
    void display(const Supplier& supplier) override
    {
        rcd_->set(supplier.cd);
        rbia_->set(supplier.bia);
        rates_->set(supplier);
        disable(rcd_, rbia_, rates_);
    }

    void start() override { startAt(rcd_); }

    void edit() override
    {
        enable(rbia_, rates_);
        startAt(rcd_);
    }

    void numberLeft()
    {
        if (rcd_->isZero())
            return;
        const bool nameUnchanged = upper(rbia_->value()) == (modifying_ ? held_->bia : QString());
        const auto found = books_.bia.find(where(&Supplier::cd, rcd_->value()));
        if (nameUnchanged || !found)
            return enable(rbia_);
        alreadyOnFile(*found, "NUMERO         DEJA         SAISIE");
    }

    void nameLeft()
    {
        if (rbia_->isBlank())
            return;
        if (const auto found = supplierNamed(books_, rbia_->value()))
            return alreadyOnFile(*found, "FOURNISSEUR         DEJA         SAISIE");
        enable(save_);
    }

    // In a modification the supplier found may be the one in hand, as when its name is left
    // unchanged. The entry then goes on with number and name closed, and the rates stay as edit()
    // opened them. Otherwise hold() drops what was typed and shows the supplier found.
    void alreadyOnFile(const Supplier& found, const QString& message)
    {
        tell("INFORMATION", message);
        if (modifying_ && found.bia == held_->bia)
            disable(rcd_, rbia_);
        else
            hold(found);
    }

    std::optional<Saved> save() override
    {
        if (rcd_->isZero() || rbia_->isBlank()) {
            startAt(rcd_->isZero() ? static_cast<QWidget*>(rcd_) : rbia_);
            return {};
        }
        // No field shows `col`, so a modification carries it over from the held supplier, and a
        // new supplier starts with it empty.
        const Supplier typed{rates_->value(), rcd_->value(), rbia_->value(), modifying_ ? held_->col : QString()};
        // Keeps its own copy of the entry, because it runs after save() has returned and the
        // fields may have been emptied.
        const auto stored = [this, typed] { return supplierNamed(books_, typed.bia); };
        // A refused addition records nothing but still hands over the lookup: a supplier stored
        // under this name is then shown, and if there is none the entry stays as typed.
        if (!modifying_)
            return refused(addSupplier(books_, typed)) ? Saved{{}, stored} : Saved{typed, stored};
        // The question comes up only for a supplier with a credit. Declining writes nothing, and
        // unchanged() puts the held supplier back into the fields, so the typed changes are lost.
        if (hasCredit(books_, *held_) &&
            !ask("AVERTISSEMENT", "LE FOURNISSEUR A MODIFIER A DEJA UN CREDIT, LE CREDIT SERA ENREGISTRE SELON LES "
                                  "MODIFICATIONS FAITES. VOUS VOULEZ CONTINUER  ?"))
            return unchanged();
        changeSupplier(books_, *held_, typed);
        return Saved{typed, stored};
    }

    QString name(const Supplier& supplier) const override { return recordName(supplier); }

    bool remove(const Supplier& supplier) override
    {
        if (refused(checkRemoval(books_, supplier)) ||
            !ask("CONFIRMATION", "VOUS VOULEZ VRAIMENT SUPPRIMER CE FOURNISSEUR  ?"))
            return false;
        removeSupplier(books_, supplier);
        return true;
    }

    WholeField* rcd_ = new WholeField("rcd");
    TextField* rbia_ = new TextField("rbia", width::party);
    RateFields* rates_ = new RateFields([this] { enable(save_); });
};

class ClientWindow : public RecordWindow<Client> {
public:
    explicit ClientWindow(Books& books)
        : RecordWindow(books, books.cre, "CLIENTS AYANT DROIT AUX CREDITS",
                       {{"NOM", &Client::nom, 16},
                        {"PRENOM", &Client::prenom, 12},
                        {"CIN", &Client::cin, 10},
                        {"ADRESSE", &Client::adr, 24}},
                       Frame::Border)
    {
        rcin_->onLeave([this] { cinLeft(); });
        rnom_->onLeave([this] { enable(rprenom_); });
        rprenom_->onLeave([this] { enable(rates_); });
        // In a modification the button relabelled VALIDER does the saving, so the path through the
        // fields ends there instead of at ENREGISTRER.
        radr_->onLeave([this] { startAt(modifying_ ? modify_ : save_); });
        layOut("Client",
               form({{"N° CIN", rcin_}, {"NOM", rnom_}, {"PRENOM", rprenom_}, {"TAUX", rates_}, {"ADRESSE", radr_}}),
               "LISTE DES CLIENTS AYANT DROIT AU CREDIT", "Dbl click sur le client  à consulter");
    }

private:
    void display(const Client& client) override
    {
        rcin_->set(client.cin);
        rnom_->set(client.nom);
        rprenom_->set(client.prenom);
        rates_->set(client);
        radr_->set(client.adr);
        disable(rcin_, rnom_, rprenom_, rates_, radr_);
    }

    void start() override { startAt(rcin_); }

    void edit() override
    {
        enable(rcin_, rnom_, rprenom_, rates_, radr_);
        modify_->setText("VALIDER");
    }

    // The same button starts the modification and, once modifying_ is set, saves it. hold() gives
    // it back its first label.
    void modifyPressed() override { modifying_ ? savePressed() : RecordWindow::modifyPressed(); }

    void cinLeft()
    {
        if (rcin_->isBlank())
            return;
        const std::optional<Client> found = clientWithCin(books_, rcin_->value());
        if (!found)
            return enable(rnom_);
        tell("INFORMATION", "C L I E N T    D E J A    E N R E G I S T R E");
        const bool goesOn = modifying_ && found->cin == held_->cin;
        // goesOn is worked out beforehand because hold() ends the modification. The held client is
        // passed as a copy, since hold() assigns its argument to held_.
        hold(goesOn ? Client(*held_) : *found);
        enable(rcin_);
        // hold() has cleared modifying_, so this call reopens the fields; with the flag still set
        // it would save instead.
        if (goesOn)
            modifyPressed();
        else
            focusOn(modify_);
    }

    std::optional<Saved> save() override
    {
        if (rcin_->isBlank()) {
            focusOn(rcin_);
            return {};
        }
        const Client typed{rates_->value(), rnom_->value(), rprenom_->value(), rcin_->value(), radr_->value()};
        const auto stored = [this, typed] { return clientWithCin(books_, typed.cin); };
        if (!modifying_ && refused(addClient(books_, typed)))
            return Saved{{}, stored};
        if (modifying_)
            changeClient(books_, *held_, typed);
        return Saved{typed, stored};
    }

    QString name(const Client& client) const override { return recordName(client); }

    bool remove(const Client& client) override
    {
        const bool goes = mayRemove(hasCredit(books_, client),
                                    {"AVERTISSEMENT", "IMPOSSIBLE DE SUPPRIMER CE CLIENT IL A DEJA UN CREDIT"},
                                    "VOUS VOULEZ VRAIMENT SUPPRIMER CE CLIENT  ?");
        if (goes)
            removeClient(books_, client);
        // Closed whatever the answer: after a refusal or a no, a client must be shown again before
        // SUPPRIMER can be pressed.
        disable(remove_);
        return goes;
    }

    TextField* rcin_ = new TextField("rcin", width::cin);
    TextField* rnom_ = new TextField("rnom", 40);
    TextField* rprenom_ = new TextField("rprenom", 40);
    RateFields* rates_ = new RateFields([this] { enable(radr_); });
    TextField* radr_ = new TextField("radr", 60);
};

} // namespace

void addPartyWindows(Registry& registry)
{
    registry.add<SupplierWindow>("four");
    registry.add<ClientWindow>("client");
}

} // namespace korvale::catalogue
