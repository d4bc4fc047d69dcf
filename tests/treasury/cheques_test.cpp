/*
 * Works the cheque windows by simulated typing and clicks, then compares what the lists show with
 * what the tables keep. Cheques received are in `books.sik` and those given to suppliers in
 * `books.sika`, both with the same record type. A test fills these tables or types a cheque, opens
 * a `Driver` by the window's name, and compares rows as text joined by bars. Where a test leaves
 * the clock alone, today is 10 March 2026, and the due dates are chosen around that day.
 */
#include "treasury_shop.h"

#include <QTest>
#include <QTimer>

namespace korvale::treasury {
namespace {

const QString question = "Fermeture: VOUS ETES SUR DE VOULOIR DEBITER CE CHEQUE  ?";

class Cheques : public TreasuryShop {
protected:
    // One text per cheque received, with the fields in the order of the pointers: the sixth is the
    // due date and the seventh the date of debit. An empty field still leaves its bar.
    Texts received() const
    {
        using C = Cheque;
        return dump(books.sik, &C::nch, &C::montc, &C::date, &C::nom, &C::bank, &C::datd, &C::datdd, &C::cin, &C::obs);
    }
};

TEST_F(Cheques, AChequeIsRecordedAsTypedAndAlertsFromThreeDaysBefore)
{
    books.bank.append({"BANQUE DU SUD"});
    books.sik.append({.nch = "1", .montc = 5_dh, .nom = "SANS DATE"});
    Driver w(addWindows, "sik", books);
    // An empty answer moves on to the next field. `B` is enough for the one bank on file, and
    // 950.5 is kept as 950.50.
    w.type("\n4471\n01032026\nalami\nB\n950.5\n14032026\n\n");
    EXPECT_EQ(received().last(), "4471|950.50|01/03/2026|alami|BANQUE DU SUD|14/03/2026|||");
    EXPECT_EQ(auditLog(), Texts({"Ajjout chèque de  : alami"}));
    EXPECT_EQ(w.rows("pending"), Texts({"1|5.00||SANS DATE", "4471|950.50|14/03/2026|alami"}));
    EXPECT_EQ(w.text("rnch"), "");
    EXPECT_FALSE(w.isShown("alert") || w.isShown("due"));
    w.snapshot("-quiet");

    // Due on the 14th, the cheque enters the alert on the 11th: 14 - 3 = 11. Opening and closing
    // another window makes this one active again, which refreshes its lists.
    setDay(11);
    w.inNextWindow([](Hands&) { QApplication::processEvents(); });
    BaseWindow("ailleurs").run();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isShown("alert"); }));
    EXPECT_EQ(w.rows("due"), Texts({"4471|950.50|14/03/2026|alami"}));
    w.pick("due", "4471");
    EXPECT_EQ(w.texts({"rdate", "rbank", "rdatd"}), Texts({"01/03/2026", "BANQUE DU SUD", "14/03/2026"}));
    w.snapshot();

    const QString colours = w.find("alert")->styleSheet();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.find("alert")->styleSheet() != colours; }));
}

