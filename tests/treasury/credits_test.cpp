/*
 * Pays unpaid invoices and vouchers through the windows and through `recordPayment`, then follows
 * each payment into the document's paid and rest, the party's ledger, the cash journal, the audit
 * log and the receipt. `sell()` and `buy()` create the debts and post them to the ledgers, so that
 * balances agree with documents. The client and supplier windows work alike, except that a
 * client's payment enters a box and a supplier's leaves one, which must hold enough. Later tests
 * add cancelled invoices, returned goods and balances carried over.
 */
#include "sales/cancellation.h"
#include "sales/windows/windows.h"
#include "treasury/credits.h"
#include "treasury_shop.h"

namespace korvale::treasury {
namespace {

const QString aboveRest = "AVERTISSEMENT: MONTANT NON AUTORISE RESSAYER AVEC UN AUTRE MONTATANT IFERIEUR OU EGALE A ";

class Credits : public TreasuryShop {
protected:
    /// An unpaid voucher of ATLAS, with a line for each total.
    void buy(const std::vector<Money>& totals)
    {
        // Taken once, before the lines are made, so that all of them share one number: `{200_dh,
        // 100_dh}` gives a single voucher of two lines and 300.00.
        const NextDocument next = nextDocument(books.atf);
        std::vector<Line> lines;
        for (const Money total : totals)
            lines.push_back({.num = next.num,
                             .date = today(),
                             .op = op::purchase,
                             .numb = next.numb,
                             .tot = total,
                             .bia = "ATLAS"});
        const Money total = sumOf(lines, &Line::tot);
        sales::appendDocument(books.atf, lines, {total, {}});
        // The ledger is posted apart from the document, with the same total, so that the
        // supplier's balance includes the voucher.
        post(books, SupplierEntry{.bia = "ATLAS", .date = today(), .mont = total, .nat = op::owed, .obs = "RESTE"});
    }

    // Paid and rest belong to the whole document and are repeated on each of its lines, so an
    // invoice of two lines gives two equal texts. The first number is the invoice's and the second
    // the voucher's; the one that does not apply is 0.
    Texts journal() const { return dump(books.atf, &Line::numf, &Line::numb, &Line::av, &Line::reste); }

