/*
 * Edits the brands, references and depots of the earlier catalogue in one window each. The shared
 * template handles duplicates, saving, questions and removal, while each window supplies its
 * fields, its texts and the search for an existing record. Field handlers open the entry step by
 * step and allow saving once enough is filled in. `save` then checks again, stores the record and
 * returns it with a function that looks it up. A record carried by the stock is changed only after
 * a question.
 */
#include "catalogue/legacy.h"
#include "catalogue/windows/record_window.h"
#include "catalogue/windows/windows.h"

namespace korvale::catalogue {
namespace {

/// A record of the earlier catalogue, which the stock may carry.
template <class R> class LegacyWindow : public RecordWindow<R> {
protected:
    // The sentences that vary with the kind of record: the question before changing one in stock,
    // the refusal to remove one, and the question before a removal.
    struct Texts {
        QString changeInStock;
        QString removalRefused;
        QString removalQuestion;
    };

    LegacyWindow(Books& books, const Table<R>& table, const QString& caption, Columns<R> columns, Texts texts)
        : RecordWindow<R>(books, table, caption, std::move(columns), BaseWindow::Frame::TitleBar),
          texts_(std::move(texts))
    {}

    /// Changes the record in hand, after a question if it is in stock. False when the answer is no.
    bool changeTo(const R& typed)
    {
        // Needs a record in hand, since `held_` is read without a test. `this->` is required
        // because the base class depends on `R`, and its members are not found by their bare
        // names.
        if (isInStock(this->books_, *this->held_) && !ask("AVERTISSEMENT", texts_.changeInStock))
            return false;
        change(this->books_, *this->held_, typed);
        return true;
    }

    using Saved = typename RecordWindow<R>::Saved;

    /// Adds what is typed, or changes the record in hand into it.
    Saved addOrChange(const R& typed, std::optional<R> (*find)(const Books&, const R&), const QString& duplicate)
    {
        // Captures `typed` and `find` by value because the lookup is returned and can run after
        // this call has ended. Each run searches the table afresh.
        const auto stored = [this, typed, find] { return find(this->books_, typed); };
        if (stored()) {
            tell("INFORMATION", duplicate);
            // The empty first part marks that nothing was recorded, while the lookup still leads
            // to the record that already exists.
            return {{}, stored};
        }
        // Without a modification under way the record is added. Otherwise the one in hand is
        // changed, and a no to the question leaves it as it was.
        if (!this->modifying_)
            add(this->books_, typed);
        else if (!changeTo(typed))
            return this->unchanged();
        return {typed, stored};
    }

    QString name(const R& record) const override { return recordName(record); }

    /// Loads the record that a duplicate test found; without one, lets the entry be saved.
    bool isNew(const std::optional<R>& found, const QString& duplicate)
    {
        if (found) {
            tell("INFORMATION", duplicate);
            this->hold(*found);
        }
        return !found;
    }

    bool remove(const R& record) override
    {
        if (!this->mayRemove(isInStock(this->books_, record), {"AVERTISSEMENT", texts_.removalRefused},
                             texts_.removalQuestion))
            return false;
        // Qualified because the plain name would mean this method and hide the free function.
        catalogue::remove(this->books_, record);
        return true;
    }

private:
    Texts texts_;
};

class BrandWindow : public LegacyWindow<Brand> {
public:
    explicit BrandWindow(Books& books)
        : LegacyWindow(books, books.nou, "MARQUES", {{"MARQUES", &Brand::nou, 30}},
                       {"LA MARQUE A MODIFIER EST EN STOCK, LE STOCK SERA ENREGISTRE SELON LES MODIFICATIONS FAITES. "
                        "VOUS VOULEZ CONTINUER  ?",
                        "IMPOSSIBLE DE SUPPRIMER CETTE MARQUE ELLE EST EN STOCK",
                        "VOUS VOULEZ VRAIMENT SUPPRIMER CETTE MARQUE  ?"})
    {
        // A blank or already recorded name does not open saving; a recorded one is loaded instead.
        rnou_->onLeave([this] {
            if (!rnou_->isBlank() && isNew(findBrand(books_, {rnou_->value()}), duplicate))
                enable(save_);
        });
        layOut("Marque", form({{"MARQUE.........................................", rnou_}}), "LISTE DES MARQUES");
    }

private:
    static constexpr auto duplicate = "MARQUE DEJA SAISIE";

    void display(const Brand& brand) override
    {
        rnou_->set(brand.nou);
        disable(rnou_);
    }
    void start() override { startAt(rnou_); }
    void edit() override { startAt(rnou_); }
    std::optional<Saved> save() override
    {
        // No result at all means that there was nothing to save, unlike a duplicate, which returns
        // a `Saved` with an empty record.
        if (rnou_->isBlank())
            return {};
        return addOrChange({rnou_->value()}, findBrand, duplicate);
    }

    TextField* rnou_ = new TextField("rnou", width::brand);
};

// A reference is entered as a category, a brand and its own text, and each field opens the next.
class ReferenceWindow : public LegacyWindow<Reference> {
public:
    explicit ReferenceWindow(Books& books)
        : LegacyWindow(
              books, books.ism, "REFERENCES",
              {{"CATEGORIES", &Reference::cat, 11}, {"MARQUES", &Reference::nou, 16}, {"REFERENCES", &Reference::ism}},
              {"LA REFERENCE A MODIFIER EST EN STOCK, LE STOCK SERA ENREGISTRE SELON LES MODIFICATIONS FAITES. VOUS "
               "VOULEZ CONTINUER  ?",
               "IMPOSSIBLE DE SUPPRIMER CETTE REFERENCE IL EST EN STOCK",
               "VOUS VOULEZ VRAIMENT SUPPRIMER CETTE REFERENCE  ?"})
    {
        rcat_->onChoose([this] { enable(rnou_); });
        rnou_->onChoose([this] { startAt(rism_); });
        rism_->onLeave([this] {
            if (!rism_->isBlank() && isNew(findReference(books_, typed()), duplicate))
                enable(save_);
        });
        layOut("Référence",
               form({{"CATEGORIE.........................................", rcat_},
                     {"MARQUE.........................................", rnou_},
                     {"REFERENCE.........................................", rism_}}),
               "LISTE DES REFERENCES");
    }

private:
    static constexpr auto duplicate = "REFERENCE DEJA SAISIE";

