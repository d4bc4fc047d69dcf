/*
 * Checks the registers drawn from the cash journal, and the one drawn from the audit log, against
 * a history that the fixture builds over four days of March. A test opens one window, types a day
 * or a period and reads the report that is previewed or printed. The expected totals follow from
 * the seven cash entries of the constructor, plus the refund or the large sums that two of the
 * tests add.
 */
#include "sales/cancellation.h"
#include "treasury/cash.h"
#include "treasury/extracts.h"
#include "treasury_shop.h"

namespace korvale::treasury {
namespace {

class Journals : public TreasuryShop {
protected:
    // The seven entries bring the balance to 500, 600, 640, 585, 580, 380 and 387. The clock is
    // set before each group because entries take today's date. The sale's 100.00 goes into the
    // till, and the 200.00 for the bank has no box.
    Journals()
    {
        setDay(2);
        move(box::safe, 500_dh);
        sell({100_dh}, 100_dh);
        setDay(5);
        move(box::till, 40_dh, "APPORT");
        recordExpense(books, {today(), box::till, 55_dh, "Loyer"});
        setDay(6);
        recordExpense(books, {today(), box::safe, 5_dh, "Eau"});
        move({}, -200_dh, "BANQUE");
        setDay(10);
        move(box::till, 7_dh);
    }

