/*
 * Drives the login, user, password, menu, letterhead and initialisation windows by keys and
 * buttons, then checks the messages, the controls and the tables. The windows and the test share
 * the same books, so a test can change a table behind an open window and see how the window
 * reacts. Reading messages() also empties it, so each check covers what was said since the last
 * one. Whatever is to happen inside a window that a press opens is registered with inNextWindow,
 * and answers with answer, before that press.
 */
#include "data/password.h"
#include "sales/reports/document_reports.h"
#include "shell/start.h"
#include "shell/users.h"
#include "shell/windows/windows.h"
#include "support/driver.h"
#include "support/screen.h"
#include "ui/program.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <sys/stat.h>

namespace korvale::shell {
namespace {

using Shell = Shop;
// The one message expected when a user other than the administrator presses a reserved item.
const QString gate = "Attention: Disponible pour l'ADMINISTRATEUR";

TEST_F(Shell, ANameHeldTwiceIsOneUserWithTheLastPassword)
{
    // As a table made before a name could be created only once holds it: the second record is the later creation.
    books.dz.replace({{"ALI", hashPassword("UN")}, {"ALI", hashPassword("DEUX")}});
    {
        Driver w(addWindows, "cool11", books);
        w.select("rnom", "ALI");
        w.type("\ntrois");
        w.snapshot();
        // The refusal has to be ready before X raises its question; it keeps the window open for
        // the tries that follow.
        w.answer(false);
        w.press("X");
        w.enter("rmot", "trois");
        // This is the password of the first ALI record. It is refused like the wrong one before
        // it, since the later record decides.
        w.enter("rmot", "un");
        EXPECT_EQ(w.messages(),
                  Texts({"Fermeture: VOULEZ VOUS VRAIMENT QUITTER L'APPLICATION  ?",
                         "AVERTISSEMENT: MOT DE PASSE INCORRECT ", "AVERTISSEMENT: MOT DE PASSE INCORRECT "}));
        EXPECT_EQ(dump(books.uti, &CurrentUser::nom), Texts({administrator}));
        // Matches the hash of DEUX: neither the blanks around a login password nor its case count.
        w.enter("rmot", " deux ");
        EXPECT_EQ(dump(books.uti, &CurrentUser::nom), Texts({"ALI"}));
        w.snapshot("-welcome");
        w.press("welcome");
        // The user is already in uti before the welcome is pressed; the dialog's result is read
        // only after it.
        EXPECT_EQ(static_cast<QDialog*>(w.window())->result(), loggedIn);
    }
    {
        Driver w(addWindows, "paschange", books);
        w.select("rnom", "ALI");
        // "un" is refused and the old password is asked again, "deux" passes, "trois" is given
        // twice, and the last Enter confirms.
        w.type("un\ndeux\ntrois\ntrois\n\n");
        EXPECT_EQ(w.messages(), Texts({"AVERTISSEMENT: MOT DE PASSE NON VALID::::::::",
                                       "FELECITATIONS: VOTRE MOT DE PASSE EST CHANGE AVEC SUCCES"}));
    }
    // Neither record keeps a password of before.
    for (const User& user : books.dz.all())
        EXPECT_TRUE(passwordMatches("TROIS", user.mot, books.dz));
}

TEST_F(Shell, TheLoginTakesANameTypedWithShiftAndNeverAnEmptyPassword)
{
    // ALI is also the start of ALI BABA, so a choice that settled on the shorter name would try
    // "deux" against the wrong user. VIDE has no stored password at all, which must not make an
    // empty entry match.
    books.dz.replace({{"ALI", hashPassword("UN")}, {"ALI BABA", hashPassword("DEUX")}, {"VIDE", ""}});
    {
        Driver w(addWindows, "cool11", books);
        w.setPace(40);
        w.type("Ali Baba\ndeux\n");
        EXPECT_EQ(dump(books.uti, &CurrentUser::nom), Texts({"ALI BABA"}));
    }
    // ALI BABA is still logged in from the block above; without this the empty list expected below
    // could not show that no login took place.
    books.uti.clear();
    // Blanks are a wrong password like any other; only a field left empty is no try.
    const std::pair<QString, Texts> tries[] = {
        {"", {}},
        {QString(QChar(0xa0)), {"AVERTISSEMENT: MOT DE PASSE INCORRECT "}},
        {"   ", {"AVERTISSEMENT: MOT DE PASSE INCORRECT "}},
        {QString(" ") + QChar(0xa0) + " ", {"AVERTISSEMENT: MOT DE PASSE INCORRECT "}}};
    // Each try gets a window of its own. The messages count the blanks because they would be
    // invisible in the output.
    for (const auto& [typed, told] : tries) {
        Driver w(addWindows, "cool11", books);
        w.type("VIDE\n" + typed + "\n");
        EXPECT_EQ(w.messages(), told) << typed.size() << " blanks";
        EXPECT_EQ(dump(books.uti, &CurrentUser::nom), Texts()) << "no login with " << typed.size() << " blanks";
        EXPECT_EQ(w.focus(), "rmot");
    }
}

TEST_F(Shell, AUserIsCreatedOnceAndNeverWithoutAName)
{
    {
        Driver w(addWindows, "creat", books);
        w.type("vendeur\nsesame\nsesame\n\n");
        // A new password for him goes through the password change.
        w.type(" Vendeur \n");
        // In this window rmot takes the name, not the password as in the login. The existing name
        // is refused there, and renc stays disabled until a name is accepted.
        EXPECT_EQ(w.focus(), "rmot");
        EXPECT_FALSE(w.isEnabled("renc"));
        w.snapshot();
        w.enter("rmot", "   ");
        EXPECT_FALSE(w.isEnabled("renc"));
        // A name that another creation takes while the passwords are typed is refused at the button.
        w.enter("rmot", "said");
        w.type("palmier\npalmier\n");
        books.dz.append({"SAID", hashPassword("FIGUIER")});
        w.press("CREER UTILISATEUR");
        const QString twice = "AVERTISSEMENT: CET UTILISATEUR EXISTE DEJA::::::::\n"
                              "POUR LUI DONNER UN NOUVEAU MOT DE PASSE : CHANGE. MOT PASSE";
        // In order: VENDEUR created, " Vendeur " refused as the same name, the blank name refused,
        // and SAID refused at the button.
        EXPECT_EQ(w.messages(), Texts({"FELECITATIONS: UTILISATEUR CRE AVEC SUCCES", twice,
                                       "AVERTISSEMENT: NOM UTILISATEUR VIDE::::::::", twice}));
    }
    // SAID is there once, from the append above. The refused creation added neither a record nor a
    // line to the audit log.
    EXPECT_EQ(dump(books.dz, &User::nom), Texts({administrator, "VENDEUR", "SAID"}));
    EXPECT_EQ(auditLog(), Texts({"Création nouveau utilisateur : vendeur"}));
    // The wrong password comes first, while uti still holds the administrator. That "sesame" then
    // works shows that the second attempt to create VENDEUR left his password alone.
    for (const auto& [typed, user] : {std::pair{"autre", administrator}, std::pair{"sesame", QString("VENDEUR")}}) {
        Driver w(addWindows, "cool11", books);
        w.select("rnom", "VENDEUR");
        w.enter("rmot", typed);
        EXPECT_EQ(w.messages(), user == administrator ? Texts({"AVERTISSEMENT: MOT DE PASSE INCORRECT "}) : Texts());
        EXPECT_EQ(currentUser(books), user);
    }
}

TEST_F(Shell, AStoredHashAskingMoreThanOursIsRefusedAtOnceWhereverAPasswordIsChecked)
{
    const QString ours = hashPassword("SESAME");
    // Memory is given in KiB: 65536 is 64 Mio and 1048576 is 1024 Mio, the figures of the message
    // below. If hashPassword wrote other parameters, the replacement would find nothing and costly
    // would be an ordinary hash.
    const QString costly = QString(ours).replace("m=65536,t=2,p=1", "m=1048576,t=16,p=1");
    const QString refused = " : un mot de passe y est enregistré dont la vérification demanderait 1024 Mio de "
                            "mémoire, 16 passes et 1 voie(s), au-delà de ce que Korvale écrit (64 Mio, 2 passes, 1 "
                            "voie) ; il est refusé sans être vérifié.";
    const QString in = QString::fromStdString(" du dossier " + folder.path().string());
    // A window that checks a password, the user it finds, the keys typed, and the table that the
    // refusal must name.
    struct Gate {
        QString window;
        User user;
        QString typed;
        QString table;
    };
    // For passcaisse the costly hash is the user's second password and the first one is ordinary.
    // For init the user is ordinary too, and the costly hash goes into reglage in the loop.
    const Gate gates[] = {{"cool11", {"NADIA", costly}, "NADIA\nsesame\n", "dz"},
                          {"paschange", {"NADIA", costly}, "sesame\n", "dz"},
                          {"passcaisse", {"NADIA", ours, costly}, "sesame\n", "dz"},
                          {"init", {"NADIA", ours}, "SESAME\n", "reglage"}};
    // Inside this loop gate is the row and hides the message text of the same name.
    for (const Gate& gate : gates) {
        books.dz.replace({gate.user});
        books.reglage.replace({{gate.table == "reglage" ? costly : ours}});
        Driver w(addWindows, gate.window, books);
        // The name is chosen from the list here, so the row's keys hold only the password.
        if (gate.window == "paschange")
            w.select("rnom", "NADIA");
        QElapsedTimer clock;
        clock.start();
        w.type(gate.typed);
        // The typing is included in the time. The bound is there to catch a refusal that comes
        // only after the costly computation.
        EXPECT_LT(clock.elapsed(), 5000) << gate.window.toStdString();
        EXPECT_EQ(w.messages(), Texts({"Erreur: L'opération n'a pas abouti.\n\nLa table " + gate.table + in + refused}))
            << gate.window.toStdString();
    }
}

TEST_F(Shell, UsersAreCreatedAndPasswordsChangedWithoutEverBeingStored)
{
    {
        Driver w(addWindows, "creat", books);
        w.type(" nadia\nolivier\namandier\n");
        EXPECT_FALSE(w.isEnabled("CREER UTILISATEUR"));
        w.snapshot();
        // Only the confirmation is typed again after the mismatch; capitals and a trailing blank
        // still match "olivier". The second Enter presses the button.
        w.type("OLIVIER \n\n");
        EXPECT_EQ(w.messages(), Texts({"AVERTISSEMENT: CONFFIRMATION NON VALIDE::::::::",
                                       "FELECITATIONS: UTILISATEUR CRE AVEC SUCCES"}));
    }
    {
        Driver w(addWindows, "paschange", books);
        w.select("rnom", "NADIA");
        w.type("faux\nolivier\nfiguier\nfiguier\n");
        w.snapshot();
        // The old password of one user opens nothing for another.
        w.select("rnom", administrator);
        EXPECT_FALSE(w.isEnabled("CHANGER LE MOT DE PASSE"));
        w.select("rnom", "NADIA");
        // Changing the user has discarded the entries made before, so coming back to NADIA means
        // starting again from the old password.
        w.type("olivier\nfiguier\nfiguier\n\n");
        EXPECT_EQ(w.messages(), Texts({"AVERTISSEMENT: MOT DE PASSE NON VALID::::::::",
                                       "FELECITATIONS: VOTRE MOT DE PASSE EST CHANGE AVEC SUCCES"}));
    }
    {
        Driver w(addWindows, "passcaisse", books);
        // The first Enter passes a field left empty. The password goes to the current user, whom
        // the check below finds to be the administrator.
        w.type("\npalmier\npalmier\n");
        w.snapshot();
        w.type("\n");
        EXPECT_EQ(w.messages().size(), 1);
    }
    EXPECT_TRUE(isPasswordOf(books, "NADIA", "figuier"));
    EXPECT_EQ(ownerOfSecondPassword(books, "palmier")->nom, administrator);
    // The second password set through passcaisse leaves no line in the log.
    EXPECT_EQ(auditLog(), Texts({"Création nouveau utilisateur : nadia", "Modification mot de passe pour : NADIA"}));
    // Contents are compared in lower case, since a password may be folded to capitals before it is
    // used and a search for "figuier" would miss FIGUIER. The iterator does not enter subfolders.
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        for (const char* password : {"olivier", "figuier", "palmier"})
            EXPECT_EQ(dbf::lowerCase(contentOf(file)).find(password), std::string::npos) << file;
}

TEST_F(Shell, TheGateHoldsOnEveryWayToAReservedWindow)
{
    logIn("NADIA");
    // Counts the items really pressed. Items absent from a menu are skipped, so without the count
    // the loop could pass with nothing tested.
    int ways = 0;
    for (const char* menu : {"cool", "autres", "eee", "eee11"}) {
        Driver w(addWindows, menu, books);
        // Opens the group first, since this menu hides the items of its closed groups.
        if (menu == QString("cool"))
            w.press("UTILIT.");
        for (const QString reserved : {"creat", "paschange", "crl", "bb", "anfact", "anbon"}) {
            if (!w.window()->findChild<QWidget*>(reserved) || (menu == QString("cool") && reserved == "paschange"))
                continue;
            w.press(reserved);
            EXPECT_EQ(w.messages(), Texts({gate})) << menu;
            ++ways;
        }
    }
    EXPECT_EQ(ways, 11);
}

TEST_F(Shell, TheMenuShowsOneGroupAndOpensItsItems)
{
    books.logo.append({.sos = "RECHARGES DE L'ATLAS"});
    Driver w(addWindows, "cool", books);
    // Sends the enter event straight to the control, so the result does not depend on where the
    // real pointer is.
    const auto hover = [&](const QString& control) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w.find(control), &enter);
    };
    EXPECT_FALSE(w.isShown("nou"));
    hover("M.V.T");
    EXPECT_TRUE(w.isShown("facture"));
    w.snapshot();
    hover("QUITTER");
    EXPECT_FALSE(w.isShown("facture"));