    Reference typed() const
    {
        // While modifying, the category and the brand come from the record in hand, since only the
        // text is open to change. A reference A, B, X can become A, B, Y but cannot move to
        // another brand.
        return modifying_ ? Reference{held_->cat, held_->nou, rism_->value()}
                          : Reference{rcat_->value(), rnou_->value(), rism_->value()};
    }

    void display(const Reference& reference) override
    {
        rcat_->set(reference.cat);
        rnou_->set(reference.nou);
        rism_->set(reference.ism);
        disable(rcat_, rnou_, rism_);
    }
    void start() override { startAt(rcat_); }
    void edit() override { startAt(rism_); }
    std::optional<Saved> save() override
    {
        if (rism_->isBlank())
            return {};
        return addOrChange(typed(), findReference, duplicate);
    }

    // These initialisers run after the base class is built, so `books_` is ready for them. The
    // choices are read once, when the window is made.
    Picker* rcat_ = new Picker("rcat", categories(books_));
    Picker* rnou_ = new Picker("rnou", books_.nou.texts(&Brand::nou));
    TextField* rism_ = new TextField("rism", width::reference);
};

// Number and name are tested for duplicates separately, and both are required. The local may stay
// blank, as leaving the name already allows saving.
class DepotWindow : public LegacyWindow<Depot> {
public:
    explicit DepotWindow(Books& books)
        : LegacyWindow(
              books, books.han, "D E P O T", {{"NUMERO", &Depot::cd}, {"DEPOT", &Depot::han}, {"LOCAL", &Depot::loc}},
              {"LE DEPOT A MODIFIER A DEJA UN STOCK, LE STOCK SERA ENREGISTRE SELON LES MODIFICATIONS FAITES. VOUS "
               "VOULEZ CONTINUER  ?",
               "IMPOSSIBLE DE SUPPRIMER CE DEPAOTS IL EST EN STOCK", "VOUS VOULEZ VRAIMENT SUPPRIMER CE DEPOT  ?"})
    {
        rcd_->onLeave([this] {
            // The number test is skipped while modifying, as the depot's own number would
            // otherwise be reported as a duplicate.
            if (!rcd_->isZero() &&
                (modifying_ || isNew(depotNumbered(books_, rcd_->value()), "NUMERO         DEJA         SAISIE")))
                enable(rhan_);
        });
        rhan_->onLeave([this] {
            if (!rhan_->isBlank() && isNew(depotNamed(books_, rhan_->value()), "DEPOT         DEJA         SAISIE"))
                enable(rloc_, save_);
        });
        rloc_->onLeave([this] {
            if (!rloc_->isBlank())
                enable(save_);
        });
        layOut("Dépôt",
               form({{"NUMERO.........................................", rcd_},
                     {"DEPOT.........................................", rhan_},
                     {"LOCAL.........................................", rloc_}}),
               "LISTE DES DEPOTS", "Dbl click sur le dépôt à consulter");
    }

private:
    void display(const Depot& depot) override
    {
        rcd_->set(depot.cd);
        rhan_->set(depot.han);
        rloc_->set(depot.loc);
        disable(rcd_, rhan_, rloc_);
    }

    void start() override { startAt(rcd_); }

    void edit() override
    {
        // Name and local are opened at once, so either can be changed without going through the
        // number first.
        enable(rhan_, rloc_);
        startAt(rcd_);
    }

    std::optional<Saved> save() override
    {
        const Depot typed{rcd_->value(), rhan_->value(), rloc_->value()};
        if (rcd_->isZero() || rhan_->isBlank())
            return {};
        // Runs before anything is written, so a refused change leaves the depot and its stock as
        // they were.
        if (modifying_ && refused(checkFixedDepot(*held_, typed)))
            return unchanged();
        // The lookup goes by name, so it holds a copy of the typed depot.
        const auto stored = [this, typed] { return depotNamed(books_, typed.han); };
        // A changed number is recorded through `add` even while modifying: with depot 3 in hand,
        // typing 5 adds a depot 5 and does not change depot 3. Only the same number goes on to
        // `changeTo`.
        if (!modifying_ || typed.cd != held_->cd)
            return refused(add(books_, typed)) ? Saved{{}, stored} : Saved{typed, stored};
        if (!changeTo(typed))
            return unchanged();
        return Saved{typed, stored};
    }

    bool remove(const Depot& depot) override
    {
        // A depot in stock goes straight to the base class, which has its own refusal for that
        // case. The check for fixed depots therefore runs only on a depot without stock, and the
        // operator sees one refusal, not two.
        return (isInStock(books_, depot) || !refused(checkFixedDepot(depot, {}))) && LegacyWindow::remove(depot);
    }

    WholeField* rcd_ = new WholeField("rcd", width::depotNumber);
    TextField* rhan_ = new TextField("rhan", width::depot);
    TextField* rloc_ = new TextField("rloc", width::depot);
};

} // namespace

void addLegacyWindows(Registry& registry)
{
    registry.add<BrandWindow>("marque");
    registry.add<ReferenceWindow>("ref");
    registry.add<DepotWindow>("han");
}

} // namespace korvale::catalogue
