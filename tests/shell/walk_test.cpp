/*
 * Walks through the shell from the main menu, pressing each button named after a registered window
 * and checking that the window of that name opens and closes again. The fixture starts with two
 * copies of the registered names: one recognises such buttons, the other shrinks as windows are
 * entered. The recursion runs inside the handler of each opened window, and the names left in the
 * second list at the end were out of reach.
 */
#include "shell/windows/windows.h"
#include "support/driver.h"

namespace korvale::shell {
namespace {

class Walk : public Shop {
protected:
    Walk()
    {
        Registry registry;
        addWindows(registry);
        unseen = registry.names();
        all = unseen;
    }

    /// Opens every window that this one has a button for, and those beyond them.
    void visit(Responder& responder, Hands& window)
    {
        unseen.removeAll(window.window()->objectName());
        window.snapshot("-opening");
        QList<QAbstractButton*> entries = window.window()->findChildren<QAbstractButton*>();
        entries.removeIf([&](QAbstractButton* button) { return !all.contains(button->objectName()); });
        for (QAbstractButton* entry : entries) {
            // An entry may sit in a menu that is closed, so the top buttons are pressed in turn
            // until it shows.
            for (const char* top : {"M.A.J", "M.V.T", "COMPTA", "CONSULT.", "UTILIT."})
                if (!entry->isVisible())
                    window.press(top);
            responder.inNextWindow([&](Hands& opened) {
                const QString name = opened.window()->objectName();
                EXPECT_EQ(name, entry->objectName());
                // Ends the recursion where windows lead to each other: one reached by a second
                // button is opened and closed again, but not explored twice.
                if (unseen.contains(name))
                    visit(responder, opened);
                opened.press(name == "logo" ? "OK" : name == "sauvquit" ? "ANNULER" : "RETOUR");
                EXPECT_FALSE(opened.isOpen()) << name.toStdString();
            });
            window.press(entry->objectName());
        }
    }

    QStringList all;
    QStringList unseen;
};

TEST_F(Walk, EveryWindowOpensFromTheMainMenuByButtonsAndClosesAgain)
{
    stockUp();
    books.cat.updateFirst(dbf::everyRow, [](Card& card) { card.se = 1000; });
    books.adis.append({.nom = "JAWAL 10", .qte = 1, .dem = 1});
    Driver menu(addWindows, "cool", books);
    visit(menu, menu);

    unseen.removeAll("cool11");
    unseen.removeAll("commande");
    EXPECT_EQ(unseen, Texts()) << "only the first windows of the programs are out of the menu's reach";
    const Texts messages = menu.messages();
    ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
    EXPECT_TRUE(messages[0].contains("produit")) << "the top-up has no accounting files here";
}

} // namespace
} // namespace korvale::shell
