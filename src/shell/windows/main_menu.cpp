/*
 * Shows the shop's main menu: a row of top buttons, the items of the chosen group, a welcome panel
 * and, when stock is short, a blinking alert. The groups table feeds navigation(), which builds
 * one page and one top button per group, and a group's rank in that table ties the two together in
 * showGroup. Pressing an item goes through itemPressed to open, which runs the window and, once it
 * closes, starts the watch for pending orders again. eventFilter shows and hides groups as the
 * pointer moves.
 */
#include "catalogue/cards.h"
#include "counter/orders.h"
#include "shell/windows/windows.h"
#include "ui/fields.h"
#include "ui/theme.h"

#include <QMouseEvent>
#include <QStackedWidget>
#include <QTimer>

namespace korvale::shell {
namespace {

/// When an item hides its group.
enum class Hides { Never, Before, After };

// Before closes the group ahead of the item's window, After once that window has closed, and Never
// leaves it open; items that say nothing get After.
struct MenuItem {
    Entry entry;
    QString title;
    Hides hides = Hides::After;
};

struct MenuGroup {
    QString caption;
    QString meaning;
    std::vector<MenuItem> items;
};

// Order matters here: a group's position is its rank, and eventFilter treats the first two groups
// differently from the later ones.
const MenuGroup groups[] = {
    {"M.A.J",
     "Articles, clients et fournisseurs",
     {{{"ARTICLES", "nou"}, "ARTICLES", Hides::Never},
      {{"CLIENTS", "client"}, "CLIENTS", Hides::Before},
      {{"FOURNISSEURS", "four"}, "FOURNISSEURS", Hides::Before},
      {{"STOCK INITIAL", "stock"}, "STOCK_INITIAL", Hides::Before}}},
    {"M.V.T",
     "Achats, ventes et retours",
     {{{"ACHAT", "achat"}, "ACHAT"},
      {{"VENTE", "facture"}, "VENTE"},
      {{"ALIMENTER P.STOCK", "affect"}, "ALIMENTER PETIT STOCK"},
      {{"RETOUR ARTICLE", "retour"}, "RETOUR ARTICLES"},
      {{"BON DE COMMANDE", "bcomm"}, "BON DE COMMANE"}}},
    {"COMPTA",
     "Caisse et crédits",
     {{{"ENTREE_CAISSE", "recette"}, "ENTREE A LA CAISSE"},
      {{"FRAIS", "depenses"}, "FRAIS"},
      {{"F.IMP. FOURNISSEURS", "creditfour"}, "FACTURES IMPAYEES FOURNISSEURS"},
      {{"F.IMP. CLIENTS", "credit"}, "FACTURES IMPAYEES CLIENTS"},
      {{"REGISTRE JOURNAL", "rj1"}, "JOURNAL"},
      {{"INVENTAIRE", "ras"}, "INVENTAIRE"},
      {{"OPERATION_CAISSE", "intercaisse"}, "OPERATION_CAISSE"}}},
    {"CONSULT.",
     "États et archives",
     {{{"STOCK", "stockg"}, "STOCK GENERAL"},
      {{"RECAP", "recap"}, "VENTILATION DE STOCK"},
      {{"ARCHIVE FACTURES", "editfact"}, "ARCHIVES DES FACTURES"},
      {{"BENIFICE", "ben"}, "BENIFICE"},
      {{"STATISTIQUES", "sta"}, "STATISTIQUES"},
      {{"REGISTRE FRAIS", "charges"}, "REGISTRE DES CHARGES"}}},
    {"UTILIT.",
     "Sauvegarde et utilisateurs",
     {{{"SAUVEGARDE", "sauv"}, "SAUVEGARDE_RECUPERATION"},
      {{"CHANGE. MOT PASSE", "paschange"}, "CHANGEMENT MOT DE PASSE"},
      {{"CREER UTILISATEUR", "creat", Entry::Administrator}, "CREATION UTILISATEUR"},
      {{"DETAILS_CAISSE", "rj"}, "DETAILS DES CAISSES"}}},
};
// Ranks start at 0 and page 0 holds the invitation, so this value plus one selects the invitation.
constexpr int noGroup = -1;
// The seven items of COMPTA fill a row of four and a row of three; the item at place 5 lands in
// row 1, column 1.
constexpr int itemsPerRow = 4;

class MainMenu : public Window {
public:
    explicit MainMenu(Books& books) : Window(books, "KORVALE", Frame::TitleBar)
    {
        // Without tracking, Qt sends move events only while a mouse button is held, and
        // eventFilter would miss the pointer crossing the background.
        setMouseTracking(true);
        backButton()->hide();
        addToFooter(entryButton({"AUTRES FONCTIONS", "autres"}, books, [this] { openWindow("autres", books_); }));
        order_ =
            styled(entryButton({"IL YA UNE COMMANDE", "adis"}, books, [this] { open("adis", "COMMANDE"); }), "call");
        addToFooter(order_);
        order_->setShortcut(Qt::ALT | Qt::Key_C);
        order_->setToolTip("Alt+C");
        quit_ = addButton("QUITTER", Role::Back, [] {
            if (confirmQuit())
                quitProgram();
        });
        quit_->setIcon(drawing("quit", {16, 16}));

        setBody(down({navigation(), grow(welcome_ = welcome()), alert()}), {1120, 640});
        hideAll();
        watchOrders();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Entering counts only while this window is the top one. A button's position in tops_ is
        // its rank, so the third button shows group 2. Over the welcome panel, groups 0 and 1
        // close, while later groups stay open and only the title goes.
        if (event->type() == QEvent::Enter && top() == this) {
            if (const auto over = std::ranges::find(tops_, object); over != tops_.end())
                showGroup(int(over - tops_.begin()));
            else if (object == quit_ || object == order_)
                hideAll();
            else if (object == welcome_ && shownGroup() < 2)
                hideAll();
            else if (object == welcome_)
                rtitre_->hide();
        } else if (event->type() == QEvent::MouseMove && object == this &&
                   !childAt(static_cast<QMouseEvent*>(event)->pos())) {
            hideAll();
        }
        return Window::eventFilter(object, event);
    }

private:
    /// The top buttons and their items lie in one widget, so the pointer meets no background between them.
    QWidget* navigation()
    {
        QLabel* invitation = hint("Choisissez un menu ci-dessus.");
        invitation->setAlignment(Qt::AlignCenter);
        pages_->addWidget(invitation);
        Items buttons;
        for (const MenuGroup& menu : groups) {
            // Taken before the push below, so it equals the index this group's button will get.
            const int rank = int(tops_.size());
            auto* grid = new QGridLayout;
            for (const MenuItem& item : menu.items) {
                const int place = grid->count();
                // The capture copies the item and the rank, so the button does not depend on the
                // loop's variables.
                grid->addWidget(styled(entryButton(item.entry, books_, [=, this] { itemPressed(item, rank); }), "item"),
                                place / itemsPerRow, place % itemsPerRow);
                grid->setColumnStretch(place % itemsPerRow, 1);
            }
            pages_->addWidget(panel(down({styled(label(menu.meaning), "title"), grid, slack})));
            tops_.push_back(styled(new Button(menu.caption,
                                              [=, this] {
                                                  showGroup(rank);
                                                  // Moves the focus to the group's first item, so the
                                                  // keyboard can go on from there.
                                                  focusOn(grid->itemAt(0)->widget());
                                              }),
                                   "top"));
            tops_.back()->setCheckable(true);
            buttons.push_back(grow(tops_.back()));
        }
        return panel(down({across(buttons), group({}, pages_)}));
    }