TEST_F(Cheques, OnlyTheRowClickedIsDebitedAndOnlyWithADate)
{
    // Both cheques have the same number and supplier, so just the row picked tells which one to
    // debit. The one of 200.00 fell due on the 9th and raises the alert at once; the one of 100.00
    // is due on the 20th and does not.
    books.sika.append({"7", 100_dh, march(1), "ATLAS", {}, march(20)});
    books.sika.append({"7", 200_dh, march(2), "ATLAS", {}, march(9)});
    books.sik.append({"4471", 950_dh, march(1), "ALAMI", {}, march(14)});
    {
        Driver w(addWindows, "sika", books);
        EXPECT_TRUE(w.isShown("alert"));
        w.pick("pending", "7|200.00");
        w.type("\n\n");
        EXPECT_EQ(w.messages() + auditLog(), Texts());
        // Entering a date asks the question, and a refusal leaves the cheque as it was. The date
        // stays in its field for the second attempt, hence two questions below.
        w.answer(false);
        w.enter("rdatdd", "10032026");
        EXPECT_EQ(auditLog(), Texts());
        w.snapshot();
        w.answer(true);
        w.type("\n");
        EXPECT_EQ(w.messages(), Texts(2, question));
        // The third column here is the cheque's own date, 1 March, whereas the pending list of
        // `sik` shows the due date.
        EXPECT_EQ(w.rows("pending"), Texts({"7|100.00|01/03/2026|ATLAS"}));
        EXPECT_FALSE(w.isShown("alert") || w.isEnabled("NOUVEAU"));

        w.pick("pending", "7|100.00");
        w.type("\n10032026");
        w.press("ANNULER");
    }
    EXPECT_EQ(dump(books.sika, &Cheque::datdd), Texts({"", "10/03/2026"}));
    EXPECT_EQ(auditLog(), Texts({"Débit chèque de  : ATLAS"}));
    EXPECT_EQ(cash(), Texts());

    Driver archive(addWindows, "arch1", books);
    EXPECT_EQ(archive.rows("sika"), Texts({"7|100.00|20/03/2026|ATLAS", "7|200.00|09/03/2026|ATLAS"}));
    EXPECT_EQ(archive.rows("sik"), Texts({"4471|950.00|14/03/2026|ALAMI"}));
    archive.snapshot();
}

TEST_F(Cheques, AChequeThatCannotBeReadIsToldOnceAndTheWindowCanBeLeft)
{
    struct Case {
        const char* window;
        Table<Cheque>& cheques;
        std::string sound; ///< as the file holds the amount of 950.00 or the cheque's date of 01/03/2026
        std::string damaged;
    };
    for (const Case& c :
         {Case{"sik", books.sik, "950.00", "9%0.00"}, Case{"sik", books.sik, "20260301", "2026o301"},
          Case{"sika", books.sika, "950.00", "95,.00"}, Case{"sika", books.sika, "20260301", "20261301"}}) {
        // Each round starts again from one sound cheque. Its due date, the 12th, differs from the
        // date searched for, and each damaged text is as long as the sound one, so a single field
        // changes and the rest of the file keeps its place.
        c.cheques.replace({{"4471", 950_dh, march(1), "ALAMI", {}, march(12)}});
        std::string bytes = contentOf(c.cheques.path());
        bytes.replace(bytes.find(c.sound), c.sound.size(), c.damaged);
        setContent(c.cheques.path(), bytes);
        const std::string story = std::string(c.window) + " with " + c.damaged;

        // A window that tells the same failure again whenever it is active would hold the test for ever: this closes
        // the message and the window.
        QTimer endless;
        endless.setSingleShot(true);
        QObject::connect(&endless, &QTimer::timeout, [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                    dialog->done(QDialog::Rejected);
        });
        endless.start(3000);

        Driver w(addWindows, c.window, books);
        // The window reads its lists again whenever it becomes active: after each message, and after another window.
        w.inNextWindow([](Hands&) { QTest::qWait(50); });
        BaseWindow("ailleurs").run();
        QTest::qWait(300);
        const Texts told = w.messages();
        EXPECT_EQ(told.size(), 1) << story << '\n' << told.join('\n').toStdString();
        EXPECT_TRUE(told.value(0).contains(QString::fromStdString(c.cheques.name()))) << story;
        w.press("RETOUR");
        EXPECT_FALSE(w.isOpen()) << story;
    }
}

TEST_F(Cheques, ASuppliersChequeHasNoBankAndStaysOnTheScreen)
{
    Driver w(addWindows, "sika", books);
    w.type("\n12\n\nATLAS\n300\n\n");
    EXPECT_FALSE(w.isEnabled("ENREGISTRER"));
    // The 13th is three days ahead, the furthest day that already counts as due. Unlike the window
    // for cheques received, this one keeps the number on the screen after recording.
    w.enter("rdatd", "13032026");
    w.type("\n");
    EXPECT_EQ(w.rows("due"), Texts({"12|300.00|13/03/2026|ATLAS"}));
    EXPECT_EQ(w.text("rnch"), "12");
    EXPECT_EQ(received(), Texts());
}

