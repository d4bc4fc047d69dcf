#include "sales/archive.h"

#include <QSet>

namespace korvale::sales {
namespace {

/// The movement numbers met so far. They count up from 1, so a bit for each is smaller and quicker than a hash; any
/// other number, which only a damaged or foreign journal holds, goes to the hash.
class Numbers {
public:
    /// False when the number was met before.
    bool insert(Whole num)
    {
        if (num < 0 || num >= dense) {
            if (others_.contains(num))
                return false;
            others_.insert(num);
            return true;
        }
        const auto bit = std::size_t(num);
        if (bit >= bits_.size())
            bits_.resize(std::max(bit + 1, 2 * bits_.size()));
        if (bits_[bit])
            return false;
        bits_[bit] = true;
        return true;
    }

private:
    static constexpr Whole dense = Whole(1) << 26;

    std::vector<bool> bits_;
    QSet<Whole> others_;
};

} // namespace

Listed listDocuments(const Table<Line>& journal)
{
    Listed listed;
    Numbers met;
    std::optional<std::string> previous;
    journal.scan([&](const Row<Line>& line) {
        // The lines of a document follow one another, and the same bytes are the same number: most lines are passed
        // by without reading their number.
        const std::string_view stored = line.stored(&Line::num);
        if (previous == stored)
            return;
        previous = stored;
        if (!met.insert(line[&Line::num]) || line[&Line::ann] == yes)
            return;
        if (const auto kind = line[&Line::op]; kind == opOf(Side::Client))
            listed.invoices.push_back(line.place());
        else if (kind == opOf(Side::Supplier))
            listed.vouchers.push_back(line.place());
    });
    return listed;
}

std::vector<RecordNumber> searchDocuments(const Table<Line>& journal, const Listed& listed, Side side,
                                          const Search& search)
{
    const std::vector<RecordNumber>& places = listed.of(side);
    if (!search.number && !search.date && !search.party)
        return places;
    std::vector<RecordNumber> found;
    auto next = places.begin();
    if (next == places.end())
        return found;
    // The places are in the journal's order, so one read visits them all.
    journal.scan([&](const Row<Line>& line) {
        while (next != places.end() && *next < line.place())
            ++next;
        if (next == places.end())
            return false;
        if (*next == line.place() && (!search.number || line[numberField(side)] == *search.number) &&
            (!search.date || line[&Line::date] == *search.date) &&
            (!search.party || line[partyField(side)] == *search.party))
            found.push_back(line.place());
        return true;
    });
    return found;
}

} // namespace korvale::sales
