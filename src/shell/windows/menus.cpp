// The utilities menus, the choosers and "AUTRES FONCTIONS": tables of entries over one window.

#include "shell/windows/windows.h"
#include "ui/theme.h"

namespace korvale::shell {
namespace {

using enum Entry::Access;

// One block of buttons under a title, which the utilities menus and the choosers leave empty.
struct Section {
    QString title;
    std::vector<Entry> entries;
};

/// Sections side by side, in columns.
using Menu = std::vector<std::vector<Section>>;

// Turns a Menu into buttons: the outer vector gives the columns from left to right, the next one
// the sections stacked in a column, and each section its entries from top to bottom. Pressing a
// button opens the window its entry names, which may be another MenuWindow, so menus nest without
// code of their own.
class MenuWindow : public Window {
public:
    MenuWindow(Books& books, const QString& caption, const Menu& menu) : Window(books, caption)
    {
        Items columns;
        for (const std::vector<Section>& sections : menu) {
            Items groups;
            for (const Section& section : sections) {
                Items buttons;
                // The entry is captured by value, so the button does not depend on the menu passed
                // to the constructor. A menu of a single column takes the "item" style, which sets
                // the choosers apart from the wider menus.
                for (const Entry& entry : section.entries)
                    buttons.push_back(
                        styled(entryButton(entry, books, [this, entry] { openWindow(entry.window, books_); }),
                               menu.size() == 1 ? "item" : "entry"));
                buttons.push_back(slack);
                QBoxLayout* box = down(buttons);
                box->setSpacing(6);
                groups.push_back(group(section.title, box));
            }
            columns.push_back(grow(down(groups)));
        }
        setBody(across(columns), {380, 0});
    }
};

// Both variants have the same two columns, administration on the left and statements on the right;
// the flag only decides whether statements holds seven entries or six.
Menu utilities(bool withSecretaryReport)
{
    // Not const like the other sections, because the report may still be appended. It goes last,
    // so the other buttons keep their order in both variants.
    Section statements{{},
                       {{"SITUATION FINANCIERE", "ras"},
                        {"OPERATIONS-CAISSE", "totv"},
                        {"ARTICLE A RETOURNER", "retour"},
                        {"VIDAGE BASE DE DONNEES", "init"},
                        {"CHIFFRE D'AFFAIRE CLIENT", "chiffre"},
                        {"CHIFFRE D'AFFAIRE FOURNISSEUR", "chiffre1"}}};
    if (withSecretaryReport)
        statements.entries.push_back({"RAPPORT SECRETAIRE", "secr"});
    // An entry marked Administrator carries that access to entryButton; the unmarked ones keep the
    // default of Entry.
    const Section administration{{},
                                 {{"SAUVEGARDE", "sauv"},
                                  {"CREER UTILISATEUR", "creat", Administrator},
                                  {"CHANGER MOT DE PASSE", "paschange", Administrator},
                                  {"STATISTIQUES", "graph"},
                                  {"CONTROL", "crl", Administrator},
                                  {"BENIFICE", "bb", Administrator}}};
    return {{administration}, {statements}};
}

// Lays out four columns, the first with two sections stacked and the others with one each. The
// entries of twins lead to choosers made in addMenus, for instance "ffff" to VENTE with its three
// choices, while "eee" and "eee11" lead to the two utilities menus.
Menu otherFunctions()
{
    const Section twins{"Avec ou sans taux",
                        {{"Ventes et boutique", "ffff"},
                         {"Achats", "pppppp"},
                         {"Catalogue", "sss"},
                         {"Stock initial", "kkk"},
                         {"Alimenter le petit stock", "lll"},
                         {"Archives des factures", "kkkk"}}};
    const Section settings{"Utilitaires et réglages",
                           {{"Utilitaires", "eee"},
                            {"Utilitaires, sans le rapport", "eee11"},
                            {"En-tête des factures", "logo"},
                            {"Second mot de passe", "passcaisse"},
                            {"Sauvegarder puis quitter", "sauvquit"}}};
    const Section money{"Trésorerie",
                        {{"Caisse", "op"},
                         {"Caisse et banque", "mm"},
                         {"Paiement des crédits", "ddd"},
                         {"Chèques", "ccc"},
                         {"Renouveler un chèque", "ren"},
                         {"Rechercher une banque", "sssss"},
                         {"Report de crédit client", "repportcredit"},
                         {"Report de crédit fournisseur", "repcreditfour"},
                         {"Compte de réserve", "vosk"},
                         {"Compléter la réserve", "bou1"}}};
    const Section statements{"États et graphiques",
                             {{"Stock d'un dépôt", "stockhan"},
                              {"Stock d'une journée passée", "der"},
                              {"Registre des factures et bons", "rjfact"},
                              {"Entrées et sorties par carte", "details"},
                              {"Mouvements d'une journée", "bis"},
                              {"Chiffre d'affaires total", "chiffreaff"},
                              {"Bénéfice sans taux", "ben10"},
                              {"Graphique des ventes hors express", "graph1"},
                              {"Graphique du stock restant", "siki"}}};
    const Section earlier{"Anciennes fenêtres",
                          {{"Marques", "marque"},
                           {"Références", "ref"},
                           {"Dépôts", "han"},
                           {"Boutique en deux pages", "bou11"},
                           {"Annuler une facture", "anfact", Administrator},
                           {"Retour sur un bon d'achat", "anbon", Administrator}}};
    return {{twins, settings}, {money}, {statements}, {earlier}};
}

} // namespace

// Registers three wide menus and ten choosers. Entries find them by name, so renaming one means
// changing each entry that opens it, such as "op" in both otherFunctions and "mm".
void addMenus(Registry& registry)
{
    registry.add<MenuWindow>("autres", "AUTRES FONCTIONS", otherFunctions());
    registry.add<MenuWindow>("eee", "UTILITAIRES", utilities(true));
    registry.add<MenuWindow>("eee11", "UTILITAIRES", utilities(false));

    // Wraps a flat list as one column holding one untitled section, which is what makes MenuWindow
    // see a single column.
    const auto chooser = [&](const QString& name, const QString& caption, const std::vector<Entry>& entries) {
        registry.add<MenuWindow>(name, caption, Menu{{Section{{}, entries}}});
    };
    chooser("ccc", "CHEQUES",
            {{"MES CHEQUES", "sika"},
             {"CHEQUES CLIENTS", "sik"},
             {"ARCHIVES", "arch1"},
             {"MISE A JOUR DES BANQUES", "bank"}});
    chooser("ddd", "CREDITS", {{"CREDITS CLIENTS", "credit"}, {"CREDITS FOURNISSEURS", "creditfour"}});
    chooser("op", "CAISSE", {{"ALIMENTER LA CAISSE", "recette"}, {"SORTIE DE CAISSE", "depenses"}});
    // CAISSE leads to the chooser "op" registered just above, so that way passes through two
    // choosers before a cash window opens.
    chooser("mm", "CAISSE ET BANQUE", {{"CAISSE", "op"}, {"BANQUE", "banq"}});
    // In this chooser and the five below, TAUX opens a window's plain name and SANS TAUX the same
    // name ending in 10, as with "facture" and "facture10".
    chooser("ffff", "VENTE", {{"TAUX", "facture"}, {"SANS TAUX", "facture10"}, {"BOUTIQUE", "bou"}});
    chooser("pppppp", "ACHAT", {{"TAUX", "achat"}, {"SANS TAUX", "achat10"}});
    chooser("lll", "ALIMENTER PETIT STOCK", {{"TAUX", "affect"}, {"SANS TAUX", "affect10"}});
    chooser("sss", "ARTICLES", {{"TAUX", "nou"}, {"SANS TAUX", "nou10"}});
    chooser("kkk", "STOCK INITIAL", {{"TAUX", "stock"}, {"SANS TAUX", "stock10"}});
    chooser("kkkk", "ARCHIVES DES FACTURES", {{"TAUX", "editfact"}, {"SANS TAUX", "editfact10"}});
}

} // namespace korvale::shell