    w.inNextWindow([](Hands& child) { EXPECT_EQ(child.window()->objectName(), "nou"); });
    w.type("\n\n");
    EXPECT_TRUE(w.isShown("nou"));
    // Reads the title of the menu, not of the new window, while that window is open.
    w.inNextWindow([&](Hands&) { EXPECT_EQ(w.text("rtitre"), "STOCK_INITIAL"); });
    w.press("STOCK INITIAL");
    EXPECT_FALSE(w.isShown("nou"));
    EXPECT_EQ(w.focus(), "M.A.J");
}

TEST_F(Shell, TheAlertShowsOnlyBelowAThreshold)
{
    stockUp();
    const auto setThreshold = [&](Whole se) {
        books.cat.updateFirst(where(&Card::nom, "JAWAL 10"), [&](Card& card) { card.se = se; });
    };
    // The stock holds 170 cards. A threshold of 170 is not yet undercut, while 171 is, so the
    // comparison is strict.
    setThreshold(170);
    // The menu is closed again at the end of this statement. Without an alert the button does not
    // exist at all, so it is looked up rather than asked whether it is shown.
    EXPECT_FALSE(Driver(addWindows, "cool", books).window()->findChild<QWidget*>("atba"));
    setThreshold(171);
    Driver w(addWindows, "cool", books);
    w.inNextWindow([](Hands& list) {
        EXPECT_EQ(list.rows("cards"), Texts({"JAWAL 10|171|170"}));
        list.snapshot();
    });
    w.press("atba");
    w.snapshot("-alert");
}