    QWidget* welcome()
    {
        const QString shop = books_.logo.first().sos;
        QLabel* name = styled(label(shop.isEmpty() ? "Cartes de recharge" : shop), "display");
        name->setWordWrap(true);
        rtitre_->setAlignment(Qt::AlignCenter);
        hiddenInPlace(rtitre_);
        return group(
            {}, across({slack, picture("cards", {315, 240}),
                        grow(down({slack, name, label("Utilisateur : " + currentUser(books_)), rtitre_, slack}), 3),
                        slack}));
    }

    /// Whether a card is short is decided once, when the menu opens.
    Item alert()
    {
        if (catalogue::shortCards(books_).empty())
            return nothing;
        Button* button =
            entryButton({"ATTENTION VOUS AVEZ UN DEPASSEMENT DE SEUIL DE STOCK CLIQUER ICI POUR CONSULTATION", "atba"},
                        books_, [this] { open("atba", "RESERVE TOUCHE"); });
        button->setIconSize({28, 28});
        const auto blink = [this, button] {
            button->setIcon(drawing((alertOn_ = !alertOn_) ? "alert-on" : "alert-off", {28, 28}));
        };
        // Called once by hand, since the timer's first tick comes a second later. alertOn_ flips
        // before it is read, so the first icon is alert-on.
        blink();
        timer(1000, blink)->start();
        return styled(button, "alert");
    }

    int shownGroup() const { return pages_->currentIndex() - 1; }

    void showGroup(int rank)
    {
        // A hidden item hands the focus back to its top button.
        if (shownGroup() != rank && shownGroup() != noGroup && pages_->isAncestorOf(focusWidget()))
            tops_[std::size_t(shownGroup())]->setFocus();
        pages_->setCurrentIndex(rank + 1);
        // Ranks run from 0, so noGroup matches no button and unchecks them all.
        for (int i = 0; Button * top : tops_)
            top->setChecked(i++ == rank);
    }

    void hideAll()
    {
        showGroup(noGroup);
        rtitre_->hide();
    }

    // Except with Never, which leaves the group up for another choice, the focus ends on the
    // group's top button, since the item that was pressed is hidden by then.
    void itemPressed(const MenuItem& item, int rank)
    {
        if (item.hides == Hides::Before)
            showGroup(noGroup);
        open(item.entry.window, item.title);
        if (item.hides == Hides::Never)
            return;
        showGroup(noGroup);
        focusOn(tops_[std::size_t(rank)]);
    }

    // openWindow returns once the window is closed, so the order button is brought up to date on
    // the way back to the menu.
    void open(const QString& window, const QString& title)
    {
        rtitre_->set(title);
        rtitre_->show();
        openWindow(window, books_);
        watchOrders();
    }

    /// Looks now, then every second. A look that fails is told by the watch's next turn, if it fails again.
    void watchOrders()
    {
        // Hidden first, so a look that fails or is skipped does not leave an outdated button
        // showing.
        order_->hide();
        dbf::attempt([this] { lookForOrder(); });
        orderWatch_->start();
    }

    /// Never waits for another program's commit: the next turn looks again.
    void lookForOrder()
    {
        // While another program is committing, the button keeps the state it had.
        books_.ifFree([this] { order_->setVisible(counter::isOrderPending(books_)); });
    }

    std::vector<Button*> tops_;
    QStackedWidget* pages_ = new QStackedWidget;
    TextField* rtitre_ = prominent(new TextField("rtitre", 40));
    QWidget* welcome_;
    Button* order_;
    QTimer* orderWatch_ =
        timer(1000, [this] { during("la recherche des commandes en attente", [this] { lookForOrder(); }); });
    Button* quit_;
    bool alertOn_ = false;
};

} // namespace

// The name is the one runShop opens after a login.
void addMainMenu(Registry& registry)
{
    registry.add<MainMenu>("cool");
}

} // namespace korvale::shell