TEST_F(Cheques, ARenewalTakesCashAndLeavesAChequeForTheRest)
{
    const QString tooMuch = "AVERTISSEMENT: MONTANT NON AUTORISE RESSAYER AVEC UN AUTRE MONTATANT IFERIEUR  A ";
    // The movement of the 8th limits how far back a renewal may be dated: the 7th is refused and
    // the 8th itself is accepted.
    setDay(8);
    move(box::till, 10_dh);
    setDay(10);
    books.sik.append({"1", 50_dh, march(1), "BENANI", {}, march(20)});
    books.sik.append({.nch = "2", .montc = 500_dh, .date = march(2), .nom = "ALAMI", .cin = "AB1234"});
    books.sik.append({"3", 80_dh, march(3), "IDRISSI"});
    Driver w(addWindows, "ren", books);
    EXPECT_EQ(w.rows("open"), Texts({"2|500.00|02/03/2026|ALAMI", "3|80.00|03/03/2026|IDRISSI"}));
    // The cash must stay below the amount of the cheque: 500 is refused, 499.99 is accepted, and
    // the new cheque N9 carries the remaining 0.01.
    w.type("\n07032026\n08032026\n500\n499.99\nN9\n");
    EXPECT_EQ(w.messages(), Texts({lateDate, tooMuch + "       500  " + currency(books)}));
    EXPECT_EQ(w.text("rmontcF"), "0.01");
    w.snapshot();

    w.pick("open", "3|");
    w.press("RENOUVELER");
    EXPECT_EQ(w.messages(), Texts({tooMuch + "        80  " + currency(books)}));
    w.pick("open", "2|");
    w.press("RENOUVELER");

    // The renewed cheque receives the renewal date as its due date, which takes it off the `open`
    // list. The cash entry is dated today, the 10th, and its balance is 10.00 + 499.99.
    EXPECT_EQ(received().mid(1),
              Texts({"2|500.00|02/03/2026|ALAMI||08/03/2026||AB1234|", "3|80.00|03/03/2026|IDRISSI|||||",
                     "N9|0.01|08/03/2026|ALAMI||||AB1234|RENOUVELEMENT CHEQUE  N° 2"}));
    EXPECT_EQ(cash(1), Texts({"2|10/03/2026|ENTREE|499.99|509.99||||RENOUVELEMENT CHEQUE N°  2"}));
    EXPECT_EQ(w.rows("open"), Texts({"3|80.00|03/03/2026|IDRISSI", "N9|0.01|08/03/2026|ALAMI"}));
    EXPECT_EQ(auditLog(), Texts());
}

TEST_F(Cheques, BankNamesAreAddedSearchedAndRemoved)
{
    {
        Driver w(addWindows, "bank", books);
        // Names are stored in capitals, accents included, and a name entered twice makes two
        // records. Removing the picked one takes both away.
        w.type("\ncrédit rural\n\n\nbanque du sud\n\n\nCrédit rural\n\n\nbanque du nord\n\n");
        EXPECT_EQ(w.rows("bank"), Texts({"CRÉDIT RURAL", "BANQUE DU SUD", "CRÉDIT RURAL", "BANQUE DU NORD"}));
        w.pick("bank", "CRÉDIT");
        w.snapshot();
        w.press("SUPRIMER");
        EXPECT_EQ(w.rows("bank"), Texts({"BANQUE DU SUD", "BANQUE DU NORD"}));
    }
    Driver w(addWindows, "sssss", books);
    w.type("\nbanque du n");
    EXPECT_EQ(w.rows("bank"), Texts({"BANQUE DU NORD"}));
    EXPECT_EQ(w.text("rdd1"), "banque du n");
    w.snapshot();
    w.pick("bank", "BANQUE DU NORD");
    w.press("SUPRIMER");
    w.press("NOUVEAU");
    w.type("poste\n\n");
    EXPECT_EQ(w.rows("bank"), Texts({"BANQUE DU SUD", "POSTE"}));
}

} // namespace
} // namespace korvale::treasury
