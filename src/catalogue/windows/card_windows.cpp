/*
 * Provides the windows of the two card catalogues and a list of the cards below their threshold.
 * The base class runs the cycle: `reset` blanks and closes the entry, `start` opens it, and `save`
 * stores what `typed` returns. A card that is picked in the list or has just been saved is kept in
 * `held_`, on which the threshold change and the removal act. The derived classes supply the entry
 * fields, and their handlers decide when saving becomes possible.
 */
#include "catalogue/cards.h"
#include "catalogue/windows/panels.h"
#include "catalogue/windows/record_window.h"
#include "catalogue/windows/windows.h"
#include "ui/fields.h"

namespace korvale::catalogue {
namespace {

/// What the two catalogues share: the list, the threshold and the removal.
class CatalogueWindow : public Window {
protected:
    CatalogueWindow(Books& books, Range range)
        : Window(books, "LISTE DES CARTES RECHARGE"), range_(range), list_(new List<Card>("cards", cardColumns(range)))
    {
        markRange(range);
        addButton("NOUVEAU", Role::Start, [this] {
            reset();
            start();
        });
        threshold_ = addButton("MODIFIER", Role::Plain, [this] { thresholdPressed(); });
        remove_ = addButton("SUPPRIMER", Role::Plain, [this] { remove(); });
        save_ = addButton("ENREGISTRER", Role::Confirm, [this] { save(); });
        addButton("ANNULER", Role::Cancel, [this] { reset(); });
        // Leaving the threshold leads to the save button while a new card is being entered, and
        // otherwise to the threshold button, whose next press stores the value.
        rse_->onLeave([this] {
            threshold_->setText("VALIDER");
            focusOn(save_->isEnabled() ? save_ : threshold_);
        });
        list_->setAside();
        list_->onPick([this](const Card& card) { hold(card); });
        refill();
    }

    /// Starts the entry of a card.
    virtual void start() = 0;
    // The card as the fields now describe it, whether or not it is stored.
    virtual Card typed() const = 0;
    /// Shows a card, or a blank one, with its entry closed.
    virtual void display(const Card& card) = 0;

    // Must be called from the derived constructor: `reset` ends up in the pure virtual `display`,
    // which the base constructor cannot call and which needs the derived fields.
    void layOut(const Item& entry)
    {
        setBody(across({group("Article", entry),
                        grow(group("LISTE DES ARTICLES",
                                   down({grow(list_), hint("Dbl click sur l'article à consulter")})))}),
                {760, 440});
        reset();
    }

    void reset()
    {
        // `hold` enables removal and the threshold button even for a blank card, so `letGo` has to
        // come after it.
        hold({});
        letGo();
    }

    /// No stored card is in hand any more.
    void letGo() { disable(rse_, remove_, threshold_); }

    WholeField* rse_ = new WholeField("rse");
    Button* save_;

private:
    void refill() { list_->fill(Stock(books_, range_).cards()); }

    // Puts a card in hand and closes the entry. Saving is disabled until the handlers of a new
    // entry allow it again.
    void hold(const Card& card)
    {
        held_ = card;
        display(card);
        rse_->set(card.se);
        disable(rse_, save_);
        enable(remove_, threshold_);
        threshold_->setText("MODIFIER");
    }

    void save()
    {
        const Card card = typed();
        // `addCard` returns the stored card if the article already exists. That card is then shown
        // in place of the typed one, and the list is refilled at once because nothing was
        // recorded.
        const std::optional<Card> existing = addCard(books_, range_, card);
        if (existing)
            tell("INFORMATION", "Article deja saisie");
        hold(existing.value_or(card));
        if (existing)
            refill();
        else
            afterRecording(recorded(recordName(card)), listNotRead, [this] { refill(); });
        // Comes after `hold`, which disables the threshold field.
        startAt(rse_);
    }

    void thresholdPressed()
    {
        // The caption is the state: MODIFIER opens the field, VALIDER stores its value. After a
        // save the field is opened directly, and leaving it sets VALIDER, so the next press
        // stores.
        if (threshold_->text() == "MODIFIER") {
            threshold_->setText("VALIDER");
            return startAt(rse_);
        }
        setThreshold(books_, range_, held_, rse_->value());
        threshold_->setText("MODIFIER");
        disable(rse_);
        afterRecording(recorded(recordName(held_)), listNotRead, [this] { refill(); });
    }

    void remove()
    {
        // The lots are read at the moment of the press, so the answer does not depend on what the
        // list showed.
        if (Stock(books_, range_).holdsAny(held_)) {
            tell("AVERTISSEMENT", range_ == Range::Rated ? "IMPOSSIBLE DE SUPPRIMER CET ARTICLE ELLE EST EN STOCK"
                                                         : "IMPOSSIBLE DE SUPPRIMER CET ARTICLE IL EST EN STOCK");
        } else if (ask("CONFIRMATION", "VOUS VOULEZ VRAIMENT SUPPRIMER CET ARTICLE  ?")) {
            removeCard(books_, range_, held_);
            // Copied before `reset` puts a blank card into `held_`, because the message still
            // needs the name.
            const Card gone = held_;
            reset();
            afterRecording(removed(recordName(gone)), listNotRead, [this] { refill(); });
        }
    }

