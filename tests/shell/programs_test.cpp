// The real programs on a real display.

#include "counter/orders.h"
#include "data/password.h"
#include "shell/start.h"
#include "support/driver.h"
#include "support/screen.h"
#include "ui/program.h"

#include <sys/stat.h>

namespace korvale {
namespace {

// The programs run as separate processes on the test's folder, so `books` reads the tables they
// write. Keys go to the display rather than to a chosen program, so each step waits for a window
// or a table before the next keys are sent.
class Programs : public Shop {
protected:
    Screen screen;
};

TEST_F(Programs, TheShopLogsInShowsItsMenuAndQuits)
{
    // The stored password is in capitals while the test types it in lower case, so the login must
    // accept it either way.
    books.dz.replace({{"NADIA", hashPassword("SESAME")}});
    QProcess& shop = screen.start("prog1", folder.path());
    screen.waitFor("KORVALE");
    screen.keys({"Down", "Return"});
    screen.type("faux\n");
    screen.waitFor("AVERTISSEMENT");
    screen.snapshot("login");
    screen.keys({"Return"});
    // The user is checked once the warning has closed: a wrong password must leave the
    // administrator as current user.
    screen.waitUntilGone("AVERTISSEMENT");
    EXPECT_EQ(currentUser(books), administrator);

    screen.waitFor("KORVALE");
    // The login and the menu share a title, so waiting for the title alone would be met by the old
    // window. The change in the list of windows marks the hand-over.
    const QStringList login = screen.windowsTitled("KORVALE");
    screen.type("sesame\n");
    waitUntil([&] { return screen.windowsTitled("KORVALE") != login; }, "the hand-over");
    EXPECT_EQ(currentUser(books), "NADIA");

    screen.waitFor("KORVALE");
    screen.snapshot("menu");
    screen.keys({"shift+Tab", "Return"}); // back from the first button to "QUITTER"
    screen.waitFor("Fermeture");
    screen.keys({"alt+o"});
    EXPECT_EQ(statusOf(shop), 0);
}

TEST_F(Programs, AnOrderTravelsFromOneProgramToTheOther)
{
    const QString terminal = "V O S K_R E C H A R G E ";
    const QString invoice = "F A C T U R E     D E    V E N T E";
    const auto dismiss = [&](const QString& title, const QString& key) {
        screen.waitFor(title);
        screen.keys({key});
        // Waiting for the window to go keeps the next key from falling into one that is still
        // closing.
        screen.waitUntilGone(title);
    };
    stockUp();
    books.dz.replace({{"NADIA", hashPassword("SESAME")}});
    QProcess& shop = screen.start("prog1", folder.path());
    screen.waitFor("KORVALE");
    const QStringList login = screen.windowsTitled("KORVALE");
    screen.keys({"Down", "Return"});
    screen.type("sesame\n");
    waitUntil([&] { return screen.windowsTitled("KORVALE") != login; }, "the hand-over");
    screen.waitFor("KORVALE");

    QProcess& orders = screen.start("prog3", folder.path());
    screen.waitFor(terminal);
    screen.type("Kiosque\n\n\n4\n5\n\t\t\n");
    // Waits on the table rather than on the display, because the order must be recorded before the
    // shop is expected to see it.
    waitUntil([&] { return counter::isOrderPending(books); }, "the order");
    screen.keys({"F3", "Return"});
    // A program takes the keyboard when its dialog closes, so each is left in a dialog while the other is worked.
    screen.waitFor("Attention");

    // The key does nothing as long as the button is hidden.
    screen.waitFor("KORVALE");
    waitUntil(
        [&] {
            // The pause gives the invoice time to open before it is looked for, so that the key is
            // not sent again into the new window.
            screen.keys({"alt+c", "sleep", "0.3"});
            return !screen.windowsTitled(invoice).isEmpty();
        },
        "the button of the order");
    screen.waitFor(invoice);
    screen.type("\n\n\n\n\n\n\n");
    dismiss("APERCU – FACTURE N° 1", "Return");
    dismiss("Imprimer", "Escape");
    screen.waitUntilGone(invoice);
    // Five cards of 10 at the typed rate of 4 percent: 50 less 2 makes 48.00.
    EXPECT_EQ(dump(books.atf, &Line::cli, &Line::nom, &Line::qte, &Line::av), Texts({"Kiosque|JAWAL 10|5|48.00"}));
    screen.waitFor("KORVALE");
    screen.keys({"shift+Tab", "Return"});
    screen.waitFor("Fermeture");

    dismiss("Attention", "Return");
    screen.waitFor(terminal);
    screen.type("\n5\n2\n\t\t\n");
    // The second order is sent while the shop is still asking whether to quit, so it stays pending
    // when the shop ends.
    waitUntil([&] { return counter::isOrderPending(books); }, "the next order");
    screen.waitFor("Fermeture");
    screen.keys({"alt+o"});
    EXPECT_EQ(statusOf(shop), 0);
    screen.waitUntilGone("Fermeture");
    screen.waitFor(terminal);
    screen.keys({"shift+Tab", "shift+Tab", "Return"}); // back past the client to "QUITTER"
    screen.waitFor("Fermeture");
    screen.keys({"alt+o"});
    EXPECT_EQ(statusOf(orders), 0);
    // The invoiced line is marked supplied and no longer asked for; the line sent afterwards is
    // still asked for, and closing both programs changes neither.
    EXPECT_EQ(dump(books.adis, &OrderLine::nom, &OrderLine::dem, &OrderLine::supp),
              Texts({"JAWAL 10|0|1", "INWI 10|1|0"}));
}

TEST_F(Programs, TheOrderTakingProgramNeedsItsTwoTablesAlone)
{
    // The cash table is unreadable, yet the order-taking program must open, since it does not need
    // that table.
    setContent(books.san.path(), "rubbish");
    QProcess& first = screen.start("prog3", folder.path());
    screen.waitFor("V O S K_R E C H A R G E ");
    // The first program has to end before the second starts, or the second would be refused for
    // the seat instead of for the missing table.
    first.kill();
    first.waitForFinished();

    std::filesystem::remove(books.cat11.path());
    QProcess& second = screen.start("prog3", folder.path());
    screen.waitFor("Erreur");
    screen.keys({"Return"});
    EXPECT_EQ(statusOf(second), 1);
}

TEST_F(Programs, OneOrderTakingSeatServesAFolder)
{
    const QString terminal = "V O S K_R E C H A R G E ";
    // Reads the table afresh at each call, so it can be polled while the program writes.
    const auto flags = [&] {
        return dump(books.adis, &OrderLine::nom, &OrderLine::qte, &OrderLine::dem, &OrderLine::supp);
    };
    QProcess& first = screen.start("prog3", folder.path());
    screen.waitFor(terminal);
    screen.type("Kiosque\n\n\n4\n5\n");
    // The line must be in the table before the second seat starts, otherwise its survival would
    // prove nothing.
    waitUntil([&] { return flags() == Texts({"JAWAL 10|5|0|0"}); }, "the first line");

    // The second seat would have thrown that line away as it opened.
    QProcess& second = screen.start("prog3", folder.path());
    screen.waitFor("KORVALE");
    screen.snapshot("second-seat");
    screen.keys({"Return"});
    EXPECT_EQ(statusOf(second), 1);
    EXPECT_EQ(flags(), Texts({"JAWAL 10|5|0|0"}));

    screen.waitFor(terminal);
    screen.type("\n5\n2\n\t\t\n");
    waitUntil([&] { return counter::isOrderPending(books); }, "the order");
    // Sending marks both lines as asked for, including the one entered before the second seat
    // tried to open.
    EXPECT_EQ(flags(), Texts({"JAWAL 10|5|1|0", "JAWAL 10|2|1|0"}));
    screen.keys({"shift+Tab", "shift+Tab", "Return"});
    screen.waitFor("Fermeture");
    screen.keys({"alt+o"});
    EXPECT_EQ(statusOf(first), 0);
}

TEST_F(Programs, AFolderInUseOrDamagedIsRefused)
{
    {
        // The block ends the hold on the folder before prog1 starts, so that the error further
        // down comes from the damaged table and not from a folder in use.
        Books other(folder.path());
        ASSERT_TRUE(other.hold());
        QProcess& second = screen.start("prog2", folder.path());
        screen.waitFor("KORVALE");
        screen.keys({"Return"});
        EXPECT_EQ(statusOf(second), 1);
    }
    setContent(books.san.path(), "rubbish");
    QProcess& shop = screen.start("prog1", folder.path());
    screen.waitFor("Erreur");
    screen.snapshot("damaged");
    screen.keys({"Return"});
    EXPECT_EQ(statusOf(shop), 1);
    // The refusal must leave the damaged file as it was found, neither emptied nor rebuilt.
    EXPECT_EQ(contentOf(books.san.path()), "rubbish");
}

TEST_F(Programs, AHostileFileEndsNoProgramWithoutAWord)
{
    // 40 GiB by length only: where the file system supports sparse files, the extension takes
    // almost no disk space, but reading it whole would be ruinous.
    constexpr std::uintmax_t huge = 40ull << 30;
    // A chart file swollen far past its one object is read only where its record points.
    std::filesystem::resize_file(dbf::objectFileOf(books.chartobj.path()), huge);
    QProcess& shop = screen.start("prog1", folder.path());
    screen.waitFor("KORVALE");
    shop.kill();
    shop.waitForFinished();

    // No commit could write a journal as large: each program names it and ends.
    const dbf::Path journal = folder.path() / "commit.journal";
    std::filesystem::resize_file(journal, huge);
    for (const char* program : {"prog1", "prog2", "prog3"}) {
        QProcess& started = screen.start(program, folder.path());
        screen.waitFor("Erreur");
        screen.keys({"Return"});
        EXPECT_EQ(statusOf(started), 1) << program;
    }
    // Run inside the test as well, because here the full text can be compared, where the display
    // was only watched for a title.
    Books other(folder.path());
    Responder told;
    EXPECT_EQ(runOn(other, shell::runShop), 1);
    const QString in = QString::fromStdString(folder.path().string());
    EXPECT_EQ(told.messages(), Texts({"Erreur: Le démarrage de Korvale dans le dossier " + in +
                                      " n'a pas abouti.\n\nLe journal des enregistrements du dossier " + in +
                                      " : endommagé, plus grand que tout ce qu'un enregistrement peut y écrire ; il "
                                      "n'est pas appliqué."}));
    // The oversized journal is neither applied nor cut short.
    EXPECT_EQ(file_size(journal), huge);
}

TEST_F(Programs, ANamedPipeOrALockHeldElsewhereIsToldAtOnce)
{
    // A table, the journal and an object file are each replaced by a pipe. A plain open for
    // reading would block until some writer came, and the program would hang without a word.
    for (const dbf::Path& file :
         {books.cat.path(), folder.path() / "commit.journal", dbf::objectFileOf(books.chartobj.path())}) {
        // The journal may not exist yet; it is then put back as an empty file.
        const std::string kept = exists(file) ? contentOf(file) : "";
        std::filesystem::remove(file);
        ASSERT_EQ(mkfifo(file.c_str(), 0666), 0);
        QProcess& shop = screen.start("prog1", folder.path());
        screen.waitFor("Erreur");
        screen.keys({"Return"});
        EXPECT_EQ(statusOf(shop), 1) << file;
        // The pipe must be removed first, as writing the kept content into it would wait for a
        // reader.
        std::filesystem::remove(file);
        setContent(file, kept);
    }

    LockHolder other(folder.path() / "commit.lock", 20);
    screen.start("prog1", folder.path());
    screen.waitFor("Attente");
    screen.snapshot("waiting");
    // A held lock only delays the program: once released, it goes on to the login without being
    // started again.
    other.release();
    screen.waitFor("KORVALE");
}

TEST_F(Programs, TheCompactionKeepsEveryQuantityAndEnds)
{
    // The first and last rows agree in name, cd and rate and differ in supplier; the other JAWAL
    // rows differ from them in cd or in rate alone.
    books.frrk.replace({{.nom = "JAWAL 10", .cd = 2, .taux = 6_pc, .qte = 5, .bia = "ATLAS", .id = 1},
                        {.nom = "INWI 20", .cd = 2, .taux = 6_pc, .qte = 0},
                        {.nom = "JAWAL 10", .cd = 1, .taux = 6_pc, .qte = 9},
                        {.nom = "JAWAL 10", .cd = 2, .taux = 7_pc, .qte = 1},
                        {.nom = "JAWAL 10", .cd = 2, .taux = 6_pc, .qte = 7, .bia = "RIF"}});
    QProcess& tool = screen.start("prog2", folder.path());
    screen.waitFor("REGULARISATION CHEQUES CLIENTS");
    screen.keys({"Return"});
    EXPECT_EQ(statusOf(tool), 0);
    // Only the rows alike in all three merge: 5 and 7 make 12, under the supplier of the first row
    // and with the id cleared. The empty INWI row is kept, and the total stays 22.
    EXPECT_EQ(
        dump(books.frrk, &Lot::nom, &Lot::cd, &Lot::taux, &Lot::qte, &Lot::bia, &Lot::id),
        Texts({"INWI 20|2|6.00|0||0", "JAWAL 10|2|6.00|12|ATLAS|0", "JAWAL 10|1|6.00|9||0", "JAWAL 10|2|7.00|1||0"}));
}

} // namespace
} // namespace korvale
