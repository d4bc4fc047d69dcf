/*
 * Checks the money statements against the trade of `History`: the financial position and its
 * details, the statistics, the profit lines and the turnovers. Each test drives a window by its
 * fields and buttons, then reads the figures on the screen, the printed lines or the table that
 * the window filled on the way. The same sale is thus seen by several statements that treat
 * cancellations, returns and rate-free articles differently. Two tests use the bare shop instead,
 * for empty records and for figures at the limits of their fields.
 */
#include "history.h"
#include "statements/position.h"

namespace korvale::statements {
namespace {

using testing::HasSubstr;
using testing::Not;

class Figures : public History {
protected:
    // The rows that a turnover window leaves in `facture`. They can be more than the report shows:
    // in the tests below a chosen client or supplier limits them, the dates do not.
    Texts buffer() const
    {
        return dump(books.facture, &Line::num, &Line::numb, &Line::date, &Line::totgen, &Line::cli);
    }

    /// A turnover statement is previewed, and then printed.
    static Printed statement(Driver& w)
    {
        const std::vector<Printed> reports = w.reports();
        EXPECT_EQ(reports.size(), 2u);
        // `at(1)` throws when the second report is missing, so the accesses after it stay within
        // the list.
        EXPECT_TRUE(reports.at(1).onPaper);
        EXPECT_EQ(reports[1].lines, reports[0].lines);
        return reports[0];
    }
};

// The balance comes last, so `first(5)` gives the figures whose details buttons are pressed below.
const Texts positionFields = {"rtc", "rvs", "tc1", "rvcc", "rvcf", "rb3"};

// The balance is 872 + 5904.875 + 103.125 + 397 - 1000 = 6277, plus 516 of stock without rates:
// 6793.
TEST_F(Figures, ThePositionIsRoundedOnceAndCountsTheRateFreeStock)
{
    Driver w(addWindows, "ras", books);
    w.snapshot();
    // 5904.875 and 103.125 make 6008.00, not 6008.01.
    EXPECT_EQ(w.texts(positionFields), Texts({"872.00", "5 904.88", "103.13", "397.00", "1 000.00", "6 793.00"}));
    w.press("IMPRIMER");
    expectLines(statement(w), "benifice", {"VALEUR STOCK SANS TAUX 516.00 DHS", "BALANCE 6 793.00 DHS"});
}

TEST_F(Figures, EachDetailAddsUpToItsFigure)
{
    books.cre.append({{}, "ALAMI", "NADIA", "CD5678"});
    // A client who owes nothing: present in the table of balances, absent from the printed list.
    books.cre.append({{}, "BENNANI"});
    // An empty lot, which the detail of the stock must leave out.
    addLot(addCard("MEDITEL", 20_dh), Place::Main, 5_pc, 0);
    Driver w(addWindows, "ras", books);

    w.press("details-rtc");
    // Received: 1000 brought in and 84 + 200 + 48 + 40 from sales, or 1372. Paid out: 400 to the
    // supplier and 100 put in reserve.
    expectLines(only(w), "RJ2",
                {"TELEBOUTIQUE AL AMAL", "08/03/2026 2 COFFRE FORT PAIEMENT BON N° 1 400.00 600.00",
                 "TOTAL 1 372.00 500.00", "CAISSE 872.00 DHS"});
    w.press("details-rvs");
    const Printed stock = only(w);
    // The offered cards count for nothing here, at a rate of 100 %, and the next detail values the
    // same 11 at their nominal 6.25 %. The 7 BAYN EXP 30 are worth 7 × 28.125 = 196.875.
    expectLines(stock, "STOUK",
                {"BAYN EXP 30 PETIT STOCK 30.00 6.25 7 196.88", "JAWAL 10 GRAND STOCK 10.00 100.00 11 0.00",
                 "TOTAL 348 5 904.88"});
    EXPECT_THAT(stock.text().toStdString(), Not(HasSubstr("MEDITEL")));
    w.press("details-tc1");
    expectLines(only(w), "STOUK10", {"JAWAL 10 GRAND STOCK 10.00 6.25 11 103.13", "TOTAL 11 103.13"});

    w.press("details-rvcc");
    EXPECT_EQ(dump(books.frs, &PartyBalance::nom, &PartyBalance::mont),
              Texts({"ALAMI|252.00", "BENNANI|0.00", "LUMO VOSK|100.00"}));
    const Printed clients = only(w);
    // 252 + 100 = 352 for the names in the list, and the 45 of invoice 2 outside it.
    expectLines(clients, "HAS", {"TOTAL 352.00", "Noms hors liste 45.00 DHS", "CREDIT CLIENT 397.00 DHS"});
    EXPECT_THAT(clients.text().toStdString(), Not(HasSubstr("BENNANI")));
    w.press("details-rvcf");
    // The supplier detail refills the table that the client detail used, so no client is left in
    // it.
    EXPECT_EQ(dump(books.frs, &PartyBalance::nom, &PartyBalance::mont), Texts({"ATLAS|1 000.00"}));
    expectLines(only(w), "VALS", {"ATLAS 1 000.00"});
}

TEST_F(Shop, AShopWithoutRecordsIsWorthNothing)
{
    Driver w(addWindows, "ras", books);
    EXPECT_EQ(w.texts(positionFields), Texts(6, "0.00"));
    for (const QString& figure : positionFields.first(5)) {
        w.press("details-" + figure);
        EXPECT_THAT(w.reports().at(0), HasLine("Aucune ligne"));
    }
}

TEST_F(Shop, FiguresAsWideAsTheFieldsAreComputedWholeOrRefusedInFrench)
{
    // A lot of a foreign folder, of a face and a rate as wide as their fields go: its price passes 64 bits before it
    // is divided, and is worth 100,000,099,979,999.9999 dirhams.
    const Lot lot{
        .nom = "LINGOT", .cat = 99'999'999.99_dh, .type = otherArticles, .taux = Rate::fromUnits(-9'999'999'999)};
    books.frrk.append(lot);
    books.frrk.updateFirst(dbf::everyRow, [](Lot& stored) { stored.qte = 1; });
    {
        Driver w(addWindows, "ras", books);
        EXPECT_EQ(w.texts({"rvs", "rb3"}), Texts(2, "100 000 099 979 999.99"));
        w.press("details-rvs");
        // Each figure has the room it needs, on one line.
        EXPECT_THAT(w.reports().at(0), HasLine("LINGOT 99 999 999.99 -99 999 999.99 1 100 000 099 979 999.99"));
    }
    // Ten billion such lots are worth more than any amount holds.
    books.frrk.updateFirst(dbf::everyRow, [](Lot& stored) { stored.qte = 9'999'999'999; });
    // About 10^14 dirhams times 10^10 pieces. The computation has to throw rather than wrap round
    // to a plausible figure.
    EXPECT_THROW(financialPosition(books), TooLarge);

    // So is a sale line of the largest price times the largest quantity, which no entry would have let through.
    books.atf.append({.date = today(),
                      .op = op::sale,
                      .nom = "LINGOT",
                      .cat = lot.cat,
                      .type = otherArticles,
                      .qte = 9'999'999'999,
                      .pv = Money::fromUnits(999'999'999'999)});
    Driver w(addWindows, "ben", books);
    w.enter("rD1", shown(today()));
    w.press("CONSULTER");
    // The message names the table and the folder of the figure at fault, and no report comes out
    // with it.
    EXPECT_EQ(w.messages(),
              Texts({"Erreur: L'opération n'a pas abouti.\n\nUn montant ou un taux lu dans la table atf "
                     "du dossier " +
                     QString::fromStdString(folder.path().string()) + " est trop grand pour être calculé."}));
    EXPECT_TRUE(w.reports().empty());
}

TEST_F(Figures, StatisticsCountCancellationsAndOnlyTheExpressCardsOfTheFirstThreeOperators)
{
    Driver w(addWindows, "sta", books);
    // Joins the seven rows of a column and its total, so that one comparison shows which row is
    // wrong.
    const auto column = [&](const QString& name) {
        Texts figures;
        for (const char* row : {"1", "2", "3", "4", "5", "6", "7"})
            figures.push_back(w.text('r' + name + row));
        return figures.join(' ') + " = " + w.text("rtot" + name);
    };
    w.type("08032026\n");
    // Entering the first date fills in today as the last one, but nothing is computed before the
    // dates are confirmed.
    EXPECT_EQ(w.texts({"rD2", "rtotben"}), Texts({"10/03/2026", "0.00"}));
    w.type("\n\n");
    w.snapshot();
    // The 9th holds the JAWAL EXP 20 of invoice 1 (row 1) and the BAYN EXP 30 of invoice 2 (no row); the lines of
    // cancelled invoice 3 (+6.00) and their counter-lines (+190.00); voucher 2 (+230.00) and the counter-line of its
    // cancellation, whose unit price goes through the rate's formula: -(50 - 50 × 46 / 100) × 5 = -135.00.
    EXPECT_EQ(column("ben"), "9.00 0.00 -121.00 0.00 0.00 0.00 10.00 = -102.00");
    // Row 3 is 460 from voucher 1, 190 from the counter-lines of invoice 3 and 230 from voucher 2:
    // 880.
    EXPECT_EQ(column("af"), "940.00 0.00 880.00 0.00 0.00 0.00 0.00 = 1 820.00");

    // The 9th alone loses the profit of 1 made on the 10th: -102 - 1 = -103. An empty first date
    // leaves the start open, whereas an empty last date, or one before the first, gives zeros.
    for (const auto& [from, to, profit, purchases] : {std::array{"09032026", "09032026", "-103.00", "420.00"},
                                                      {"", "08032026", "0.00", "1 400.00"},
                                                      {"08032026", "", "0.00", "0.00"},
                                                      {"10032026", "08032026", "0.00", "0.00"}}) {
        w.enter("rD1", from);
        w.enter("rD2", to);
        EXPECT_EQ(w.texts({"rtotben", "rtotaf"}), Texts({profit, purchases})) << from << ' ' << to;
    }
}

TEST_F(Figures, TheProfitLinesMakeTheProfitOfTheStatistics)
{
    Driver w(addWindows, "ben", books);
    w.enter("rD1", "08032026");
    w.snapshot();
    w.type("\n\n");
    // The exact cost is 596.375 and the exact profit 32.625. They are printed as 596.37 and 32.63,
    // which still add up to 629.00. Unlike the statistics, these lines count BAYN EXP 30 and leave
    // the cancelled documents out.
    expectLines(only(w), "ben",
                {"09/03/2026 1 ALAMI JAWAL 10 15 9.60 6.00 144.00 141.00 3.00",
                 "09/03/2026 2 BOUTIQUE CHARGEUR 1 55.00 25.00 55.00 45.00 10.00", "TOTAL 41 629.00 596.37 32.63"});

    w.enter("rD2", "");
    w.press("CONSULTER");
    EXPECT_EQ(w.messages(), Texts({"Conffirmation: Entrer une date de votre choix"}));
    w.enter("rD1", "10032026");
    w.press("CONSULTER");
    expectLines(only(w), "ben", {"TOTAL 5 48.00 47.00 1.00"});
}

TEST_F(Figures, ALongDesignationAndALongClientNameReadWhole)
{
    const QString designation = "REGLEMENT DE LA FACTURE D'ELECTRICITE ET D'EAU DU MOIS DE FEVRIER POUR LE LOCAL DE LA "
                                "BOUTIQUE ET POUR LE DEPOT DU QUARTIER";
    const QString client = "COOPERATIVE DES EPICIERS ET MARCHANDS DE JOURNAUX DU QUARTIER DE L'ANCIENNE GARE";
    books.commit([&] {
        post(books, CashEntry{.date = today(), .op = op::in, .des = designation, .mont = 1_dh, .caisse = box::till});
        // Renames the client on each of his lines, so that no invoice carries two names.
        books.atf.updateAll([](const Row<Line>& line) { return line[&Line::cli] == "ALAMI"; },
                            [&](Line& line) { line.cli = client; });
    });
    // Every word, in its order, though the lines of a cell alternate with the other columns.
    const auto readsWhole = [](const Printed& report, const QString& text) {
        QStringList words;
        for (const QString& word : text.split(' '))
            words.push_back(QRegularExpression::escape(word));
        const QRegularExpression whole(words.join(".*"), QRegularExpression::DotMatchesEverythingOption);
        EXPECT_TRUE(whole.match(report.text()).hasMatch()) << report.text().toStdString();
        // An ellipsis would mean that a text was cut to fit its column.
        EXPECT_FALSE(report.text().contains("…"));
    };
    {
        Driver w(addWindows, "ras", books);
        w.press("details-rtc");
        readsWhole(only(w), designation);
    }
    Driver profit(addWindows, "ben", books);
    profit.enter("rD1", "08032026");
    profit.type("\n\n");
    readsWhole(only(profit), client);
}

TEST_F(Figures, RateFreeProfitLeavesCancelledSalesOut)
{
    Driver w(addWindows, "ben10", books);
    w.type("01032026\n\n\n");
    w.snapshot();
    // 2 × 20 = 40 less 2 × 12 = 24. The cancelled sale of 3 would have brought the quantity to 5.
    expectLines(only(w), "ben10",
                {"10/03/2026 1 ALAMI CABLE USB 2 20.00 12.00 40.00 24.00 16.00", "TOTAL 2 40.00 24.00 16.00"});
}

TEST_F(Figures, SalesTurnoverTakesEachStandingInvoiceOnce)
{
    // A line of invoice 1 that lies apart from the others.
    books.atf.append(*books.atf.find(where(&Line::numf, 1)));
    Driver w(addWindows, "chiffre", books);
    for (const char* control : {"rD2", "rnom", "ETAT DETAILLEE", "ETAT DETAILLEE GLOBAL"})
        EXPECT_FALSE(w.isEnabled(control)) << control;
    w.type("09032026\n\n");
    w.choose("rnom", "ALAMI");
    w.snapshot();
    w.press("ETAT DETAILLEE GLOBAL");
    // The global statement ignores the chosen ALAMI: invoice 2 belongs to the counter client.
    expectLines(statement(w), "AFF", {"CHIFFRE AFFAIRE VENTE", "09/03/2026 2 3 245.00", "TOTAL 677.00"});

    w.enter("rD1", "10032026");
    w.press("ETAT DETAILLEE");
    expectLines(statement(w), "AFF", {"ALAMI", "10/03/2026 5 8 48.00", "TOTAL 48.00"});
    // Both invoices of ALAMI are here, though the report started on the 10th and shows the second
    // one alone.
    EXPECT_EQ(buffer(), Texts({"2|1|09/03/2026|384.00|", "8|5|10/03/2026|48.00|"}));
}

TEST_F(Figures, PurchaseTurnoverTakesASupplierBeforeAnyDate)
{
    Driver w(addWindows, "chiffre1", books);
    w.type("\n\n\n");
    expectLines(statement(w), "AFF1", {"Aucune ligne"});
    EXPECT_EQ(buffer(), Texts());
    w.select("rnom", "ATLAS");
    w.press("ETAT DETAILLEE");
    // Without a date the report has no line, yet the supplier's voucher is already in the table.
    expectLines(statement(w), "AFF1", {"ATLAS", "Aucune ligne"});
    EXPECT_EQ(buffer(), Texts({"1|1|08/03/2026|1 400.00|"}));

    w.enter("rD1", "08032026");
    w.type("\n");
    w.snapshot();
    w.press("ETAT DETAILLEE GLOBAL");
    expectLines(statement(w), "AFF1", {"CHIFFRE AFFAIRE ACHAT", "08/03/2026 1 1 1 400.00", "TOTAL 1 400.00"});
}

TEST_F(Figures, TotalTurnoverIsThatOfAllClients)
{
    Driver w(addWindows, "chiffreaff", books);
    w.type("01032026\n\n\n");
    w.snapshot();
    expectLines(statement(w), "AFF", {"CHIFFRE TOTAL", "TOTAL 677.00"});
}

} // namespace
} // namespace korvale::statements