TEST_F(Shell, TheOrderButtonShowsWhileAnOrderIsPending)
{
    books.adis.append({.nom = "INWI 50"});
    Driver w(addWindows, "cool", books);
    EXPECT_FALSE(w.isShown("adis"));
    // Written behind the open menu, which finds it on its next look; hence the wait.
    books.adis.replace({{.nom = "INWI 50", .dem = 1}});
    waitUntil([&] { return w.isShown("adis"); }, "the button");
    w.snapshot("-order");
    // The order is settled while the window it opens is up. The check after the press does not
    // wait, so the menu has to look again as soon as that window closes.
    w.inNextWindow([&](Hands&) { books.adis.replace({{.nom = "INWI 50", .dem = 1, .supp = 1}}); });
    w.press("IL YA UNE COMMANDE");
    EXPECT_FALSE(w.isShown("adis"));
}

TEST_F(Shell, TheOrderWatchGoesOnAfterAFailedLook)
{
    Driver w(addWindows, "cool", books);
    const dbf::Path orders = books.adis.path();
    const dbf::Path away = folder.path() / "adis.ailleurs";
    std::filesystem::rename(orders, away);
    // Has to span several looks, or a single message would not prove that a lasting failure is
    // told once. qWait keeps the event loop running, which the watch needs.
    QTest::qWait(3500);
    // Said as what the menu was doing on its own, naming the table and its folder.
    EXPECT_EQ(w.messages(),
              Texts({"Erreur: La recherche des commandes en attente n'a pas abouti.\n\nLa table adis du "
                     "dossier " +
                     QString::fromStdString(folder.path().string()) + " : ouverture impossible (introuvable)."}))
        << "a failure that lasts is told once";
    // The table goes back before the append, which needs it in its place.
    std::filesystem::rename(away, orders);
    books.adis.append({.nom = "INWI 50", .dem = 1});
    waitUntil([&] { return w.isShown("adis"); }, "the button");
}