    const Range range_;
    List<Card>* list_;
    Button* threshold_;
    Button* remove_;
    Card held_;
};

// Entry goes from the family bar to normal or express and then to the face value. For other
// articles it goes to a typed name instead of the choice.
class CardWindow : public CatalogueWindow {
public:
    explicit CardWindow(Books& books) : CatalogueWindow(books, Range::Rated)
    {
        rexpress_->onChoose([this] {
            // Choices count from 1, and 0 means none. Express, which is 2, adds the suffix to the
            // family; normal leaves the family as the type.
            rtype_->set(rtype1_->value() + (rexpress_->value() == 2 ? expressSuffix : ""));
            startAt(rcat_);
        });
        // Other articles have one fixed type, so the typed name is what tells them apart.
        rlib_->onLeave([this] {
            rtype_->set(otherArticles);
            enable(rcat_);
        });
        // A face value that is refused does not lead on to the save button.
        rcat_->onLeave([this] {
            if (!refused(checkFace(books_, rcat_->value())))
                startAt(save_);
        });
        layOut(down({bar_, grow(form({{"NATURE", rtype1_},
                                      {"", rexpress_},
                                      {"TYPE", rtype_},
                                      {"NOM", rlib_},
                                      {"P.VENTE PUBLIC", rcat_, "Dhs"},
                                      {"RESERVE ", rse_}}))}));
    }

private:
    void start() override { startAt(bar_); }

    Card typed() const override { return newCard(rtype_->value(), rcat_->value(), rlib_->value(), rse_->value()); }

    void display(const Card& card) override
    {
        rtype1_->set(card.type1);
        rtype_->set(card.type);
        rlib_->set(card.nom);
        rcat_->set(card.cat);
        // Works the choice back from the type: an empty type gives 0, one that ends in the suffix
        // 2, and the rest 1.
        rexpress_->set(card.type.isEmpty() ? 0 : card.type.endsWith(expressSuffix) ? 2 : 1);
        disable(rexpress_, rlib_, rcat_);
        bar_->clear();
        // Only a blank card closes the family bar; with a card on show its state is left alone.
        if (card.type.isEmpty())
            disable(bar_);
    }

    void familyPressed(const QString& family)
    {
        // The type must be settled again before anything is saved under the new family.
        const bool other = family == otherArticles;
        letGo();
        rtype1_->set(family);
        rexpress_->set(other ? 1 : 0);
        rlib_->clear();
        disable(rexpress_, rlib_, rcat_, save_);
        // The cast gives both branches a common type, as pointers to two different field classes
        // do not convert to each other.
        startAt(other ? static_cast<QWidget*>(rlib_) : rexpress_);
    }

    FamilyBar* bar_ = new FamilyBar([this](const QString& family) { familyPressed(family); });
    TextField* rtype1_ = readOnly(new TextField("rtype1", width::card));
    Choice* rexpress_ = new Choice("rexpress", {"Normal", "Express"});
    TextField* rtype_ = readOnly(new TextField("rtype", width::card));
    TextField* rlib_ = new TextField("rlib", width::card);
    MoneyField* rcat_ = new MoneyField("rcat", 6);
};

// An article here has just a name and a threshold. Leaving the name opens the threshold and saving
// together, and a duplicate is found only on saving.
class RateFreeArticleWindow : public CatalogueWindow {
public:
    explicit RateFreeArticleWindow(Books& books) : CatalogueWindow(books, Range::RateFree)
    {
        rnom_->onLeave([this] { enable(rse_, save_); });
        layOut(form({{"ARTICLE", rnom_}, {"RESERVE EN COMPTE", rse_}}));
    }

private:
    void start() override { startAt(rnom_); }
    Card typed() const override { return {.se = rse_->value(), .nom = rnom_->value()}; }

    void display(const Card& card) override
    {
        rnom_->set(card.nom);
        disable(rnom_);
    }

    TextField* rnom_ = new TextField("rnom", width::card);
};

// The list is filled once, when the window is made, and offers no action on its cards.
class ShortCardsWindow : public Window {
public:
    explicit ShortCardsWindow(Books& books) : Window(books, "LISTE DES CARTES RECHARGE")
    {
        auto* list = new List<ShortCard>(
            "cards", {{"RECHARGE", &ShortCard::nom}, {"SEUIL", &ShortCard::se}, {"STOCK", &ShortCard::qte}});
        list->fill(listShortCards(books));
        setBody(group("Cartes sous leur seuil de réserve", list), {480, 440});
    }
};

} // namespace

void addCardWindows(Registry& registry)
{
    registry.add<CardWindow>("nou");
    registry.add<RateFreeArticleWindow>("nou10");
    registry.add<ShortCardsWindow>("atba");
}

} // namespace korvale::catalogue
