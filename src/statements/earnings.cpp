#include "statements/earnings.h"

#include "sales/document.h"

#include <set>

namespace korvale::statements {
namespace {

/// Adds up sale lines without rounding their cost.
class MarginSum {
public:
    explicit MarginSum(Range range = Range::Rated) : range_(range) {}

    void add(Money face, Money price, Money pach, Whole quantity)
    {
        quantity_ += quantity;
        sales_ += price * quantity;
        profit_.add(price * quantity);
        // With rates, `pach` is the rate of the lot sold from; without, its unit price.
        if (range_ == Range::Rated)
            profit_.add(face, Rate(pach), -quantity);
        else
            profit_.add(-pach * quantity);
    }
    void add(const Row<Line>& line) { add(line[&Line::cat], line[&Line::pv], line[&Line::pach], line[&Line::qte]); }

    const ExactSum& profit() const { return profit_; }
    Margin rounded() const { return {quantity_, sales_, profit_.rounded()}; }

private:
    Range range_;
    Whole quantity_ = 0;
    Money sales_;
    ExactSum profit_;
};

/// The documents met so far in a scan. Their numbers nearly always rise, which spares the search.
class DocumentsMet {
public:
    bool isNew(Whole num, QDate date)
    {
        const Key key(num, date);
        if (rising_.empty() || rising_.back() < key) {
            rising_.push_back(key);
            return true;
        }
        return key != rising_.back() && !std::ranges::binary_search(rising_, key) && strays_.insert(key).second;
    }

private:
    using Key = std::pair<Whole, QDate>;

    std::vector<Key> rising_;
    std::set<Key> strays_;
};

/// The row of the statistics that a line counts in. The first three operators take their express cards with their
/// own; the other operators and the other articles take only their own type, so that some express cards count nowhere.
std::optional<std::size_t> statisticsRow(const Row<Line>& line)
{
    static const QStringList withExpress = operators.first(3);
    const auto rank = familyRank(line);
    if (rank && !withExpress.contains(families[qsizetype(*rank)]) && line[&Line::type] != families[qsizetype(*rank)])
        return {};
    return rank;
}

} // namespace

bool stands(const Row<Line>& line, Side side)
{
    return line[&Line::op] == sales::opOf(side) && line[&Line::ann] != yes;
}

std::optional<std::size_t> familyRank(const Row<Line>& line)
{
    const dbf::Text type = line[&Line::type];
    for (std::size_t rank = 0; const QString& family : families) {
        if (type.startsWith(family))
            return rank;
        ++rank;
    }
    return {};
}

Statistics operatorStatistics(const Books& books, const Period& period)
{
    std::vector<MarginSum> margins(std::size_t(families.size()));
    std::vector<Money> purchases(margins.size());
    // Lines of cancelled documents count, and so do the counter-lines of their cancellations.
    books.atf.scan([&](const Row<Line>& line) {
        const auto rank = period.contains(line[&Line::date]) ? statisticsRow(line) : std::nullopt;
        if (rank && line[&Line::op] == op::sale)
            margins[*rank].add(line);
        else if (rank && line[&Line::op] == op::purchase)
            purchases[*rank] += line[&Line::tot];
    });

    Statistics statistics;
    ExactSum profit;
    for (std::size_t rank = 0; rank < margins.size(); ++rank) {
        statistics.byFamily.push_back({margins[rank].rounded().profit, purchases[rank]});
        profit += margins[rank].profit();
        statistics.total.purchases += purchases[rank];
    }
    statistics.total.profit = profit.rounded();
    return statistics;
}

Margin marginOf(const Line& sale, Range range)
{
    MarginSum margin(range);
    margin.add(sale.cat, sale.pv, sale.pach, sale.qte);
    return margin.rounded();
}

ProfitLines profitLines(Books& books, Range range, const Period& period)
{
    std::vector<RecordNumber> places;
    MarginSum total(range);
    books.journal(range).scan([&](const Row<Line>& line) {
        if (period.contains(line[&Line::date]) && stands(line, Side::Client)) {
            places.push_back(line.place());
            total.add(line);
        }
    });
    return {std::move(places), total.rounded()};
}

Turnover turnover(Books& books, Side side, const std::optional<QString>& party, const Period& period)
{
    const auto filled = Line::columns().only(&Line::num, &Line::numb, &Line::date, &Line::totgen);
    Turnover turnover;
    // Ten years make a large buffer: the new rows are written faster into the room that the old ones leave.
    books.facture.clear();
    books.facture.refill([&](dbf::Writer<Line>& buffer) {
        DocumentsMet met;
        RecordNumber place = 0;
        Line row;
        books.atf.scan([&](const Row<Line>& line) {
            if (!stands(line, side) || (party && line[sales::partyField(side)] != *party))
                return;
            row.num = line[&Line::num];
            row.date = line[&Line::date];
            if (!met.isNew(row.num, row.date))
                return;
            row.numb = line[sales::numberField(side)];
            row.totgen = line[&Line::totgen];
            buffer.add(row, filled);
            if (period.contains(row.date)) {
                turnover.places.push_back(place);
                turnover.total += row.totgen;
            }
            ++place;
        });
    });
    return turnover;
}

} // namespace korvale::statements