    const QString unit = ' ' + currency(books);
};

TEST_F(Journals, TheJournalBalancesAlsoAfterARefundDatedBack)
{
    Driver w(addWindows, "rj1", books);
    w.type("06032026\n05032026\n");
    EXPECT_EQ(w.messages(), Texts({"AVERTISSEMENT: date non valide "}));
    EXPECT_FALSE(w.isEnabled("CONSULTATION"));
    // Leaving the refused date by a click tells the refusal one more time, and not twice.
    w.click("rD1");
    EXPECT_EQ(w.messages().size(), 1);
    w.type("05032026\n10032026\n");
    w.snapshot();
    w.type("\n");
    // Entries 1 and 2 give the opening 600.00. Then 40.00 + 7.00 come in and 55.00 + 5.00 + 200.00
    // go out, which leaves 387.00.
    expectLines(previewed(w, "RJ1"), {"Solde au 04/03/2026 600.00" + unit, "06/03/2026 6 BANQUE 200.00",
                                      "TOTAL 47.00 260.00", "Solde de clôture 387.00" + unit});

    // The refund of 100.00 takes the invoice's date, so the last record of the journal lies before
    // the period. The opening falls to 500.00 and the closing to 287.00 while the totals stay the
    // same: the sums have to go by date, not by the order of records.
    sales::cancelInvoice(books, Range::Rated, sales::findDocument(books.atf, Side::Client, 1));
    ASSERT_EQ(books.san.last().date, march(2));
    ASSERT_EQ(books.san.last().bal, 287_dh);
    w.press("CONSULTATION");
    expectLines(previewed(w, "RJ1"),
                {"Solde d'ouverture 500.00" + unit, "TOTAL 47.00 260.00", "Solde de clôture 287.00" + unit});
    EXPECT_EQ(openingBalance(books, march(2)), 0_dh);
    EXPECT_EQ(openingBalance(books, march(11)), 287_dh);
}

TEST_F(Journals, TheDetailsGiveTheWholeJournalAndOneBox)
{
    Driver w(addWindows, "rj", books);
    w.type("05032026\n06032026\n");
    // `ravoir` is what is held after the whole journal, 387.00, not at the end of the period,
    // while `rbal` is the period's 40.00 - 260.00.
    EXPECT_EQ(w.texts({"rentree", "rsortie", "ravoir", "rbal"}), Texts({"40.00", "260.00", "387.00", "-220.00"}));
    EXPECT_FALSE(w.isEnabled("exits1"));
    w.choose("rcaisse", box::till);
    // The till holds 100.00 + 40.00 - 55.00 + 7.00 = 92.00. Neither the expense from the safe nor
    // the exit without a box counts here.
    EXPECT_EQ(w.texts({"rentree1", "rsortie1", "ravoir1", "rbal1"}), Texts({"40.00", "55.00", "92.00", "-15.00"}));
    w.snapshot();

    w.press("exits");
    const Printed exits = previewed(w, "jour1");
    expectLines(exits, {"06/03/2026 6 BANQUE 200.00", "TOTAL 260.00", "Avoir général 387.00" + unit});
    EXPECT_FALSE(exits.text().contains("APPORT"));
    w.press("entries1");
    expectLines(previewed(w, "jour"), {"Caisse CAISSE", "05/03/2026 3 APPORT 40.00", "Balance -15.00" + unit});
}

TEST_F(Journals, ALargeAmountPrintsAtTheSizeOfTheOthersInEveryRegister)
{
    // Ten figures come into the till twice and go out of it twice, beside the entry of 7.00 and the exits of 55.00
    // and 5.00, and the totals have eleven.
    for (int twice = 0; twice < 2; ++twice) {
        move(box::till, 9'876'543'210.98_dh);
        ASSERT_FALSE(recordExpense(books, {today(), box::till, 9'000'000'000_dh, "Travaux"}));
    }
    struct Case {
        QString window, keys, report;
        Texts wide; ///< the amounts, and the totals that they swell
    };
    const std::vector<Case> cases = {
        {"rj1", "05032026\n10032026\n\n", "RJ1", {"210.98", "000.00", "468.96", "260.00"}},
        {"charges", "\n01032026\n10032026\n\n", "RJ", {"000.00"}},
        {"secr", "10032026\n\n", "RJ100", {"210.98", "000.00", "428.96"}},
    };
    for (const Case& c : cases) {
        Driver w(addWindows, c.window, books);
        w.type(c.keys);
        // Amounts print with blanks between the thousands, so the last word is looked for, such as
        // 210.98 for 9 876 543 210.98. `RJ100` covers the 10th alone, where 7.00 is the ordinary
        // amount to compare with.
        const Printed report = previewed(w, c.report);
        for (const QString& word : c.wide)
            EXPECT_THAT(report, PrintsAtFullSize(word, c.report == "RJ100" ? "7.00" : "55.00"));
    }
}

TEST_F(Journals, TheExpenseRegisterHoldsOnlyExpenses)
{
    Driver w(addWindows, "charges", books);
    w.type("\n01032026\n10032026\n");
    w.snapshot();
    w.type("\n");
    const Printed expenses = previewed(w, "RJ");
    // The 200.00 for the bank is an exit but not an expense, so the total is 55.00 + 5.00.
    expectLines(expenses, {"06/03/2026 5 Sortie de caisse Eau COFFRE FORT 5.00", "Total des frais 60.00" + unit});
    EXPECT_FALSE(expenses.text().contains("BANQUE"));
    w.press("IMPRIMER");
    EXPECT_TRUE(w.reports().at(0).onPaper);
}

TEST_F(Journals, TheSecretarySeesOneDayOfTheTill)
{
    Driver w(addWindows, "secr", books);
    w.type("05032026\n");
    w.snapshot();
    w.type("\n");
    expectLines(previewed(w, "RJ100"), {"TOTAL 40.00 55.00", "Net de la journée -15.00" + unit});
    // The 6th has two exits, but one is from the safe and the other has no box, so the till has
    // nothing to show.
    w.enter("rD1", "06032026");
    w.type("\n");
    EXPECT_THAT(previewed(w, "RJ100"), HasLine("Aucune ligne"));
}

TEST_F(Journals, TheCashListsStandBetweenAHeadingAndATotal)
{
    Driver w(addWindows, "totv", books);
    w.type("05032026\n\n");
    w.snapshot();
    w.type("\n");
    expectLines(previewed(w, "TOTV"),
                {"OPERATIONS D'ENTREE", "05/03/2026 APPORT 40.00", "10/03/2026 FONDS 7.00", "TOTAL DES ENTREES 47.00"});
    w.enter("rD2", "05032026");
    w.press("exits");
    previewed(w, "TOTV");
    // The heading and the total are records of `books.rec` like the others, but without a date,
    // and the heading carries 0.00.
    EXPECT_EQ(dump(books.rec, &CashListLine::cli, &CashListLine::date, &CashListLine::av),
              Texts({"OPERATIONS DE SORTIE||0.00", "Sortie de caisse    Loyer|05/03/2026|55.00",
                     "TOTAL DES SORTIES||55.00"}));
    w.enter("rD2", "");
    w.press("exits");
    EXPECT_EQ(w.messages(), Texts({"Conffirmation: Entrer une date de votre choix"}));
}

TEST_F(Journals, TheAuditLogIsSelectedByDay)
{
    Driver w(addWindows, "crl", books);
    // Counts the lines that bear the administrator's name. A call uses up the reports made so far,
    // so a new one must be asked for before the next call.
    const auto actions = [&] { return printed(w, "ctl").lines.filter(administrator).size(); };
    w.type("\n\n\n");
    EXPECT_EQ(actions(), 0);
    w.enter("rD2", "05032026");
    w.type("\n");
    EXPECT_EQ(actions(), 2);
    w.enter("rD1", "06032026");
    w.snapshot();
    w.press("CONSULTER");
    EXPECT_THAT(printed(w, "ctl").lines.filter(administrator),
                testing::ElementsAre(shown(books.ctl.last().date) + " ADMINISTRATEUR SORTIE DE CAISSE : 5"));
}

} // namespace
} // namespace korvale::treasury
