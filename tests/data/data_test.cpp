/*
 * Checks the arithmetic of prices, the running balances and numbers of the books, the current
 * user, the passwords and the program mkdata. The tests that post entries depend on the order of
 * the posts, since balances and numbers carry on from earlier records. The last test runs mkdata
 * as a separate program and then opens the folder it made.
 */
#include "data/password.h"
#include "support/shop.h"

#include <QElapsedTimer>

namespace korvale {
namespace {

TEST(Prices, RoundHalvesAwayFromZero)
{
    // 5.00 less 4.5 % is 4.775, which goes up to 4.78, and less 104.5 % is −0.225, which goes down
    // to −0.23.
    EXPECT_EQ(priceAt(5_dh, 4.5_pc), 4.78_dh);
    EXPECT_EQ(priceAt(5_dh, 4.51_pc), 4.77_dh);
    EXPECT_EQ(priceAt(5_dh, 104.5_pc), -0.23_dh);
    EXPECT_EQ(rateOf(30_dh, 20_dh), 33.33_pc);
    EXPECT_EQ(rateOf(30_dh, 50_dh), -66.67_pc);
    EXPECT_EQ(rateOf(0_dh, 20_dh), 0_pc);
    EXPECT_EQ(padded((-99.5_dh).rounded()), "      -100");
}

TEST(Prices, StatementsRoundOnce)
{
    const auto sum = [](Money start, Whole quantity) {
        ExactSum sum;
        sum.add(start);
        sum.add(5_dh, 4.5_pc, quantity);
        return sum.rounded();
    };
    // The sum keeps 1000 × 4.775 unrounded; rounding the price first would give 4780.
    EXPECT_EQ(sum(0_dh, 1000), 4775_dh);
    EXPECT_EQ(sum(5_dh, -1), 0.23_dh);
    EXPECT_EQ(sum(-5_dh, 1), -0.23_dh);
    EXPECT_EQ(sum(4.77_dh, -1), -0.01_dh);
}

TEST(Prices, FiguresAsWideAsTheFieldsAreExactOrRefused)
{
    const Money face = 99'999'999.99_dh;
    const Rate rate = Rate::fromUnits(-9'999'999'999);
    EXPECT_EQ(priceAt(face, rate), Money::fromUnits(10'000'009'997'999'999));
    EXPECT_EQ(rateOf(0.01_dh, Money::fromUnits(999'999'999'999)), Rate::fromUnits(-9'999'999'999'980'000));
    ExactSum sum;
    sum.add(face, rate, 9'999'999'999);
    EXPECT_THROW(sum.rounded(), TooLarge) << "far more than any amount holds";
    // Adding the opposite quantity but for one leaves the price of a single piece. The sum in
    // between is beyond 64 bits, so it must be held in something wider, and the refusal must leave
    // it intact.
    sum.add(face, rate, -9'999'999'998);
    EXPECT_EQ(sum.rounded(), Money::fromUnits(10'000'009'997'999'999)) << "nothing was lost on the way";

    const Money largest = Money::fromUnits(std::numeric_limits<qint64>::max());
    EXPECT_THROW(largest + 0.01_dh, TooLarge);
    // The range reaches one unit further below zero than above it, so −0.02 is the first step that
    // fails.
    EXPECT_THROW(-largest - 0.02_dh, TooLarge);
    EXPECT_THROW(Money::fromUnits(999'999'999'999) * 9'999'999'999, TooLarge);
    // The smallest 64-bit value cannot be negated within its type, so rounding must work without
    // doing so.
    EXPECT_EQ(Money::fromUnits(std::numeric_limits<qint64>::min()).rounded(), -92'233'720'368'547'758);
}

TEST_F(Shop, LedgersRunOneBalanceWhilePartiesAndBoxesAreSummed)
{
    post(books, CashEntry{.date = today(), .op = op::in, .mont = 100_dh, .caisse = box::till});
    post(books, CashEntry{.date = today(), .op = op::out, .mont = 40_dh, .caisse = box::safe});
    // Dated earlier but posted last: the balance goes on from 60 to 67. It names no box, so it
    // counts in neither box's sum.
    post(books, CashEntry{.date = today().addDays(-5), .op = op::in, .mont = 7_dh});
    EXPECT_EQ(dump(books.san, &CashEntry::num, &CashEntry::bal), Texts({"1|100.00", "2|60.00", "3|67.00"}));
    EXPECT_EQ(boxBalance(books, box::till), 100_dh);
    EXPECT_EQ(boxBalance(books, box::safe), -40_dh);
    // The date is compared with that of the entry posted last, five days ago, and not with the
    // latest date in the table, which is today.
    EXPECT_FALSE(checkCashDate(books, today().addDays(-5)));
    EXPECT_TRUE(checkCashDate(books, today().addDays(-6)));

    // The leading blank is ignored, so this entry belongs to ALI, while ALIA stays apart: 30 − 10
    // = 20. The ledger's own balance runs over both: 30 + 500 − 10 = 520.
    post(books, ClientEntry{.nom = " ALI", .mont = 30_dh, .op = op::credit});
    post(books, ClientEntry{.nom = "ALIA", .mont = 500_dh, .op = op::credit});
    post(books, ClientEntry{.nom = "ALI", .mont = 10_dh, .op = op::debit});
    post(books, SupplierEntry{.bia = "ALI", .mont = 8_dh, .nat = op::settled});
    EXPECT_EQ(partyBalance(books, Side::Client, "ALI"), 20_dh);
    EXPECT_EQ(partyBalance(books, Side::Supplier, "ALI"), -8_dh);
    EXPECT_EQ(books.amr.last().bal, 520_dh);
    EXPECT_EQ(books.amri.last().bal, -8_dh);
}

TEST_F(Shop, NumbersFollowTheLastMovementAndTheHighestDocuments)
{
    EXPECT_EQ(nextDocument(books.atf).numf, 1);
    books.atf.replace(
        {{.num = 9, .date = today(), .numf = 7}, {.num = 4, .date = today().addDays(-3), .numf = 2, .numb = 5}});
    // num goes on from the last record, 4, while numf and numb go on from the highest values, 7
    // and 5. checkDate, too, goes by the latest date, today, and not by the last record's.
    const NextDocument next = nextDocument(books.atf);
    EXPECT_EQ(std::tuple(next.num, next.numf, next.numb), std::tuple(5, 8, 6));
    EXPECT_FALSE(next.checkDate(today()));
    EXPECT_TRUE(next.checkDate(today().addDays(-1)));
}

TEST_F(Shop, TheAuditLineAndTheGateFollowTheCurrentUser)
{
    EXPECT_FALSE(checkAdministrator(books));
    logIn("Administrateur");
    EXPECT_TRUE(checkAdministrator(books));
    audit(books, "essai");
    // The gate still opens without the user's record, but the name in the audit line is looked up
    // and so comes out empty.
    books.uti.clear();
    EXPECT_TRUE(checkAdministrator(books));
    audit(books, "sans nom");
    EXPECT_EQ(
        dump(books.ctl, &AuditLine::nom, &AuditLine::date, &AuditLine::date1, &AuditLine::op),
        Texts({"Administrateur|10/03/2026 10:30:15|10/03/2026|essai", "|10/03/2026 10:30:15|10/03/2026|sans nom"}));
}

TEST_F(Shop, PasswordsAreSaltedAndEmptyMatchesOnlyEmpty)
{
    const QString stored = hashPassword("ÉTÉ");
    EXPECT_NE(stored, hashPassword("ÉTÉ"));
    // Normalising trims and capitalises but keeps the accents, so ETE does not match.
    EXPECT_TRUE(passwordMatches(normalisedPassword(" été "), stored, books.dz));
    EXPECT_FALSE(passwordMatches("ETE", stored, books.dz));
    EXPECT_FALSE(passwordMatches("", stored, books.dz));
    EXPECT_FALSE(passwordMatches("ÉTÉ", "", books.dz));
    EXPECT_TRUE(passwordMatches("", hashPassword(""), books.dz));
}

TEST_F(Shop, AStoredHashIsComputedOnlyWithinTheParametersThatThePasswordsAreWrittenWith)
{
    const QString ours = hashPassword("SESAME");
    const QString parameters = ours.section('$', 3, 3);
    // Stops here if the parameters moved, as the replacement below would then change nothing and
    // the costly cases would test our own hash.
    ASSERT_EQ(parameters, "m=65536,t=2,p=1");
    const auto with = [&](const QString& others) { return QString(ours).replace(parameters, others); };
    for (const char* costly : {"m=1048576,t=16,p=1", "m=65537,t=2,p=1", "m=65536,t=3,p=1", "m=65536,t=2,p=4",
                               "m=99999999999999999999999,t=2,p=1"}) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_THAT([&] { passwordMatches("SESAME", with(costly), books.dz); },
                    testing::ThrowsMessage<dbf::Error>(testing::HasSubstr(
                        "La table dz du dossier " + folder.path().string() + " : un mot de passe y est enregistré")))
            << costly;
        EXPECT_LT(clock.elapsed(), 1000) << costly;
    }
    // Cheaper ones are not refused, though the hash then differs; a form that cannot be read matches nothing.
    for (const char* cheaper : {"m=8192,t=2,p=1", "m=65536,t=1,p=1"})
        EXPECT_FALSE(passwordMatches("SESAME", with(cheaper), books.dz)) << cheaper;
    EXPECT_FALSE(passwordMatches("SESAME", "SESAME", books.dz));
}

TEST(Mkdata, MakesAFolderOnceAndStoresNoPassword)
{
    const TemporaryFolder parent;
    const dbf::Path path = parent.path() / "donnees";
    const Texts lines = outputOf(PROGRAMS "/mkdata", {path.c_str()}).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    const QString login = lines[0].section("ADMINISTRATEUR: ", 1);
    const QString initialisation = lines[1].section("INITIALISATION: ", 1);
    EXPECT_EQ(outputOf(PROGRAMS "/mkdata", {path.c_str()}, 1), "");

    Books books(path);
    books.check();
    EXPECT_TRUE(passwordMatches(login, books.dz.first().mot, books.dz));
    EXPECT_TRUE(passwordMatches(initialisation, books.reglage.first().mot, books.reglage));
    EXPECT_EQ(dump(books.han, &Depot::cd, &Depot::han), Texts({"1|GRAND STOCK", "2|PETIT STOCK"}));
    EXPECT_EQ(currency(books), "DHS");
    for (const auto& entry : std::filesystem::directory_iterator(path))
        for (const QString& password : {login, initialisation})
            EXPECT_EQ(contentOf(entry).find(password.toStdString()), std::string::npos) << entry;
}

} // namespace
} // namespace korvale
