/*
 * Plays through the windows that keep cards, suppliers, clients, depots, brands and stock, and
 * compares the tables and printed reports with what was typed. Each test fills the books directly
 * or through earlier windows, opens a window by its short name and works it by keyboard and mouse.
 * Many cases check that a change in one table reaches the others that repeat the same name, and
 * that a refused entry leaves them all alone. `messages()` hands over what was said since it was
 * last asked, so an expected list covers the steps since the previous check.
 */
#include "catalogue/windows/windows.h"
#include "support/driver.h"

#include <QClipboard>

namespace korvale::catalogue {
namespace {

using Catalogue = Shop;

Texts cards(const Table<Card>& table)
{
    return dump(table, &Card::nom, &Card::type, &Card::type1, &Card::cat, &Card::se);
}

// One day's work in a folder as the program creates it. The windows follow in the order in which a
// new shop needs them, and each relies on the records that the ones before it left.
TEST_F(Catalogue, FromTheShippedFolderToTheStockStatement)
{
    const TemporaryFolder parent;
    const dbf::Path path = parent.path() / "donnees";
    outputOf(PROGRAMS "/mkdata", {path.c_str()});
    Books shipped(path);
    shipped.uti.replace({{administrator}});
    {
        Driver w(addWindows, "nou", shipped);
        w.type("\n\n\n10\n\n25\n\n");
        w.press("NOUVEAU");
        w.press("INWI");
        w.press("Express");
        // A comma is taken as the decimal point. The name of the card carries the value rounded to
        // 13, while the face value stays 12.50.
        w.type("12,5\n\n");
        w.snapshot();
        EXPECT_EQ(cards(shipped.cat), Texts({"JAWAL 10|JAWAL|JAWAL|10.00|25", "INWI EXP 13|INWI EXP|INWI|12.50|0"}));
    }
    {
        Driver w(addWindows, "four", shipped);
        w.type("\n1\natlas\n\n");
        w.press("MODIFIER");
        w.enter("rtauxj", "6.5");
        w.snapshot();
        w.press("ENREGISTRER");
        EXPECT_EQ(dump(shipped.bia, &Supplier::cd, &Supplier::bia, &Supplier::tauxj), Texts({"1|ATLAS|6.50"}));
    }
    {
        Driver w(addWindows, "client", shipped);
        w.type("\nab12\nalami\nkarim\n4\n\n5\n\n\n\nrue des orangers\n\n");
        w.snapshot();
        EXPECT_EQ(dump(shipped.cre, &Client::cin, &Client::nom, &Client::prenom, &Client::tauxj, &Client::tauxi,
                       &Client::adr),
                  Texts({"AB12|ALAMI|KARIM|4.00|5.00|RUE DES ORANGERS"}));
    }
    {
        Driver w(addWindows, "stock", shipped);
        w.press("INWI");
        // The rate first, then the quantities for the main and the small stock. A rate of 8 on
        // 12.50 gives the price 11.50, and 6.5 on 10 gives 9.35; both are checked further down.
        w.type("\n8\n7\n0\n\n");
        w.press("JAWAL");
        w.type("\n6.5\n100\n20\n");
        w.snapshot();
        w.type("\n");
    }
    {
        Driver w(addWindows, "affect", shipped);
        // The main stock holds 100 of this card, so 101 is refused. The 30 that follow leave 70
        // there and make 20 + 30 = 50 in the small stock.
        w.type("\n\n\n101\n");
        EXPECT_EQ(w.messages(), Texts({"ATTENTION: QUANTITE NON VALIDE.............."}));
        w.type("30\n");
        w.snapshot();
        w.type("\n");
    }
    Printed statement;
    {
        Driver w(addWindows, "stockg", shipped);
        w.snapshot();
        w.press("APPERCU/IMPRIMER");
        statement = w.reports().at(0);
    }
    EXPECT_THAT(statement, HasLine("JAWAL 10 70 50 120"));
    // The main column is 70 + 7 and the small one 50 + 0.
    EXPECT_THAT(statement, HasLine("TOTAL 77 50 127"));
    Driver w(addWindows, "der", shipped);
    w.press("APPERCU/IMPRIMER");
    EXPECT_EQ(w.reports().at(0).lines, statement.lines) << "today's snapshot prints as the statement did";
    // Printing needs these lines: each card with its two quantities on the day in question. The
    // test day is 10 March 2026.
    EXPECT_EQ(dump(shipped.stockdat, &StockLine::nom, &StockLine::qte1, &StockLine::qte2, &StockLine::date),
              Texts({"JAWAL 10|70|50|10/03/2026", "INWI EXP 13|7|0|10/03/2026"}));
    // Each card has one lot in each stock at the same price, even where the quantity is 0.
    EXPECT_EQ(dump(shipped.frrk, &Lot::id, &Lot::pach), Texts({"1|9.35", "1|9.35", "7|11.50", "7|11.50"}));
    // The total of a card covers both stocks, so the transfer has not changed the 120.
    EXPECT_EQ(dump(shipped.chhal, &CardTotal::type, &CardTotal::cat, &CardTotal::qte),
              Texts({"INWI EXP|12.50|7", "JAWAL|10.00|120"}));
    EXPECT_EQ(dump(shipped.ctl, &AuditLine::op),
              Texts({"Ajjout fournisseur : atlas", "Ajjout  client : alami", "Affectation vers le stock n°2"}));
}

// The lots are added out of order and with different quantities, so every figure of the statement
// can be traced to its lot.
TEST_F(Catalogue, TheStatementRunsByOperatorThenByFaceValue)
{
    addLot(addCard(otherArticles, 5_dh, "PUCE"), Place::Main, 10_pc, 1);
    addLot(addCard("JAWAL EXP", 20_dh), Place::Small, 6_pc, 2);
    addLot(addCard("JAWAL", 50_dh), Place::Main, 6_pc, 3);
    addLot(addCard("TELE-CARTE", 10_dh), Place::Main, 5_pc, 4);
    const Card jawal = addCard("JAWAL", 10_dh);
    addLot(jawal, Place::Main, 7_pc, 5);
    addLot(jawal, Place::Small, 6_pc, 6);
    addLot(addCard("MEDITEL", 20_dh), Place::Small, 6_pc, 7);
    addLot(addCard("INWI EXP", 10_dh), Place::Small, 6_pc, 8);
    Driver w(addWindows, "stockg", books);
    // Read once the window is open, the lots stand in the order of the statement: by operator
    // number, then by face value. The article without an operator comes last although its value is
    // the lowest, and the two lots of one card keep the order in which they were added.
    EXPECT_EQ(dump(books.frrk, &Lot::id, &Lot::nom, &Lot::taux),
              Texts({"1|JAWAL 10|7.00", "1|JAWAL 10|6.00", "1|JAWAL 50|6.00", "2|MEDITEL 20|6.00",
                     "6|TELE-CARTE 10|5.00", "7|INWI EXP 10|6.00", "7|JAWAL EXP 20|6.00", "8|PUCE|10.00"}));
    w.press("APPERCU/IMPRIMER");
    const Texts lines = w.reports().at(0).lines;
    const qsizetype head = lines.indexOf("Recharge Grand stock Petit stock Total");
    ASSERT_GE(head, 0) << lines.join('\n').toStdString();
    // Both lots of the first card share a line, 5 in the main and 6 in the small stock. The
    // columns add up to 13 and 23, hence 36.
    EXPECT_EQ(lines.mid(head + 1, 8),
              Texts({"JAWAL 10 5 6 11", "JAWAL 50 3 0 3", "MEDITEL 20 0 7 7", "TELE-CARTE 10 4 0 4",
                     "INWI EXP 10 0 8 8", "JAWAL EXP 20 0 2 2", "PUCE 1 0 1", "TOTAL 13 23 36"}));
}

TEST_F(Catalogue, SnapshotsAndDepotsPrintTheirOwnLines)
{
    stockUp();
    books.logo.replace({{.sos = "TELE BOUTIQUE ANFA"}});
    books.stockdat.replace({{"HIER", 1, 2, today().addDays(-1)}, {"CE JOUR", 3, 4, today()}});
    {
        Driver w(addWindows, "der", books);
        w.snapshot();
        // The date asked for is the day before the test day, so only the line with 1 and 2 is
        // printed and the one with 3 and 4 is left out.
        w.type("09032026\n\n");
        EXPECT_THAT(w.reports().at(0), HasLine("TOTAL 1 2 3"));
    }
    Driver w(addWindows, "stockhan", books);
    w.choose("rcd", "1");
    w.snapshot();
    w.press("APERCU");
    w.press("IMPRIMER");
    const std::vector<Printed> reports = w.reports();
    EXPECT_THAT(reports.at(0), HasLine("TELE BOUTIQUE ANFA"));
    EXPECT_THAT(reports.at(0), HasLine("JAWAL 10 JAWAL 10.00 6.00 100"));
    EXPECT_THAT(reports.at(0), HasLine("TOTAL 140"));
    // The first button shows the report on the screen, the second sends it to the printer.
    EXPECT_TRUE(reports.at(1).onPaper);
}

TEST_F(Catalogue, NoTwoCardsShareANameAndNoneInStockIsRemoved)
{
    stockUp();
    addCard("BAYN", 30_dh);
    const Texts before = cards(books.cat);
    Driver w(addWindows, "nou", books);
    for (const char* entry : {"chargeur\n99\n\n", "autre\n60\n\n"}) {
        w.press("NOUVEAU");
        w.press("AUTRES");
        w.type(entry);
        EXPECT_EQ(w.messages(), Texts({"INFORMATION: Article deja saisie"}));
    }
    w.press("SUPPRIMER");
    // A card in stock is refused at once, without a question to confirm.
    EXPECT_EQ(w.messages(), Texts({"AVERTISSEMENT: IMPOSSIBLE DE SUPPRIMER CET ARTICLE ELLE EST EN STOCK"}));
    w.pick("cards", "BAYN 30");
    w.answer(true);
    w.press("SUPPRIMER");
    EXPECT_EQ(w.messages().size(), 1);
    // The card added last is gone and the four others are unchanged, so neither of the refused
    // entries was stored.
    EXPECT_EQ(cards(books.cat), before.first(4));
}

TEST_F(Catalogue, RateFreeArticlesHaveTheirOwnTablesAndPricesForRates)
{
    {
        Driver w(addWindows, "nou10", books);
        // The reserve is grey until the name is left: a click there leaves the name first.
        w.type("\nCoque");
        w.click("rse");
        w.type("5\n\n");
        w.snapshot();
        EXPECT_EQ(cards(books.cat10), Texts({"Coque|||0.00|5"}));
    }
    {
        Driver w(addWindows, "stock10", books);
        // Without rates the purchase price is typed itself. Two lots are entered: 10 and 1 at
        // 14.50, then 4 and 0 at 15.
        w.type("\n14.5\n10\n1\n\n\n15\n4\n0\n");
        w.snapshot();
        w.type("\n");
    }
    Driver w(addWindows, "affect10", books);
    // A negative quantity brings goods back to the main stock. The small stock has only 1, so -2
    // is refused, which is the one message expected, and -1 goes through: 10 + 1 = 11 and 1 - 1 =
    // 0.
    w.type("\n\n-2\n-1\n");
    w.snapshot();
    w.type("\n");
    EXPECT_EQ(w.messages().size(), 1);
    EXPECT_EQ(w.rows("cards"), Texts()) << "the next transfer needs the window anew";
    EXPECT_EQ(dump(books.frrk10, &Lot::type, &Lot::cd, &Lot::pach, &Lot::qte),
              Texts({"Coque|1|14.50|11", "Coque|2|14.50|0", "Coque|1|15.00|4", "Coque|2|15.00|0"}));
    // 11 + 4, the same as before the transfer.
    EXPECT_EQ(dump(books.chhal10, &CardTotal::type, &CardTotal::qte), Texts({"Coque|15"}));
    EXPECT_TRUE(books.frrk.isEmpty());
}

TEST_F(Catalogue, ARateFreeArticleTakesThePastedNameAndAWholeReserve)
{
    Driver w(addWindows, "nou10", books);
    w.type("\n");
    // The name field holds one line, so a text of two lines is cut at the first break and the user
    // is told.
    QGuiApplication::clipboard()->setText("Coque\nrouge et noire\n");
    w.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.messages(),
              Texts({"AVERTISSEMENT: Le texte collé tient sur plusieurs lignes : seule la première a été prise."}));
    w.type("\n");
    for (const auto& [typed, refusal] : wholeNumberRefusals) {
        // Selects the refused text, so that the next one replaces it instead of being added to it.
        w.key(Qt::Key_A, Qt::ControlModifier);
        w.type(typed + QString('\n'));
        w.click("ENREGISTRER");
        // The rule speaks twice: when Enter leaves the field, and again when the button settles
        // what was never accepted.
        EXPECT_EQ(w.messages(), Texts(2, refusal));
        EXPECT_EQ(w.focus(), "rse");
        EXPECT_TRUE(books.cat10.isEmpty());
    }
    w.key(Qt::Key_A, Qt::ControlModifier);
    w.type("3\n\n");
    EXPECT_EQ(cards(books.cat10), Texts({"Coque|||0.00|3"}));
}

TEST_F(Catalogue, InitialStockKeepsATypedPriceAndRefusesACardThatMoved)
{
    addCard(otherArticles, 900_dh, "PORTABLE");
    addCard("JAWAL", 10_dh);
    // A line that names the card is enough to make its initial stock fixed.
    books.atf.append({.ann = yes, .nom = "JAWAL 10"});
    Driver w(addWindows, "stock", books);
    w.type("\n\n");
    EXPECT_EQ(w.messages(),
              Texts({"ATTENTION: IL YA UN MOUVEMENT SUR CETTE RECHARGE IMPOSSIBLE DE MODIFIER LE STOCK"}));
    w.key(Qt::Key_F7);
    w.type("\n700\n3\n\n\n");
    // 700 for a value of 900 is a rate of 22.22 after rounding. Working the price out again from
    // that rate would give 700.02, so the typed price has to be stored as it is.
    EXPECT_EQ(dump(books.frrk, &Lot::taux, &Lot::pach, &Lot::qte), Texts({"22.22|700.00|3", "22.22|700.00|0"}));
}

TEST_F(Catalogue, TheInitialStockAtAnotherRateCountsEveryLotInTheTotal)
{
    addLot(addCard("INWI", 50_dh), Place::Main, 8_pc, 40);
    Driver w(addWindows, "stock", books);
    w.press("INWI");
    w.pick("cards", "INWI 50");
    // Picking the card shows what its existing lot already holds, 40 in the main stock.
    EXPECT_EQ(w.texts({"rqte1", "rqte2", "rtot"}), Texts({"40", "0", "40"}));
    w.type("9\n5\n5\n");
    w.press("VALIDER");
    // Another rate makes new lots beside the old one, and the total becomes 40 + 5 + 5 = 50.
    EXPECT_EQ(lots(), Texts({"INWI 50|1|8.00|40", "INWI 50|1|9.00|5", "INWI 50|2|9.00|5"}));
    EXPECT_EQ(totals(), Texts({"INWI|50.00|50"}));
}

TEST_F(Catalogue, OfferedGoodsKeepTheirValueInTheSmallStock)
{
    addLot(addCard("JAWAL", 10_dh), Place::Main, offeredRate, 10);
    // Goods at the offered rate have their value in a second rate, which must go along with the
    // part that is moved.
    books.frrk.updateAll(dbf::everyRow, [](Lot& lot) { lot.tauxx = 6_pc; });
    Driver w(addWindows, "affect", books);
    w.type("\n\n\n4\n\n");
    EXPECT_EQ(dump(books.frrk, &Lot::han, &Lot::qte, &Lot::tauxx), Texts({"GRAND STOCK|6|6.00", "PETIT STOCK|4|6.00"}));
    EXPECT_EQ(totals(), Texts({"JAWAL|10.00|10"}));
}

TEST_F(Catalogue, AfterARefusedQuantityAnotherLotIsPickedAtOnce)
{
    const Card jawal = addCard("JAWAL", 10_dh);
    addLot(jawal, Place::Main, 6_pc, 10);
    addLot(jawal, Place::Main, 7_pc, 5);
    Driver w(addWindows, "affect", books);
    w.type("\n\n\n11\n");
    EXPECT_EQ(w.messages(), Texts({"ATTENTION: QUANTITE NON VALIDE.............."}));
    // The press on the list drops the refused 11 without running its rule again, because the pick
    // starts the line anew.
    w.pick("mainLots", w.rows("mainLots").at(1));
    EXPECT_EQ(w.messages(), Texts()) << "the refused quantity is dropped, and not refused again";
    EXPECT_EQ(w.focus(), "rqte");
    w.type("5\n");
    w.press("VALIDER");
    // The five pieces come from the second lot and keep its rate of 7; the first lot is untouched.
    EXPECT_EQ(lots(), Texts({"JAWAL 10|1|6.00|10", "JAWAL 10|1|7.00|0", "JAWAL 10|2|7.00|5"}));
}

TEST_F(Catalogue, ARefusedValueLeftByAClickInTheListIsNeverRecorded)
{
    const QString tooLarge = "AVERTISSEMENT: MONTANT TROP GRAND............";
    {
        Driver w(addWindows, "nou", books);
        w.press("NOUVEAU");
        w.press("JAWAL");
        w.press("Normal");
        w.type("50\n");
        EXPECT_EQ(w.focus(), "ENREGISTRER");
        w.enter("rcat", "100000");
        w.click("cards");
        w.click("ENREGISTRER");
        // The three refusals come from leaving the field, from the click in the list and from the
        // button.
        EXPECT_EQ(w.messages(), Texts(3, tooLarge)) << "ENREGISTRER runs the rule of the face value first";
        EXPECT_EQ(w.focus(), "rcat");
        EXPECT_EQ(cards(books.cat), Texts());
    }
    addCard(otherArticles, 0.01_dh, "PIECE");
    Driver w(addWindows, "stock", books);
    w.key(Qt::Key_F7);
    w.pick("cards", "PIECE");
    w.enter("rpach", "10000");
    w.enter("rqte1", "2");
    w.enter("rqte2", "1");
    // The quantities were entered under a price of 10000. The price is then raised by one
    // hundredth and refused, and the button must not fall back on the earlier price.
    w.enter("rpach", "10000.01");
    w.click("cards");
    w.click("VALIDER");
    for (const QString& message : w.messages())
        EXPECT_EQ(message, "ATTENTION: MONTANT TROP GRAND............");
    EXPECT_EQ(lots().filter("PIECE"), Texts()) << "nothing from the refused price";
}

TEST_F(Catalogue, ASupplierWithCreditIsRenamedEverywhereAndNeverRemoved)
{
    stockUp();
    books.bia.append({{.tauxj = 9_pc}, 2, "RIF"});
    post(books, SupplierEntry{.bia = "ATLAS", .mont = 5_dh, .nat = op::owed});
    // Lines of both suppliers are put into several tables, with and without rates, so that a
    // rename which forgets a table or touches the other supplier shows up.
    books.atf.replace({{.bia = "ATLAS"}, {.bia = "RIF"}});
    books.siki.append({"ATLAS"});
    books.atf10.append({.bia = "ATLAS"});
    books.bn.append({.bia = "ATLAS"});
    Driver w(addWindows, "four", books);
    w.pick("list", "1|ATLAS");
    w.press("SUPPRIMER");
    w.press("MODIFIER");
    // Case does not matter when names are compared. A name that exists loads its supplier, and
    // saving is blocked so that the change cannot land on that other record.
    w.enter("rbia", "rif");
    EXPECT_EQ(w.messages(), Texts({"CONFIRMATION: IMPOSSIBLE DE SUPPRIMER CE FOURNISSEUR  IL A DES CREDITS",
                                   "INFORMATION: FOURNISSEUR         DEJA         SAISIE"}));
    EXPECT_FALSE(w.isEnabled("ENREGISTRER")) << "loading another supplier ends the modification";

    w.pick("list", "1|ATLAS");
    w.press("MODIFIER");
    w.enter("rbia", "Souss");
    w.answer(true);
    w.press("ENREGISTRER");
    w.pick("list", "2|RIF");
    w.answer(true);
    w.press("SUPPRIMER");
    // One question for the rename and one for the removal.
    EXPECT_EQ(w.messages().size(), 2);
    EXPECT_EQ(dump(books.bia, &Supplier::bia, &Supplier::tauxj), Texts({"SOUSS|6.00"}));
    // The line of the removed supplier keeps his name; a removal does not reach into past records.
    EXPECT_EQ(dump(books.amri, &SupplierEntry::bia) + dump(books.atf, &Line::bia) +
                  dump(books.siki, &EarlierCheque::bia),
              Texts({"SOUSS", "SOUSS", "RIF", "SOUSS"}));
    EXPECT_EQ(dump(books.atf10, &Line::bia) + dump(books.bn, &PurchaseOrder::bia), Texts(2, "SOUSS"));
    // The log has the name as it was typed, while the tables hold it in capitals. The refused
    // removal leaves no trace in it.
    EXPECT_EQ(auditLog(), Texts({"Mise a jour fournisseur : Souss", "supprission fournisseur : RIF"}));
}

TEST_F(Catalogue, AClientsNewNameFollowsHisRecordsButNotANamesakes)
{
    books.cre.replace({{{}, "ALAMI", "", "A1"}, {{}, "ALAMI", "", "B2"}});
    // Two clients share a name and differ in `cin` only. The third entry has no `cin`, so its name
    // alone cannot tell whose it is.
    books.amr.replace({{.nom = "ALAMI", .cin = "A1", .mont = 5_dh}, {.nom = "ALAMI", .cin = "B2"}, {.nom = "ALAMI"}});
    books.atf.replace({{.cli = "ALAMI", .cin = "A1"}, {.cli = "ALAMI", .cin = "B2"}});
    books.atf10.replace({{.cli = "ALAMI", .cin = "A1"}});
    const auto ledger = [&] { return dump(books.amr, &ClientEntry::nom, &ClientEntry::cin); };
    Driver w(addWindows, "client", books);

    w.pick("list", "ALAMI||A1");
    w.press("MODIFIER");
    w.enter("rcin", "b2");
    EXPECT_EQ(w.messages(), Texts({"INFORMATION: C L I E N T    D E J A    E N R E G I S T R E"}));
    EXPECT_TRUE(w.isShown("MODIFIER")) << "loading another client ends the modification";

    w.pick("list", "ALAMI||A1");
    w.press("MODIFIER");
    w.enter("rcin", "c3");
    w.type("Bennani");
    w.press("VALIDER");
    // While a namesake exists, the entry without `cin` stays with the old name. Only entries that
    // match both name and `cin` take the new ones.
    EXPECT_EQ(ledger(), Texts({"BENNANI|C3", "ALAMI|B2", "ALAMI|"}));
    EXPECT_EQ(dump(books.atf, &Line::cli, &Line::cin) + dump(books.atf10, &Line::cli),
              Texts({"BENNANI|C3", "ALAMI|B2", "BENNANI"}));
    w.press("SUPPRIMER");
    EXPECT_EQ(w.messages(), Texts({"AVERTISSEMENT: IMPOSSIBLE DE SUPPRIMER CE CLIENT IL A DEJA UN CREDIT"}));

    w.pick("list", "ALAMI||B2");
    w.press("MODIFIER");
    w.enter("rnom", "TAZI");
    w.press("VALIDER");
    // Now no other client has the old name, so the entry without `cin` can only be his and
    // follows.
    EXPECT_EQ(ledger(), Texts({"BENNANI|C3", "TAZI|B2", "TAZI|"}));
    w.answer(true);
    w.press("SUPPRIMER");
    EXPECT_EQ(w.messages().size(), 1);
    EXPECT_EQ(w.rows("list"), Texts({"BENNANI||C3|"}));
}

TEST_F(Catalogue, EarlierBrandsAndReferencesFollowIntoTheStock)
{
    stockUp();
    // One lot already carries a brand and a reference that have no record of their own, as if it
    // had been stocked before they were entered.
    books.frrk.updateFirst(dbf::everyRow, [](Lot& lot) { lot.nou = "ZED", lot.ism = "R1"; });
    {
        Driver w(addWindows, "marque", books);
        w.type("\nzed\n\n");
        w.snapshot();
    }
    {
        Driver w(addWindows, "ref", books);
        w.press("NOUVEAU");
        w.choose("rcat", "10");
        w.choose("rnou", "ZED");
        // The reference is stored in capitals and thus meets the "R1" of the lot, which is why it
        // cannot be removed below.
        w.type("r1\n\n");
        w.press("SUPPRIMER");
        w.press("MODIFIER");
        w.answer(true);
        w.type("R2\n\n");
        w.snapshot();
        EXPECT_EQ(w.messages().value(0), "AVERTISSEMENT: IMPOSSIBLE DE SUPPRIMER CETTE REFERENCE IL EST EN STOCK");
    }
    Driver w(addWindows, "marque", books);
    // The existing brand is found whatever its case, and the window loads it, so MODIFIER then
    // works on that brand.
    w.type("\nZed\n");
    EXPECT_EQ(w.messages(), Texts({"INFORMATION: MARQUE DEJA SAISIE"}));
    w.press("MODIFIER");
    w.answer(true);
    w.type("yod\n\n");
    EXPECT_EQ(w.messages().size(), 1);
    EXPECT_EQ(dump(books.ism, &Reference::cat, &Reference::nou, &Reference::ism), Texts({"10|YOD|R2"}));
    // The new brand and the new reference have both reached the lot, while the lot without a brand
    // stays blank.
    EXPECT_EQ(dump(books.frrk, &Lot::nou, &Lot::ism).first(2), Texts({"YOD|R2", "|"}));
}

TEST_F(Catalogue, TheTwoStocksCannotBeRenamedRenumberedOrRemoved)
{
    Driver w(addWindows, "han", books);
    w.type("\n3\ngarage\nrue 1\n\n");
    w.snapshot();
    w.pick("list", "1|");
    w.press("SUPPRIMER");
    w.press("MODIFIER");
    w.enter("rhan", "AUTRE");
    w.press("ENREGISTRER");
    w.press("MODIFIER");
    w.enter("rcd", "9");
    w.enter("rhan", "NEUF");
    w.press("ENREGISTRER");
    // One refusal each for the removal, for the new name and for the new number with a new name.
    EXPECT_EQ(w.messages().filter("NE PEUVENT ETRE").size(), 3);
    w.press("MODIFIER");
    w.enter("rhan", "garage");
    EXPECT_EQ(w.texts({"rcd", "rhan"}), Texts({"3", "GARAGE"}));
    EXPECT_FALSE(w.isEnabled("ENREGISTRER")) << "loading another depot ends the modification";
    w.pick("list", "1|");
    w.press("MODIFIER");
    // Leaving the name unchanged is also answered as a depot already entered, hence the second
    // message; MODIFIER is then pressed again.
    w.click("rhan");
    w.type("\n");
    EXPECT_EQ(w.messages(), Texts(2, "INFORMATION: DEPOT         DEJA         SAISIE"));
    w.press("MODIFIER");
    // The address is free to change, even for the two stocks, as long as number and name are left
    // alone.
    w.enter("rloc", "cave");
    w.press("ENREGISTRER");
    EXPECT_EQ(w.rows("list"), Texts({"1|GRAND STOCK|CAVE", "2|PETIT STOCK|", "3|GARAGE|RUE 1"}));
}

} // namespace
} // namespace korvale::catalogue