TEST_F(Shell, ACommitOfAnotherProgramIsAwaitedWithAWordAndAWayOut)
{
    books.adis.append({.nom = "INWI 50", .dem = 1});
    LockHolder other(folder.path() / "commit.lock", 20);
    {
        // The menu's watch never waits for the lock: the menu answers, and looks again at each turn.
        QElapsedTimer clock;
        // Started before the menu is built, so a wait for the lock while opening would count too.
        // The pause below takes 2500 ms of the 4000.
        clock.start();
        Driver menu(addWindows, "cool", books);
        menu.press("M.V.T");
        EXPECT_TRUE(menu.isShown("VENTE"));
        QTest::qWait(2500);
        EXPECT_LT(clock.elapsed(), 4000);
        // The order is pending already, but it cannot be seen while the lock is held.
        EXPECT_FALSE(menu.isShown("adis"));
    }

    Driver w(addWindows, "logo", books);
    w.enter("rpied", "Merci de votre visite");
    // Presses OK while the lock is held and acts in the waiting window: it either gives up or
    // releases the lock and expects that window to close by itself. After the release there is
    // nothing left to wait for, so that variant comes last.
    const auto pressOk = [&](bool giveUp) {
        QElapsedTimer clock;
        clock.start();
        w.inNextWindow([&, giveUp](Hands& waiting) {
            EXPECT_LT(clock.elapsed(), 2000);
            EXPECT_EQ(waiting.window()->findChild<QLabel*>()->text(),
                      "Un autre programme Korvale enregistre dans ce dossier de données.\nL'opération reprendra dès "
                      "qu'il aura terminé.");
            waiting.snapshot();
            if (giveUp) {
                waiting.press("Abandonner");
                return;
            }
            other.release();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !waiting.isOpen(); }, 5000));
        });
        w.press("OK");
    };
    // The second round shows that giving up leaves the window fit for another try.
    for (int time = 0; time < 2; ++time) {
        // Answers the question about closing without saving, which follows the error; no keeps the
        // window and its entries.
        w.answer(false);
        pressOk(true);
        const Texts told = w.messages();
        // ASSERT, because the two messages are read by index next.
        ASSERT_EQ(told.size(), 2);
        EXPECT_EQ(told[1], "Attention: Fermer sans enregistrer  ?");
        EXPECT_THAT(told[0].toStdString(), testing::HasSubstr("Le verrou du dossier " + folder.path().string() +
                                                              " : vous avez abandonné l'enregistrement"));
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(books.logo.first().pied, "");
    }
    pressOk(false);
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(books.logo.first().pied, "Merci de votre visite");
}

