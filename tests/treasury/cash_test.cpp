/*
 * Types into the cash windows as a user would, then compares the tables, read back as text, with
 * the lines expected. The moves that open a test put money in the boxes and are entries
 * themselves, so cash(n) is given their number and shows what came after. The fifth field of an
 * entry is the running balance of all money, not of its box alone. The last test calls the rules
 * without a window, to show that they refuse on their own.
 */
#include "treasury/cash.h"
#include "treasury_shop.h"

namespace korvale::treasury {
namespace {

using Cash = TreasuryShop;

// A past date is refused outright, but a later one only raises a question: No keeps the focus on
// the date, Yes lets the user go on, and the entry is still dated today.
TEST_F(Cash, AnEntryNeedsAGoodDateAndABoxAndIsDatedToday)
{
    move(box::safe, 10_dh);
    Driver w(addWindows, "recette", books);
    w.type("\n09032026\n");
    EXPECT_EQ(w.messages(), Texts({lateDate}));
    EXPECT_FALSE(w.isEnabled("rcaisse"));
    w.answer(false);
    w.type("12032026\n");
    EXPECT_EQ(w.messages(), Texts({later("12/03/2026")}));
    EXPECT_EQ(w.text("rdate"), "12/03/2026");
    EXPECT_EQ(w.focus(), "rdate");
    EXPECT_FALSE(w.isEnabled("rcaisse"));
    w.answer(true);
    w.type("\n\n");
    EXPECT_EQ(w.messages(), Texts({later("12/03/2026")}));
    EXPECT_FALSE(w.isEnabled("rmont"));
    w.select("rcaisse", box::till);
    w.type("250.40\n");
    w.snapshot();
    w.press("ENREGISTRER");

    // 10 in the safe and 250.40 received make 260.40; the audit line rounds to 250.
    EXPECT_EQ(cash(1), Texts({"2|10/03/2026|ENTREE|250.40|260.40|CAISSE|ADMINISTRATEUR||"}));
    EXPECT_EQ(auditLog(), Texts({"Recette de  :        250"}));
    EXPECT_EQ(w.text("rmont"), "250.40");
    EXPECT_FALSE(w.isEnabled("ENREGISTRER"));
}

TEST_F(Cash, AnExpenseIsLimitedByItsOwnBoxUntilItIsRecorded)
{
    const QString tooMuch = "Attention: AVOIR INSUFFISANT A CETTE CAISSE............";
    move(box::till, 99.6_dh);
    move(box::safe, 50_dh);
    // Money in no box counts in the running balance only: 649.60 in all, yet the till still
    // refuses 99.61.
    move({}, 500_dh);
    Driver w(addWindows, "depenses", books);
    w.type("\n\n");
    w.select("rcaisse", box::till);
    w.type("99.61\n");
    EXPECT_EQ(w.messages(), Texts({tooMuch}));
    EXPECT_FALSE(w.isEnabled("robs"));
    w.type("99.60\n\n");
    EXPECT_FALSE(w.isEnabled("ENREGISTRER"));
    w.type("Electricité\n");
    w.snapshot();

    // The box changes after the amount was accepted, so ENREGISTRER must check again: the safe
    // holds 50.00, less than 99.60.
    w.choose("rcaisse", box::safe);
    w.press("ENREGISTRER");
    EXPECT_EQ(w.messages(), Texts({tooMuch}));
    EXPECT_EQ(w.focus(), "rmont") << "what is typed next goes to the amount";
    w.choose("rcaisse", box::till);
    w.press("ENREGISTRER");

    EXPECT_EQ(cash(3),
              Texts({"4|10/03/2026|SORTIE|99.60|550.00|CAISSE|ADMINISTRATEUR|OUI|Sortie de caisse    Electricité"}));
    EXPECT_EQ(auditLog(), Texts({"SORTIE DE CAISSE : 100"}));
}

TEST_F(Cash, TheWholeTillCanGoToTheSafeAndNothingComesBack)
{
    move(box::till, 300_dh);
    move(box::safe, 40_dh);
    Driver w(addWindows, "intercaisse", books);
    w.type("\n\n");
    EXPECT_FALSE(w.isEnabled("rentree"));
    w.select("rcaisse", box::till);
    w.type("0\n");
    EXPECT_FALSE(w.isEnabled("VALIDER"));
    w.type("100\n");
    // Both balances are shown as the transfer would leave them: 300 - 100 and 40 + 100.
    EXPECT_EQ(w.texts({"rcaisse1", "ravoir", "ravoir1"}), Texts({"COFFRE FORT", "200.00", "140.00"}));
    w.snapshot();
    // Money goes from the till to the safe only, so picking the safe as the source closes the
    // amount.
    w.select("rcaisse", box::safe);
    EXPECT_FALSE(w.isEnabled("rentree") || w.isEnabled("VALIDER"));

    w.select("rcaisse", box::till);
    w.type("100\n");
    w.enter("rentree", "300.01");
    EXPECT_EQ(w.messages(), Texts({"Attention: Avoir insuffisant à la caisse de sortie"}));
    EXPECT_FALSE(w.isEnabled("VALIDER"));
    // VALIDER is grey until the amount is left: a click there leaves it first.
    w.type("300");
    w.click("VALIDER");

    // The receipt is written before the withdrawal, so the balance rises from 340 to 640 and comes
    // back to 340.
    EXPECT_EQ(cash(2), Texts({"3|10/03/2026|ENTREE|300.00|640.00|COFFRE FORT|ADMINISTRATEUR||OPERATION ENTRE CAISSE",
                              "4|10/03/2026|SORTIE|300.00|340.00|CAISSE|ADMINISTRATEUR||OPERATION ENTRE CAISSE"}));
    EXPECT_EQ(auditLog(), Texts({"Recette de  :        300"}));
    EXPECT_EQ(w.focus(), "rdate");
    EXPECT_EQ(w.texts({"rcaisse", "rentree", "ravoir"}), Texts({"", "0.00", "0.00"}));
}

TEST_F(Cash, BankTransfersAreLimitedByTheRunningBalances)
{
    move(box::till, 60_dh);
    move(box::safe, 39.6_dh);
    Driver w(addWindows, "banq", books);
    w.type("\n\t");
    EXPECT_FALSE(w.isEnabled("rdate"));
    w.press("CAISSE>>>BANQUE");
    w.answer(true);
    // The transfer is limited by both boxes together, 60 + 39.60 = 99.60, so 99.61 is refused and
    // retyped. The date's question takes the answer prepared above.
    w.type("15032026\n99.61\n99.60\nVersement\n");
    w.snapshot();
    w.type("\n");
    w.press("BANQUE>>>CAISSE");
    w.type("\n99.61\n99.60\nRetrait\n\n");

    EXPECT_EQ(w.messages(), Texts({later("15/03/2026"), "Attention: AVOIR INSUFFISANT............",
                                   "Attention: AVOIR INSUFFISANT............"}));
    // Cash entries bear today's date and no box; the date typed, 15/03/2026, goes to the bank's
    // statement.
    EXPECT_EQ(cash(2), Texts({"3|10/03/2026|SORTIE|99.60|0.00||||TRANSFERT VERS LA BANQUE    Versement",
                              "4|10/03/2026|ENTREE|99.60|99.60||||TRANSFERT DE LA BANQUE    Retrait"}));
    EXPECT_EQ(dump(books.banq, &BankEntry::op), Texts({"ENTREE", "SORTIE"}));
    EXPECT_EQ(auditLog(), Texts({"TRANSFERT VERS LA BANQUE: 100", "TRANSFERT DE LA BANQUE:        100"}));
    w.press("ETAT DETAILLEE");
    expectLines(printed(w, "banq"), {"15/03/2026 Versement 99.60 99.60", "10/03/2026 Retrait 99.60 0.00"});
}

TEST_F(Cash, TheReserveTakesWhatABoxHoldsAndGivesWithoutLimit)
{
    move(box::safe, 200_dh);
    Driver w(addWindows, "vosk", books);
    const auto standing = [&] { return w.texts({"rdif", "rtxt"}); };
    EXPECT_EQ(standing(), Texts({"0.00", "RIEN A PAYER"}));
    w.type("\t");
    EXPECT_FALSE(w.isEnabled("rmont"));
    w.press("CAISSE>>>>LUMO VOSK");
    w.type("200.01\n");
    w.select("rcaisse", box::safe);
    EXPECT_EQ(w.messages(), Texts({emptyBox}));
    w.type("200\n\nDépôt\n\n");
    EXPECT_EQ(standing(), Texts({"200.00", "MONTANT DE LA CAISSE "}));

    w.press("LUMO VOSK>>>>CAISSE");
    w.type("250\n\n");
    // No limit applies this way, but a box must still be chosen before the note opens.
    EXPECT_FALSE(w.isEnabled("robs"));
    w.select("rcaisse", box::till);
    w.type("\n");
    w.snapshot();
    // Turning the direction round keeps the amount, so the 250 is checked against a till that
    // holds nothing.
    w.press("CAISSE>>>>LUMO VOSK");
    w.press("ENREGISTRER");
    EXPECT_EQ(w.messages(), Texts({emptyBox}));
    w.press("LUMO VOSK>>>>CAISSE");
    w.press("ENREGISTRER");

    // 200 - 250 leaves -50 in the ledger; the window shows 50.00 and lets its text tell the side.
    EXPECT_EQ(standing(), Texts({"50.00", "MONTANT DE LUMO VOSK"}));
    EXPECT_EQ(clientLedger(),
              Texts({"1|LUMO VOSK|||CREDIT|200.00|200.00|0|||Dépôt", "2|LUMO VOSK|||DEBIT|250.00|-50.00|0|||"}));
    EXPECT_EQ(cash(1), Texts({"2|10/03/2026|SORTIE|200.00|0.00|COFFRE FORT|ADMINISTRATEUR||PAIEMENT PAR LUMO VOSK",
                              "3|10/03/2026|ENTREE|250.00|250.00|CAISSE|||PAIEMENT CREDIT POUR LUMO VOSK"}));
    EXPECT_EQ(auditLog(), Texts(2, "Crédit avec lumo vosk  :"));
    EXPECT_FALSE(books.nom.isEmpty());
    w.press("RETOUR");
    EXPECT_TRUE(books.nom.isEmpty());
}

TEST_F(Cash, EnterOnTheBoxRunsItsCheckAndOpensTheNoteHoweverTheBoxWasPicked)
{
    move(box::till, 1000_dh);
    const auto gestures = tillPicks("rcaisse");
    for (const auto& [name, pick] : gestures) {
        SCOPED_TRACE(name);
        // Each gesture gets a new window on the same books: the ledger grows by 50 a round, and
        // the till, from 1000 down to 800, never covers 1500.
        Driver w(addWindows, "vosk", books);
        w.press("CAISSE>>>>LUMO VOSK");
        w.type("1500\n");
        pick(w);
        EXPECT_EQ(w.messages(), Texts({emptyBox}));
        EXPECT_EQ(w.focus(), "rmont");
        w.type("50\n");
        pick(w);
        EXPECT_EQ(w.focus(), "robs");
        w.type("x\n\n");
    }
    EXPECT_EQ(clientLedger(),
              Texts({"1|LUMO VOSK|||CREDIT|50.00|50.00|0|||x", "2|LUMO VOSK|||CREDIT|50.00|100.00|0|||x",
                     "3|LUMO VOSK|||CREDIT|50.00|150.00|0|||x", "4|LUMO VOSK|||CREDIT|50.00|200.00|0|||x"}));
}

TEST_F(Cash, TheRulesRefuseByThemselvesAndThenWriteNothing)
{
    move(box::till, 100_dh);
    // Each case breaks one rule with the rest in order; for instance the till holds 100, so 100.01
    // is one centime too much.
    const Verdict verdicts[] = {
        recordCashEntry(books, {march(9), box::till, 1_dh}),
        recordCashEntry(books, {today(), {}, 1_dh}),
        recordCashEntry(books, {today(), box::till, 0_dh}),
        recordExpense(books, {march(9), box::till, 1_dh, "x"}),
        recordExpense(books, {today(), box::till, 1_dh, " "}),
        transferToSafe(books, 0_dh),
        transferToSafe(books, 100.01_dh),
        recordBankTransfer(books, {Direction::FromCash, {}, 1_dh, "x"}),
        recordBankTransfer(books, {Direction::ToCash, today(), 1_dh, "x"}),
        recordReserveTransfer(books, {Direction::ToCash, {}, 1_dh}),
    };
    // A verdict that converts to true is a refusal.
    for (const Verdict& verdict : verdicts)
        EXPECT_TRUE(verdict) << "case " << &verdict - verdicts;
    EXPECT_EQ(cash(1) + auditLog() + clientLedger(), Texts());
}

} // namespace
} // namespace korvale::treasury
