/*
 * Drives the "nou" and "stock" windows to the largest amounts they accept, then checks the
 * message, the disabled controls and the rows saved. A refused amount blocks the next step until a
 * smaller one is typed.
 */
#include "catalogue/windows/windows.h"
#include "support/driver.h"

namespace korvale::catalogue {
namespace {

using LargeValues = Shop;

TEST_F(LargeValues, TheCatalogueTakesNoFaceValueThatTheLongestCardNameWouldNotHold)
{
    Driver w(addWindows, "nou", books);
    w.press("NOUVEAU");
    w.press("TELE-CARTE");
    w.press("Express");
    w.type("99999.5\n");
    EXPECT_EQ(w.messages(), Texts({"AVERTISSEMENT: MONTANT TROP GRAND............"}));
    EXPECT_FALSE(w.isEnabled("ENREGISTRER"));
    w.type("99999.49\n\n");
    w.press("NOUVEAU");
    w.press("AUTRES");
    w.type("\n100000\n");
    EXPECT_EQ(w.messages(), Texts({"AVERTISSEMENT: MONTANT TROP GRAND............"})) << "whatever the type";
    EXPECT_EQ(dump(books.cat, &Card::nom, &Card::cat), Texts({"TELE-CARTE EXP 99999|99 999.49"}));
}

TEST_F(LargeValues, TheInitialStockTakesNoPriceWhoseRateTheLotsWouldNotHold)
{
    addCard(otherArticles, 0.01_dh, "PIECE");
    Driver w(addWindows, "stock", books);
    w.key(Qt::Key_F7);
    w.pick("cards", "PIECE");
    // The rate is (face - price) / face, so a face of 0.01 makes it huge: a price of 10000 gives
    // -99 999 900.00 %, and one centime more gives -100 000 000.00 %, a digit longer.
    w.enter("rpach", "10000.01");
    EXPECT_EQ(w.messages(), Texts({"ATTENTION: MONTANT TROP GRAND............"}));
    EXPECT_FALSE(w.isEnabled("rqte1"));
    w.enter("rpach", "10000");
    w.enter("rqte1", "2");
    w.enter("rqte2", "1");
    w.press("VALIDER");
    EXPECT_EQ(lots(), Texts({"PIECE|1|-99 999 900.00|2", "PIECE|2|-99 999 900.00|1"}));
}

} // namespace
} // namespace korvale::catalogue