TEST_F(Shell, AWaitGivenUpNamesWhatItGaveUp)
{
    LockHolder other(folder.path() / "commit.lock", 20);
    Driver w(addWindows, "creat", books);
    w.type("nadia\nolivier\nolivier\n");
    w.inNextWindow([](Hands& waiting) { waiting.press("Abandonner"); });
    w.press("CREER UTILISATEUR");
    EXPECT_EQ(w.messages(),
              Texts({"Erreur: L'opération n'a pas abouti.\n\nLe verrou du dossier " +
                     QString::fromStdString(folder.path().string()) +
                     " : vous avez abandonné l'enregistrement de l'utilisateur NADIA pendant qu'un autre programme "
                     "Korvale le tenait."}));
    EXPECT_EQ(dump(books.dz, &User::nom), Texts({administrator}));
}

TEST_F(Shell, AJournalThatCannotBeOpenedIsToldBeforeTheLogin)
{
    const dbf::Path journal = folder.path() / "commit.journal";
    std::filesystem::remove(journal);
    // The folder ailleurs does not exist, so the link leads nowhere and opening it can neither
    // find nor create the file. The real journal is removed first because a link cannot replace an
    // existing file.
    std::filesystem::create_symlink(folder.path() / "ailleurs" / "commit.journal", journal);
    Books other(folder.path());
    // Collects the messages without a Driver, as no window is opened here; it has to exist before
    // the start runs.
    Responder told;
    EXPECT_EQ(runOn(other, runShop), 1);
    const QString in = QString::fromStdString(folder.path().string());
    EXPECT_EQ(told.messages(), Texts({"Erreur: Le démarrage de Korvale dans le dossier " + in +
                                      " n'a pas abouti.\n\nLe journal des enregistrements du dossier " + in +
                                      " : ouverture impossible (introuvable)."}));
}