    Texts supplierLedger(int skipped = 0) const
    {
        using E = SupplierEntry;
        return dump(books.amri, &E::num, &E::bia, &E::date, &E::nat, &E::mont, &E::bal, &E::cre, &E::uti, &E::obs)
            .mid(skipped);
    }
};

TEST_F(Credits, AnInvoiceIsPaidInTwoGoes)
{
    const QString note = "Paiement facture n°:          1";
    // Invoice 1 owes 170.40 - 20.00 = 150.40 and invoice 2 owes 0.01, so the client's balance is
    // 150.41. The voucher bears number 1 as well and must come through unchanged.
    sell({100_dh, 70.4_dh}, 20_dh);
    sell({30_dh}, 29.99_dh);
    buy({500_dh});
    // Empties the audit log, so that the texts compared later come from the payments alone.
    books.ctl.clear();
    Driver w(addWindows, "credit", books);
    w.type("\nA\n");
    EXPECT_EQ(w.texts({"rcin", "rmont1"}), Texts({"AB1234", "150.41"}));
    EXPECT_EQ(w.rows("imp"), Texts({"1|170.40|150.40", "2|30.00|0.01"}));
    // The limit is the rest of the chosen invoice, not the client's balance: 150.41 is above
    // 150.40. The message gives that rest rounded to whole units, in a width of ten.
    w.type("\n150.41\n");
    EXPECT_EQ(w.messages(), Texts({aboveRest + "       150  " + currency(books)}));
    // An amount of zero does not open the choice of the box, and after a valid amount the note
    // stays grey until a box is chosen.
    w.type("0\n");
    EXPECT_FALSE(w.isEnabled("rcaisse"));
    w.enter("rmont", "50");
    w.type("\n");
    EXPECT_FALSE(w.isEnabled("robs"));
    w.select("rcaisse", box::till);
    w.type("\n");
    w.snapshot();
    w.type("\n");

    EXPECT_EQ(journal(), Texts({"1|0|70.00|100.40", "1|0|70.00|100.40", "2|0|29.99|0.01", "0|1|0.00|500.00"}));
    EXPECT_EQ(w.rows("imp"), Texts({"1|170.40|100.40", "2|30.00|0.01"}));
    const QString unit = ' ' + currency(books);
    expectLines(printed(w, "RECU"),
                {"Client ALAMI", "C.I.N AB1234", "Montant payé 50.00" + unit, "Reste avant paiement 150.40" + unit,
                 "N° 1 170.40 100.40", "Ancien solde 150.41" + unit, "Nouveau solde 100.41" + unit});

    // No amount is typed this time, so the whole rest of 100.40 is paid. The typed note replaces
    // the preset one, and invoice 2 alone remains unpaid.
    w.type("\n\n");
    w.select("rcaisse", box::safe);
    w.type("Solde\n\n");
    EXPECT_THAT(printed(w, "RECU"), HasLine("Nouveau solde 0.01" + unit));
    EXPECT_EQ(journal(), Texts({"1|0|170.40|0.00", "1|0|170.40|0.00", "2|0|29.99|0.01", "0|1|0.00|500.00"}));
    EXPECT_EQ(dump(books.imp, &Unpaid::num), Texts({"2"}));
    EXPECT_EQ(auditLog(), Texts({note, "Solde"}));
    EXPECT_EQ(clientLedger(2), Texts({"3|ALAMI|AB1234|10/03/2026|DEBIT|50.00|100.41|0|Paiement||" + note,
                                      "4|ALAMI|AB1234|10/03/2026|DEBIT|100.40|0.01|0|Paiement||Solde"}));
    // The two sales had brought in 20.00 + 29.99 = 49.99, hence 99.99 and then 200.39: the balance
    // runs over both boxes together.
    EXPECT_EQ(cash(2), Texts({"3|10/03/2026|ENTREE|50.00|99.99|CAISSE|ADMINISTRATEUR||" + note,
                              "4|10/03/2026|ENTREE|100.40|200.39|COFFRE FORT|ADMINISTRATEUR||Solde"}));
    EXPECT_FALSE(w.isEnabled("rnom") || w.isEnabled("ENREGISTRER"));

    w.press("ETAT DETAILLEE");
    expectLines(printed(w, "credit"), {"10/03/2026 Solde 100.40", "TOTAL 150.41 150.40", "Solde 0.01" + unit});
}

TEST_F(Credits, AClientWhoseNameHasABlankIsPaidAsTyped)
{
    books.cre.append({{}, "ALAMI KARIM", "", "", ""});
    // ALAMI is the beginning of ALAMI KARIM. If the choice were settled at the blank, the balance
    // shown would be the 100.00 of ALAMI instead of 40.00.
    sell({100_dh}, 0_dh);
    sell({40_dh}, 0_dh, "ALAMI KARIM");
    Driver w(addWindows, "credit", books);
    w.setPace(40);
    w.type("\nalami karim\n");
    EXPECT_EQ(w.texts({"rnom", "rmont1"}), Texts({"ALAMI KARIM", "40.00"}));
    EXPECT_EQ(w.rows("imp"), Texts({"2|40.00|40.00"}));
    w.type("\n15\n");
    w.select("rcaisse", box::till);
    w.type("\n\n");
    EXPECT_THAT(printed(w, "RECU"), HasLine("Client ALAMI KARIM"));
    EXPECT_EQ(dump(books.amr, &ClientEntry::nom, &ClientEntry::op, &ClientEntry::mont).mid(2),
              Texts({"ALAMI KARIM|DEBIT|15.00"}));
}

TEST_F(Credits, AClientTypedWithShiftForItsCapitalsIsTheOnePaid)
{
    books.cre.append({{}, "TAZI", "", "", ""});
    books.cre.append({{}, "TAZI ET FILS", "", "", ""});
    // Capitals typed with Shift must match as small letters do, and the match must go on past
    // TAZI, who is a client too: a balance of 100.00 would mean that the shorter name had been
    // taken.
    sell({100_dh}, 0_dh, "TAZI");
    sell({40_dh}, 0_dh, "TAZI ET FILS");
    Driver w(addWindows, "credit", books);
    w.setPace(40);
    w.type("\nTazi Et Fils\n");
    EXPECT_EQ(w.texts({"rnom", "rmont1"}), Texts({"TAZI ET FILS", "40.00"}));
    w.type("\n15\n");
    w.select("rcaisse", box::till);
    w.type("\n\n");
    w.reports();
    EXPECT_EQ(dump(books.amr, &ClientEntry::nom, &ClientEntry::op, &ClientEntry::mont).mid(2),
              Texts({"TAZI ET FILS|DEBIT|15.00"}));
}

TEST_F(Credits, AVoucherIsPaidWithWhatTheBoxHolds)
{
    sell({10_dh}, 0_dh);
    buy({200_dh, 100_dh});
    // This voucher of 0.50 counts in the supplier's balance, 300.50 in all, but the window's list
    // of unpaid vouchers does not offer it.
    buy({0.5_dh});
    move(box::safe, 120_dh);
    move(box::till, 180_dh);
    books.ctl.clear();
    Driver w(addWindows, "creditfour", books);
    w.type("\nA\n");
    EXPECT_EQ(w.rows("imp"), Texts({"1|300.00|300.00"}));
    // 300.01 exceeds the rest. 120.01 is below it and passes the amount field, but the safe holds
    // 120.00, so the second refusal comes when the box is chosen.
    w.type("\n300.01\n120.01\n");
    w.select("rcaisse", box::safe);
    EXPECT_EQ(w.messages(), Texts({aboveRest + "       300   " + currency(books), emptyBox}));
    w.type("120\n\n\n");
    w.snapshot();
    // The amount changes after the box was accepted, so the button has to check the box again. A
    // refusal leaves neither an audit entry nor a receipt.
    w.click("rmont");
    w.type("120.01");
    w.press("ENREGISTRER");
    EXPECT_EQ(w.messages(), Texts({emptyBox}));
    EXPECT_EQ(auditLog(), Texts());
    EXPECT_TRUE(w.reports().empty());

    w.enter("rmont", "120");
    w.press("ENREGISTRER");
    expectLines(printed(w, "RECU"), {"Fournisseur ATLAS", "N° 1 300.00 180.00"});
    w.pick("imp", "1|");
    w.type("\n");
    w.select("rcaisse", box::till);
    w.type("\n\n");
    EXPECT_THAT(printed(w, "RECU"), HasLine("Montant payé 180.00 " + currency(books)));

    const QString note = "Paiement facture n°: 1";
    EXPECT_EQ(w.rows("imp"), Texts());
    EXPECT_EQ(journal(), Texts({"1|0|0.00|10.00", "0|1|300.00|0.00", "0|1|300.00|0.00", "0|2|0.00|0.50"}));
    EXPECT_EQ(supplierLedger(2), Texts({"3|ATLAS|10/03/2026|POUR|120.00|180.50|||" + note,
                                        "4|ATLAS|10/03/2026|POUR|180.00|0.50|||" + note}));
    // The boxes held 120.00 + 180.00 = 300.00, which is now all paid out: a payment may empty a
    // box down to 0.00.
    EXPECT_EQ(cash(2), Texts({"3|10/03/2026|SORTIE|120.00|180.00|COFFRE FORT|ADMINISTRATEUR||" + note,
                              "4|10/03/2026|SORTIE|180.00|0.00|CAISSE|ADMINISTRATEUR||" + note}));
    w.press("ETAT DETAILLEE");
    EXPECT_THAT(printed(w, "creditf"), HasLine("TOTAL 300.50 300.00"));
}

TEST_F(Credits, OnlyALiveDocumentOfTheChosenClientCanBePaid)
{
    {
        Driver w(addWindows, "credit", books);
        w.type("\n\n");
        EXPECT_EQ(w.messages(), Texts({"Clients: ENTRER SVP VOS CLIENTS............"}));
    }
    sell({40_dh}, 0_dh);
    sell({25_dh}, 0_dh, "BENANI");
    sell({60_dh}, 0_dh);
    // Invoice 2 is the single one of BENANI, so its cancellation leaves a client who is still
    // listed but owes nothing.
    sales::cancelInvoice(books, Range::Rated, sales::findDocument(books.atf, Side::Client, 2));
    Driver w(addWindows, "credit", books);
    EXPECT_EQ(w.rows("rnom"), Texts({"ALAMI", "BENANI"}));
    w.type("\nA\n\n\n");
    w.select("rcaisse", box::till);
    w.type("\n");
    EXPECT_TRUE(w.isEnabled("ENREGISTRER"));
    // A payment for ALAMI is ready to be recorded at this point. Changing the client has to empty
    // the list and grey the button, or the earlier choice could be recorded under the new name.
    w.select("rnom", "BENANI");
    EXPECT_EQ(w.messages(), Texts({"INFORMATION: TOUS LES CREDITS DE CE CLIENT SONT REGLES"}));
    EXPECT_EQ(w.rows("imp"), Texts());
    EXPECT_FALSE(w.isEnabled("ENREGISTRER"));
    w.press("RETOUR");
    EXPECT_TRUE(books.nom.isEmpty());

    // `recordPayment` returns a value that tests true when it refuses. The cases are, in turn, a
    // cancelled invoice, an invoice of another client, 40.01 against a rest of 40.00, an amount of
    // zero, and no box.
    for (const Payment& payment : {Payment{Side::Client, "BENANI", 2, 1_dh, box::till},
                                   {Side::Client, "BENANI", 1, 1_dh, box::till},
                                   {Side::Client, "ALAMI", 1, 40.01_dh, box::till},
                                   {Side::Client, "ALAMI", 1, 0_dh, box::till},
                                   {Side::Client, "ALAMI", 1, 1_dh, {}}})
        EXPECT_TRUE(recordPayment(books, payment));
    EXPECT_EQ(cash(), Texts());
}

TEST_F(Credits, AfterAReturnWhatIsStillOwedIsOfferedAndNoMore)
{
    const catalogue::LotKey lot{"JAWAL 10", 10_dh, "JAWAL", catalogue::Cost(6_pc)};
    ASSERT_FALSE(sales::recordSale(books, {sales::Origin::Invoice,
                                           1,
                                           1,
                                           today(),
                                           "ALAMI",
                                           "AB1234",
                                           true,
                                           {sales::saleLine(lot, 5.5_pc, 9.45_dh, 10)},
                                           0_dh}));
    const Line bought{.num = 2,
                      .date = today(),
                      .op = op::purchase,
                      .numb = 1,
                      .nom = "JAWAL 10",
                      .cat = 10_dh,
                      .type = "JAWAL",
                      .qte = 20,
                      .pach = 9.4_dh,
                      .taux = 6_pc,
                      .tot = 188_dh,
                      .bia = "ATLAS",
                      .cd = 1,
                      .han = "GRAND STOCK"};
    sales::appendDocument(books.atf, {bought}, {188_dh, {}});
    post(books, SupplierEntry{.bia = "ATLAS", .date = today(), .mont = 188_dh, .nat = op::owed});
    move(box::safe, 500_dh);
    // Returning 4 of the 10 cards at 9.45 takes 37.80 off 94.50 and leaves 56.70 to pay. Returning
    // 3 of the 20 at 9.40 takes 28.20 off 188.00 and leaves 159.80.
    for (const auto& [list, document, quantity] :
         {std::tuple{"invoices", "1|ALAMI", "4"}, std::tuple{"vouchers", "1|ATLAS", "3"}}) {
        Driver w(sales::addWindows, "retour", books);
        w.pick(list, document);
        w.pick("lines", "JAWAL 10|");
        w.type(QString(quantity) + "\n\n\n");
    }

    struct Case {
        const char* window;
        QString party;
        Side side;
        Texts unpaid;
        Money owed;
        QString refusal; ///< of one centime more
        QString box;
        QString stored; ///< paid and rest, as the journal keeps them
    };
    const QString unit = currency(books);
    for (const Case& c : {Case{"credit",
                               "ALAMI",
                               Side::Client,
                               {"1|94.50|56.70"},
                               56.7_dh,
                               aboveRest + "        57  " + unit,
                               box::till,
                               "1|0|56.70|37.80"},
                          Case{"creditfour",
                               "ATLAS",
                               Side::Supplier,
                               {"1|188.00|159.80"},
                               159.8_dh,
                               aboveRest + "       160   " + unit,
                               box::safe,
                               "0|1|159.80|28.20"}}) {
        Driver w(addWindows, c.window, books);
        w.type("\nA\n");
        EXPECT_EQ(w.rows("imp"), c.unpaid);
        w.pick("imp", "1|");
        const QString owed = shown(c.owed);
        EXPECT_EQ(w.texts({"rmont", "rmont1"}), Texts(2, owed));
        w.snapshot("-after-return");
        w.type(shown(c.owed + 0.01_dh) + "\n");
        EXPECT_EQ(w.messages(), Texts({c.refusal}));
        // Calls the rule without the window, whose own refusal just before would otherwise hide a
        // missing check here.
        EXPECT_TRUE(recordPayment(books, {c.side, c.party, 1, c.owed + 0.01_dh, c.box})) << "the rule refuses it too";
        w.enter("rmont", owed);
        w.select("rcaisse", c.box);
        w.type("\n");
        w.press("ENREGISTRER");
        EXPECT_THAT(printed(w, "RECU"), HasLine("Reste avant paiement " + owed + ' ' + unit));
        EXPECT_EQ(w.rows("imp"), Texts());
        EXPECT_EQ(partyBalance(books, c.side, c.party), 0_dh) << c.window;
        // Once all is paid, the rest in the journal is not zero but the value of the returned
        // goods: 94.50 - 56.70 = 37.80. What can still be paid is therefore the stored rest less
        // the returns, not the stored rest itself.
        EXPECT_EQ(journal().filter(c.stored).size(), 1) << journal().join(' ').toStdString();
    }
}

TEST_F(Credits, ACarryOverCountsInTheBalanceAndMovesNoMoney)
{
    // A name already stands in `books.nom` when the window opens. The window must offer ALAMI once
    // and leave the table empty when it closes.
    books.nom.replace({{"ALAMI"}});
    {
        Driver client(addWindows, "repportcredit", books);
        EXPECT_EQ(client.rows("rnom"), Texts({"ALAMI"}));
        client.type("\nA\n\n");
        EXPECT_FALSE(client.isEnabled("ENREGISTRER"));
        // Each field is grey until the one before it is left: a click there leaves it first.
        client.type("1200");
        client.click("robs");
        client.type("Exercice 2025");
        client.snapshot();
        client.click("ENREGISTRER");
        EXPECT_EQ(client.texts({"rnom", "rcin", "rmont"}), Texts({"", "", "0.00"}));
        client.press("RETOUR");
    }
    EXPECT_EQ(clientLedger(), Texts({"1|ALAMI|AB1234||CREDIT|1 200.00|1 200.00|0||ADMINISTRATEUR|Exercice 2025"}));
    // The entry's `datee` is empty, as the fourth field above shows; the day of recording is in
    // `date`.
    EXPECT_EQ(books.amr.last().date.date, today());
    EXPECT_TRUE(books.nom.isEmpty());

    Driver supplier(addWindows, "repcreditfour", books);
    supplier.type("\nA\n75\nAncien\n");
    supplier.snapshot();
    supplier.type("\n");
    EXPECT_EQ(supplierLedger(), Texts({"1|ATLAS|10/03/2026|CONTRE|75.00|75.00||ADMINISTRATEUR|Ancien"}));
    EXPECT_EQ(auditLog(), Texts({"Report crédit pour  : ALAMI", "report credit pour  : ATLAS"}));
    EXPECT_EQ(cash(), Texts());
}

TEST_F(Credits, ThePresetNoteLeftByAClickOnTheGreyButtonRecordsThePayment)
{
    sell({100_dh}, 0_dh);
    buy({200_dh});
    // The order of the windows matters: no money is put into the till beforehand, so the 50.00
    // received from the client is what pays the supplier.
    for (const char* window : {"credit", "creditfour"}) {
        SCOPED_TRACE(window);
        Driver w(addWindows, window, books);
        w.type("\nA\n\n50\n");
        w.select("rcaisse", box::till);
        EXPECT_EQ(w.focus(), "robs");
        EXPECT_FALSE(w.isEnabled("ENREGISTRER"));
        // The cursor is still in the note and the button is grey. The click leaves the note with
        // its preset text, and that has to record the payment once, as the single cash entry per
        // window shows.
        w.click("ENREGISTRER");
        EXPECT_THAT(w.reports(), testing::Not(testing::IsEmpty())) << "the receipt";
        w.press("RETOUR");
    }
    EXPECT_EQ(dump(books.san, &CashEntry::op, &CashEntry::mont), Texts({"ENTREE|50.00", "SORTIE|50.00"}));
}

} // namespace
} // namespace korvale::treasury
