/*
 * Prints and previews made-up reports and reads them back, to check page breaks, totals, the size
 * of tickets, how many rows a preview reads and the message after a failure. `sample()` builds the
 * reports. A `Responder`, created before anything is printed or previewed, collects the output and
 * the messages and acts in the preview window.
 */
#include "support/driver.h"
#include "ui/pager.h"

namespace korvale {
namespace {

// Rows 2, 9, 16 and so on carry a text long enough to wrap, which makes (count + 5) / 7 of them: 1
// among 8 rows, 2 among 9. With 1 000.00 on each row, a lost or repeated one shows in the counts.
Report sample(int count, Paper paper = Paper::A4)
{
    std::vector<CashEntry> entries;
    for (int i = 1; i <= count; ++i)
        entries.push_back(
            {.num = i, .des = i % 7 == 2 ? QString("trop long ").repeated(30) : "ligne", .mont = 1000_dh});
    Report report{
        .name = "essai", .paper = paper, .title = "ESSAI", .subtitle = "Mars", .closing = {{"Solde", "12.00", true}}};
    report.setTable<CashEntry>({{"N°", &CashEntry::num},
                                {"Libellé", &CashEntry::des},
                                Column<CashEntry>("Montant", &CashEntry::mont).summed()},
                               entries);
    return report;
}

TEST(Reports, EveryRowIsPrintedOnceWhereverThePagesBreak)
{
    Responder responder;
    int onePage = 1;
    // Finds how many rows fill one page, so that the counts tried next fall on the break and just
    // after it.
    while (Pager(sample(onePage + 1)).pageCount() == 1)
        ++onePage;
    for (const int count : {onePage, onePage + 1, onePage + 2, onePage + 3, 150}) {
        SCOPED_TRACE(count);
        const Report report = sample(count);
        print(report);
        const Texts lines = responder.reports().at(0).lines;
        const int pages = Pager(report).pageCount();
        // The total line matches too when the count ends in 1: for 11 rows, `11 000.00` contains
        // `1 000.00`.
        EXPECT_EQ(lines.filter("1 000.00").size(), count + (count % 10 == 1));
        EXPECT_EQ(lines.count("N° Libellé Montant"), pages);
        // A long text runs on over as many lines as it needs, whichever page it falls on.
        EXPECT_EQ(lines.join(' ').count("trop"), 30 * ((count + 5) / 7));
        EXPECT_FALSE(lines.join(' ').contains("…"));
        EXPECT_EQ(lines.sliced(lines.size() - 3), Texts({"TOTAL " + shown(1000_dh * count), "Solde 12.00",
                                                         "page " + digits(pages) + " / " + digits(pages)}));
    }
}

TEST(Reports, AnEmptyOneSaysSoAndATicketIsOnePageOfAnyLength)
{
    Responder responder;
    preview(sample(0));
    print(sample(200, Paper::Ticket));
    const std::vector<Printed> reports = responder.reports();
    EXPECT_THAT(reports.at(0), HasLine("Aucune ligne"));
    EXPECT_THAT(reports.at(1), HasLine("200 ligne 1 000.00"));
    EXPECT_THAT(reports.at(1), HasLine("page 1 / 1"));
}

TEST(Reports, ATicketIsEightyMillimetresWideWhateverItsLength)
{
    Responder responder;
    // Lines of a remark move the height by less than a row does; some of these are near a standard envelope.
    for (const int count : {0, 6, 7, 8, 20})
        for (const QString remark : {"", "a", "a\nb", "a\nb\nc"}) {
            Report ticket = sample(count, Paper::Ticket);
            ticket.remark = remark;
            print(ticket);
        }
    QSet<int> heights;
    for (const Printed& ticket : responder.reports()) {
        // "Page size: 227 x 439 pts", in whole points.
        const QStringList size =
            outputOf("pdfinfo", {ticket.pdf}).split('\n').filter("Page size:").value(0).simplified().split(' ');
        // A point is 1/72 inch, so 227 points make 80.08 mm, which rounds to 80. Without a `Page
        // size:` line, `value()` gives an empty text and a width of 0, and the check fails.
        EXPECT_EQ(qRound(size.value(2).toDouble() * 25.4 / 72), 80) << size.join(' ').toStdString();
        heights.insert(size.value(4).toInt());
    }
    // Twenty tickets are printed, and some may share a height once it is in whole points.
    EXPECT_GE(heights.size(), 15);
}

TEST(Reports, ThePreviewReadsOnlyThePageInView)
{
    Report report = sample(1);
    // The rows are now just a number and a function that makes them on request, so `rowsRead`
    // measures what the preview asks for.
    report.rowCount = 100'000;
    int rowsRead = 0;
    report.cells = [&](int rank) { return ++rowsRead, QStringList{digits(rank), "ligne", "1.00"}; };
    Responder responder;
    responder.inNextWindow([&](Hands& w) {
        w.snapshot();
        w.key(Qt::Key_PageDown);
        EXPECT_TRUE(w.text("page").startsWith("page 2 / "));
        // Jumps to the last page, where the button for the next one is grey. The limit on
        // `rowsRead` means that the rows in between must not be read on the way.
        w.press("»");
        w.press("Zoom +");
        EXPECT_FALSE(w.isEnabled("›"));
    });
    preview(report);
    EXPECT_LT(rowsRead, 200);
}

TEST(Reports, APrintThatFailsSaysSo)
{
    Responder responder;
    // On Linux, a write to this device fails as if the disk were full.
    responder.printTo("/dev/full");

    print(sample(3));
    EXPECT_EQ(responder.messages(),
              Texts({"Erreur: L'impression a échoué. Vérifiez l'imprimante ou le fichier choisi."}));
}

} // namespace
} // namespace korvale