TEST_F(Shell, ALogoIsReplacedOnlyByAReadablePicture)
{
    const dbf::Path logos = folder.path() / "logo";
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // PNG data under a JPG name in capitals: the picture must be accepted by its content.
    image.save((logos / "new.JPG").c_str(), "PNG");
    // Read now, because choosing the file removes it under this name; the same bytes must turn up
    // in logo.jpg.
    const std::string picture = contentOf(logos / "new.JPG");
    setContent(logos / "logo.jpg", "old");
    setContent(folder.path() / "bad.png", "not a picture");

    Driver w(addWindows, "logo", books);
    const auto choose = [&](const dbf::Path& file) {
        w.inNextWindow([&](Hands& dialog) {
            // Fills in the name field inside Qt's own file dialog. The cast to QDialog gives
            // access to accept(), which QFileDialog makes protected.
            dialog.window()->findChild<QLineEdit*>("fileNameEdit")->setText(file.c_str());
            static_cast<QDialog*>(dialog.window())->accept();
        });
        w.press("Cliquer ici pour inserer l'entête de votre facture");
    };
    choose(folder.path() / "bad.png");
    EXPECT_THAT(w.messages().join("").toStdString(), testing::HasSubstr("bad.png"));
    // A named pipe would hold the window, and later every ticket's preview.
    ASSERT_EQ(mkfifo((folder.path() / "pipe.jpg").c_str(), 0666), 0);
    choose(folder.path() / "pipe.jpg");
    EXPECT_THAT(w.messages().join("").toStdString(),
                testing::HasSubstr("pipe.jpg : ouverture impossible (ce n'est pas un fichier ordinaire)"));
    // Neither refused choice has touched the logo in place.
    EXPECT_EQ(contentOf(logos / "logo.jpg"), "old");
    choose(logos / "new.JPG");
    EXPECT_EQ(dbf::disk().list(logos), std::vector{logos / "logo.jpg"});
    EXPECT_EQ(contentOf(logos / "logo.jpg"), picture);

    w.enter("rpied", "Merci de votre visite");
    w.type("Chez Ali\nFès\n");
    w.snapshot();
    w.press("OK");
    EXPECT_FALSE(w.isOpen());
    // The footer keeps its case, while name and town are stored in capitals, accents included.
    EXPECT_EQ(dump(books.logo, &Letterhead::pied, &Letterhead::sos, &Letterhead::ville),
              Texts({"Merci de votre visite|CHEZ ALI|FÈS"}));

    std::filesystem::remove(logos / "logo.jpg");
    // This time the pipe stands where the logo itself is read, so reading it must fail at once
    // instead of waiting for a writer.
    ASSERT_EQ(mkfifo((logos / "logo.jpg").c_str(), 0666), 0);
    EXPECT_THAT([&] { sales::logoOf(books); },
                testing::ThrowsMessage<dbf::Error>(testing::HasSubstr("logo.jpg : ouverture impossible")));
}

TEST_F(Shell, TheInitialisationNeedsItsPasswordAndEmptiesTheJournalAlone)
{
    stockUp();
    const Texts before = lots();
    books.reglage.replace({{hashPassword("Vide")}});
    books.atf.append({.num = 1});
    Driver w(addWindows, "init", books);
    // Two tries, two warnings: unlike the login, this window counts an empty field as a try and
    // tells VIDE from Vide. The trailing blank typed further down is still ignored.
    w.type("\nVIDE\n");
    EXPECT_EQ(w.messages(), Texts(2, "AVERTISSEMENT: MOT DE PASSE INCORRECT "));
    w.snapshot();
    w.type("Vide \n");
    w.press("INITIALISER");
    // The record appended above is gone while the lots are unchanged, and the button needs the
    // password again.
    EXPECT_TRUE(books.atf.isEmpty());
    EXPECT_EQ(lots(), before);
    EXPECT_FALSE(w.isEnabled("INITIALISER"));
}

} // namespace
} // namespace korvale::shell
