/*
 * Types face values into the "nou" window and checks the upper limit: 99999.5 would round to six
 * digits and is refused, while 99999.49 is saved as TELE-CARTE EXP 99999, a name of exactly 20
 * characters. AUTRES has the same limit.
 */
#include "catalogue/windows/windows.h"
#include "support/driver.h"

namespace korvale::catalogue {
namespace {

using FaceValue = Shop;

TEST_F(FaceValue, TakesNoValueThatTheLongestCardNameWouldNotHold)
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

} // namespace
} // namespace korvale::catalogue
