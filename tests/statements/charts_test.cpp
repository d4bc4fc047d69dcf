/*
 * Checks the operator charts through the windows that draw them: cards sold over a period, and
 * stock left. A computed chart is stored as text in `chartobj`, and a window that opens shows the
 * chart stored there, even one that another window computed. The tests therefore follow one chart
 * across several windows, and the last test rewrites the table and its object file byte by byte
 * before opening them.
 */
#include "history.h"
#include "statements/charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QTest>
#include <QtEndian>

namespace korvale::statements {
namespace {

using Charts = History;

/// The columns on the screen that are not zero.
QString drawn(const Hands& w)
{
    const QChart* chart = w.find("olegraph")->findChild<QChartView*>()->chart();
    Texts columns;
    for (QAbstractSeries* series : chart->series()) {
        const QBarSet& values = *qobject_cast<QBarSeries*>(series)->barSets().at(0);
        const auto* labels = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).at(0));
        for (int i = 0; i < values.count(); ++i)
            if (values.at(i) != 0)
                columns.push_back(labels->at(i) + ' ' + digits(Whole(values.at(i))));
    }
    return columns.join(", ");
}

TEST_F(Charts, CardsSoldLeaveCancellationsOut)
{
    Driver w(addWindows, "graph", books);
    EXPECT_EQ(drawn(w), "");
    EXPECT_FALSE(w.isEnabled("rD2"));
    w.snapshot("-blank");
    w.type("09032026\n\n");
    w.snapshot();
    // JAWAL adds 25 JAWAL 10 and 5 JAWAL EXP 20 of the 9th to 5 of the 10th; the 4 INWI of
    // cancelled invoice 3 are missing.
    EXPECT_EQ(drawn(w), "JAWAL 35, BAYN 3, INWI 2");
    EXPECT_EQ(books.chartobj.first().olegraph.toStdString(),
              "AA\t\r\nMEDITEL   \t0\r\nJAWAL     \t35\r\nBAYN      \t3\r\nINWI      \t2\r\nMANZIL    \t0\r\n"
              "TELE-CARTE\t0\r\n");

    const auto size = std::filesystem::file_size(folder.path() / "chartobj.fpt");
    // The period now ends before it starts, so nothing is drawn. Ending it on the 9th gives 30
    // JAWAL, without the 5 of the 10th.
    w.type("08032026\n");
    w.snapshot("-zero");
    EXPECT_EQ(drawn(w), "");
    w.type("09032026\n");
    w.press("RETOUR");
    EXPECT_EQ(dump(books.graph, &ChartPoint::aa, &ChartPoint::bb),
              Texts({"MEDITEL|0", "JAWAL|30", "BAYN|3", "INWI|2", "MANZIL|0", "TELE-CARTE|0"}));
    // Later charts take the place of the first: neither the object file nor the number of records
    // grows.
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "chartobj.fpt"), size);
    EXPECT_EQ(books.chartobj.all().size(), 1u);
}

TEST_F(Charts, TheStockLeftStaysInViewUntilAnotherChartIsComputed)
{
    books.atf.append({.date = today(), .op = op::sale, .type = "MANZIL", .qte = 17});
    books.chartobj.clear();
    {
        Driver w(addWindows, "siki", books);
        w.type("\n");
        w.snapshot();
        EXPECT_TRUE(w.isOpen());
        EXPECT_TRUE(books.chartobj.first().olegraph.startsWith("AA\taaaaaaaaaaaaaa\r\n"));
        // The hot key belongs to the button that closes: the chart below still lacks this purchase.
        books.atf.append({.date = today(), .op = op::purchase, .type = "MANZIL", .qte = 1});
        w.key(Qt::Key_R, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isOpen(); }));
    }
    Driver w(addWindows, "graph1", books);
    // Purchases less sales, without the EXP types: 111 - 30 = 81 JAWAL, 10 - 2 = 8 INWI, 0 - 17 =
    // -17 MANZIL. Computing again on opening would give -16.
    EXPECT_EQ(drawn(w), "JAWAL 81, INWI 8, MANZIL -17");
    w.type("01032026\n\n");
    w.snapshot();
    EXPECT_EQ(drawn(w), "JAWAL 30, INWI 2, MANZIL 17");
}

TEST_F(Charts, AStoredChartIsFoundBehindOldObjectsAndOneCutShortIsReplaced)
{
    chartStockLeft(books);
    const std::string live = books.chartobj.first().olegraph.toStdString();
    const dbf::Path objects = dbf::objectFileOf(books.chartobj.path());
    // An object is a 1 and the length of its bytes, both big-endian on four bytes, and then the
    // bytes.
    const auto object = [](const std::string& bytes) {
        std::string prefix(8, '\0');
        qToBigEndian(quint32(1), &prefix[0]);
        qToBigEndian(quint32(bytes.size()), &prefix[4]);
        return prefix + bytes;
    };
    // Another program leaves its old objects in place and writes each new one after them.
    std::string file = contentOf(objects).substr(0, 512);
    // With its prefix each object fills 65,536 bytes. It takes 48 of them to pass 3 MiB, so `at`
    // is 512 + 48 × 65,536 = 3,146,240, which is the start of block 49,160.
    while (file.size() < 3u << 20)
        file += object(std::string(64 * 1024 - 8, 'o'));
    const std::size_t at = file.size();
    file += object(live);
    file.resize((file.size() + 63) / 64 * 64, '\0');
    // The header begins with the number of the next free block, hence the padding to whole blocks
    // of 64 bytes.
    qToBigEndian(quint32(file.size() / 64), &file[0]);
    setContent(objects, file);
    std::string table = contentOf(books.chartobj.path());
    // The record points to its object by the four bytes before the table's last one, little-endian
    // unlike the object file.
    qToLittleEndian(quint32(at / 64), &table[table.size() - 1 - 4]);
    setContent(books.chartobj.path(), table);

    // `graph1` has to come last: in the second loop it stores a new chart, and the others must
    // still find the one cut short.
    const Texts windows = {"graph", "siki", "graph1"};
    for (const QString& name : windows) {
        Driver w(addWindows, name, books);
        EXPECT_EQ(drawn(w), "JAWAL 81, INWI 8") << name.toStdString();
    }

    // Keeps the prefix, which still announces the full length, and 92 bytes of the text.
    std::filesystem::resize_file(objects, at + 100);
    for (const QString& name : windows) {
        Driver w(addWindows, name, books);
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(drawn(w), "") << name.toStdString();
        if (name == "graph1") {
            w.type("01032026\n\n");
            EXPECT_EQ(drawn(w), "JAWAL 30, INWI 2");
        }
    }
    // The new chart does not follow the 3 MiB of old objects: the file starts afresh.
    EXPECT_LT(file_size(objects), 1024u);
    Driver w(addWindows, "graph", books);
    EXPECT_EQ(drawn(w), "JAWAL 30, INWI 2");
}

} // namespace
} // namespace korvale::statements
