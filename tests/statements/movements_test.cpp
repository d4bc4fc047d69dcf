/*
 * Checks the statements that follow articles rather than money: stock sheets with a column per
 * card, the register of lines, entries and exits by card, and the movements of a day. The tests
 * set a period in a window, then compare the printed lines and the working tables with the
 * quantities of `History`. Cancelled documents are the main difference between the statements, as
 * some keep both the document and its counter-lines while others drop the two. The tests on the
 * bare shop fill sheets to their limits to see that no card, name or number is lost.
 */
#include "history.h"

namespace korvale::statements {
namespace {

using Movements = History;

TEST_F(Movements, ASheetGoesFromTheOpeningStockToTheClosingStock)
{
    // Leaves a sorted copy of the lots behind, which opening the window has to delete.
    books.frrk.sortInto(books.ordre, &Lot::cat);
    Driver w(addWindows, "recap", books);
    EXPECT_FALSE(std::filesystem::exists(books.ordre.path()));
    EXPECT_EQ(w.text("rD1"), "10/03/2026");
    w.type("09032026");
    w.key(Qt::Key_F1);
    w.snapshot();
    std::vector<Printed> sheets = w.reports();
    ASSERT_EQ(sheets.size(), 3u);
    // 281 - 25 = 256 and 30 - 5 = 25. The 25 is net of the return: 20 + 10 - 5.
    expectLines(sheets[0], "recap3", {"Stock de départ 281 30", "10:00:00 2 -25 -5", "Stock de clôture 256 25"});
    expectLines(sheets[2], "recap3", {"Aucune ligne"});
    EXPECT_EQ(dump(books.ordreCat, &Card::nom, &Card::ord), Texts({"JAWAL 10|1", "JAWAL EXP 20|2"}));

    w.press("Tous");
    EXPECT_EQ(w.text("rtype1"), "JAWAL");
    // Cancelled documents appear with their counter-lines and balance out: -4 and 4 for invoice 3,
    // 5 and -5 for voucher 2. The column of 60 therefore loses just the 2 sold by invoice 2.
    expectLines(w.reports().at(0), "recap1",
                {"Stock de départ 8 10 60 281 30", "11:00:00 3 -1 -3 -2", "12:00:00 4 -4", "12:00:00 5 4",
                 "13:00:00 6 5", "13:00:00 7 -5", "Stock de clôture 7 7 58 256 25"});
}

TEST_F(Shop, NoCardIsLostAtASeamOrAfterTheThirdSheet)
{
    for (int value = 1; value <= 60; ++value)
        addLot(addCard("TELE-CARTE", Money::whole(value * 5)), Place::Main, 5_pc, value == 1 ? 12000 : 100 + value);
    // A sheet has 18 columns, so cards 18 and 19 lie on either side of the first seam. Cards 55
    // and 60 are the first and the last of the fourth sheet, and none of the third sheet's cards
    // moves.
    for (const auto& [value, time] : {std::pair{18, "09:00:01"}, {19, "09:00:02"}, {55, "09:00:03"}, {60, "09:00:04"}})
        books.atf.append({.num = 7,
                          .date = today(),
                          .op = op::sale,
                          .cat = Money::whole(value * 5),
                          .type = "TELE-CARTE",
                          .qte = value,
                          .time = time + QString(".50")});
    Driver w(addWindows, "recap", books);
    w.press("Tous");
    const std::vector<Printed> sheets = w.reports();
    ASSERT_EQ(sheets.size(), 4u);
    EXPECT_THAT(sheets[0], HasLine("09:00:01 7 -18"));
    EXPECT_THAT(sheets[1], HasLine("09:00:02 7 -19"));
    EXPECT_THAT(sheets[2], HasLine("Aucune ligne"));
    // The opening stock adds what was sold since to what is left: 155 + 55 = 210 for card 55 and
    // 160 + 60 = 220 for card 60.
    EXPECT_THAT(sheets[3], HasLine("Stock de départ 210 156 157 158 159 220"));
    using R = MovementRow;
    // Both sales bear number 7, so they share one row, which shows the later time.
    EXPECT_EQ(dump(books.recap, &R::num, &R::hh, &R::q1, &R::q2, &R::q6), Texts({"7|09:00:04|-55|0|-60"}));
}

using Word = Printed::Word;

/// The words of a PDF's first page.
std::vector<Word> wordsOf(const Printed& report)
{
    std::vector<Word> words = report.words();
    // Pages are counted from 0.
    std::erase_if(words, [](const Word& word) { return word.page > 0; });
    return words;
}

TEST_F(Shop, LongArticleNamesAreReadWholeOverTheirColumns)
{
    const Texts names = {"ECOUTEURS BLUETOOTH", "CHARGEURVOITUREUSB-C", "SUPPORTTELEPHONEVELO", "CARTE MEMOIRE 128 GO",
                         "PORTE-CLES LUMINEUX", "WWWWWWWWWWWWWWWWWWWW", "ADAPTATEUR SECTEUR",   "PROTECTIONECRANVERRE"};
    // Article i sells i + 1 pieces, so the row -1 to -8 shows that each quantity stands under its
    // own article.
    for (int i = 0; i < int(names.size()); ++i) {
        addLot(addCard(otherArticles, Money::whole(i + 1), names[i]), Place::Small, 0_pc, 10);
        books.atf.append({.num = 1,
                          .date = today(),
                          .op = op::sale,
                          .cat = Money::whole(i + 1),
                          .type = otherArticles,
                          .qte = i + 1,
                          .time = "09:00:00.00"});
    }
    // A full sheet, with the longest names of cards.
    for (const int face : {5, 10, 20, 50, 100, 200})
        addCard("JAWAL", Money::whole(face));
    for (const QString type : {"BAYN EXP", "INWI", "MEDITEL EXP", "TELE-CARTE EXP"})
        addCard(type, 100_dh);
    Driver w(addWindows, "recap", books);
    w.press("Tous");
    const Printed sheet = w.reports().at(0);
    EXPECT_THAT(sheet, HasLine("09:00:00 1 -1 -2 -3 -4 -5 -6 -7 -8"));

    // The headings stand between the subtitle and the first row, those of the cards aligned on the right.
    const std::vector<Word> words = wordsOf(sheet);
    const auto boxOf = [&](const QString& text) {
        const auto word = std::ranges::find(words, text, &Word::text);
        return word == words.end() ? QRectF() : word->box;
    };
    const QRectF subtitle = boxOf("feuille"), heure = boxOf("Heure"), first = boxOf("Stock");
    ASSERT_TRUE(subtitle.bottom() < heure.top() && heure.bottom() < first.top());
    // Headings are aligned on the right, so the pieces of a broken name share their right edge,
    // which serves as the key of the column.
    std::map<int, std::vector<Word>> columns;
    for (const Word& word : words)
        if (word.box.top() > subtitle.bottom() && word.box.bottom() < first.top())
            columns[qRound(word.box.right())].push_back(word);
    Texts headings;
    for (auto& [right, column] : columns) {
        // From top to bottom, so that joining the pieces gives the name back in its reading order.
        std::ranges::sort(column, {}, [](const Word& word) { return word.box.top(); });
        QString heading;
        for (const Word& word : column) {
            heading += word.text;
            // A long name may be set smaller, but not below three quarters of the height of an
            // ordinary heading.
            EXPECT_GE(word.box.height(), heure.height() * 3 / 4) << word.text.toStdString();
        }
        headings.push_back(heading.remove('-'));
    }
    // Spaces and hyphens are dropped on both sides, because a heading can break at a space or have
    // a hyphen added where it is cut.
    for (QString name : names + Texts{"TELE-CARTE EXP 100", "MEDITEL EXP 100"})
        EXPECT_TRUE(headings.contains(name.remove(' ').remove('-')))
            << name.toStdString() << " in " << headings.join(", ").toStdString();
}

TEST_F(Movements, TheRegisterOfLinesKeepsCancellations)
{
    const QString cancelledSale = "09/03/2026 4 Facture 3 annulée ALAMI INWI 50 47.50 4 190.00";
    const QString itsCounterLine = "09/03/2026 5 Annulation de facture ALAMI INWI 50 47.50 4 190.00";
    Driver w(addWindows, "rjfact", books);
    EXPECT_FALSE(w.isEnabled("rD1"));
    w.type("\n\n");
    EXPECT_FALSE(w.isEnabled("APERCU"));
    w.type("\n\n");
    w.snapshot();
    expectLines(only(w), "rjfact", {"10/03/2026 8 Facture 5 ALAMI JAWAL 10 9.60 5 48.00", "TOTAL 5 48.00"});

    // Counter-lines count on the opposite side. Sales give 45 cards and the 5 of cancelled voucher
    // 2, for 384 + 245 + 190 + 48 + 230 = 1097. Purchases give 100 + 11 + 10 + 5 and the 4 of
    // cancelled invoice 3, for 1400 + 230 + 190 = 1820.
    for (const auto& [kind, lines] :
         {std::pair<QString, Texts>{"Factures de ventes", {cancelledSale, "TOTAL 50 1 097.00"}},
          {"Bons d'achat", {itsCounterLine, "08/03/2026 1 Bon 1 ATLAS JAWAL 10 0.00 11 0.00", "TOTAL 130 1 820.00"}},
          {"Tous",
           {cancelledSale, itsCounterLine, "09/03/2026 7 Annulation de bon ATLAS INWI 50 46.00 5 230.00",
            "TOTAL 130 1 820.00 50 1 097.00"}}}) {
        w.press(kind);
        w.type("08032026");
        w.press("IMPRIMER");
        const Printed report = only(w);
        EXPECT_TRUE(report.onPaper);
        expectLines(report, {}, lines);
    }
}

TEST_F(Movements, EveryCardHasItsEntriesAndExits)
{
    // A card without any movement, which still gets its row of zeros at the end of the table.
    addCard("JAWAL", 20_dh);
    Driver w(addWindows, "details", books);
    w.type("08032026\n");
    EXPECT_FALSE(w.isEnabled("CONSULTER"));
    w.type("\n\n");
    w.snapshot();
    expectLines(only(w), "details", {"JAWAL 10.00 111 30", "TOTAL 130 50"});

    w.enter("rD1", "09032026");
    w.type("09032026\n\n");
    using R = CardMovement;
    // INWI 50 counts its cancellations both ways on the 9th: 5 + 4 = 9 in and 2 + 4 + 5 = 11 out.
    EXPECT_EQ(dump(books.details, &R::type, &R::cat, &R::qte1, &R::qte2),
              Texts({"JAWAL|10.00|0|25", "JAWAL EXP|20.00|0|5", "INWI|50.00|9|11", "AUTRES|60.00|0|1",
                     "BAYN EXP|30.00|0|3", "JAWAL|20.00|0|0"}));
}

TEST_F(Movements, ADayIsPreviewedWithoutCancellationsAndPrintedWithThem)
{
    // A purchase with the same face as BAYN EXP 30 but of another type: the printed day groups by
    // face, so both fall into the row of 30.00.
    books.atf.append(
        {.num = 9, .date = {2026, 3, 9}, .op = op::purchase, .cat = 30_dh, .type = "INWI", .qte = 2, .totgen = 56_dh});
    Driver w(addWindows, "bis", books);
    w.type("\n09032026\n\n");
    w.snapshot();
    // Without the cancelled documents, 30 cards of invoice 1 and 6 of invoice 2 go out, for 384 +
    // 245 = 629.
    expectLines(only(w), "BIS2", {"11:00:00 3 Facture 2 BOUTIQUE INWI 50 50.00 2 100.00", "TOTAL 2 0.00 36 629.00"});
    // The preview leaves the table empty; printing is what fills it.
    EXPECT_TRUE(books.bis.isEmpty());

    w.press("IMPRIMER");
    expectLines(only(w), {}, {"50.00 9 n° 5.6 11 n° 3.4.7 230.00", "TOTAL 11 45"});
    using R = DayMovement;
    // A movement number is listed once for each of its lines, hence 2.2 for the two lots of JAWAL
    // 10.
    EXPECT_EQ(dump(books.bis, &R::cat, &R::qtee, &R::nume, &R::qtes, &R::nums, &R::totgen),
              Texts({"10.00|0||25|2.2|384.00", "20.00|0||5|         2|384.00", "30.00|2|9|3|         3|56.00",
                     "60.00|0||1|         3|245.00", "50.00|9|5.6|11|3.4.7|230.00"}));

    w.enter("rD1", "");
    w.press("IMPRIMER");
    // Printing without a first date clears the rows of the previous print instead of leaving them.
    EXPECT_TRUE(books.bis.isEmpty());
}

TEST_F(Shop, ABusyDayPrintsEveryMovementNumber)
{
    books.atf.refill([](dbf::Writer<Line>& out) {
        // All sixty sales share one face, so a single row has to list 60 numbers of six digits:
        // 419 characters with the points between them.
        for (Whole num = 120001; num <= 120060; ++num)
            out.add({.num = num, .date = today(), .op = op::sale, .cat = 10_dh, .qte = 1});
    });
    Driver w(addWindows, "bis", books);
    w.type("\n\n");
    w.press("IMPRIMER");
    const QString printed = w.reports().at(0).text();
    for (Whole num = 120001; num <= 120060; ++num)
        EXPECT_EQ(printed.count(digits(num)), 1) << num;
}

} // namespace
} // namespace korvale::statements
