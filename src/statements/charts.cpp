#include "statements/charts.h"

#include "statements/card_index.h"
#include "statements/earnings.h"

namespace korvale::statements {
namespace {

const QString lineEnd = "\r\n";
constexpr int labelWidth = 10;

/// `quantityOf(line)` is what a line adds to its operator.
template <class Quantity> void chart(Books& books, const QString& heading, ExpressCards express, Quantity quantityOf)
{
    std::vector<Whole> sums(std::size_t(families.size()));
    books.atf.scan([&](const Row<Line>& line) {
        const Whole quantity = quantityOf(line);
        const auto rank = quantity ? familyRank(line) : std::nullopt;
        if (rank && (express == ExpressCards::Counted || line[&Line::type] == families[qsizetype(*rank)]))
            sums[*rank] += quantity;
    });

    std::vector<ChartPoint> points;
    QString text = "AA\t" + heading + lineEnd;
    for (const QString name : {"MEDITEL", "JAWAL", "BAYN", "INWI", "MANZIL", "TELE-CARTE"}) {
        points.push_back({name, sums[std::size_t(families.indexOf(name))]});
        text += name.leftJustified(labelWidth) + '\t' + digits(points.back().bb) + lineEnd;
    }
    books.graph.replace(points);
    books.commit("le graphique", [&] { books.chartobj.replace({{text.toLatin1()}}); });
}

} // namespace

void chartSales(Books& books, const Period& period, ExpressCards express)
{
    chart(books, {}, express, [&](const Row<Line>& line) {
        return period.contains(line[&Line::date]) && stands(line, Side::Client) ? line[&Line::qte] : 0;
    });
}

void chartStockLeft(Books& books)
{
    chart(books, "aaaaaaaaaaaaaa", ExpressCards::LeftOut, signedQuantity);
}

ChartData storedChart(const Books& books)
{
    // A chart file that cannot be read shows as no chart at all, until the next computation replaces it.
    QByteArray object;
    dbf::attempt([&] { object = books.chartobj.first().olegraph; });
    const QStringList lines = QString::fromLatin1(object).split(lineEnd, Qt::SkipEmptyParts);
    // A folder taken over from elsewhere may hold an object that is no text of ours.
    if (!lines.value(0).startsWith("AA\t"))
        return {};
    ChartData data{lines[0].section('\t', 1)};
    for (const QString& line : lines.mid(1))
        data.points.push_back({line.section('\t', 0, 0).trimmed(), line.section('\t', 1).toLongLong()});
    return data;
}

} // namespace korvale::statements
