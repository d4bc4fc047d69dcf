#pragma once

#include "data/books.h"

#include <unordered_map>

namespace korvale::statements {

/// Tells which of some cards a record is about, by its type and face value, quickly enough for every line of a scan.
class CardIndex {
public:
    explicit CardIndex(const std::vector<Card>& cards)
    {
        for (std::size_t rank = 0; const Card& card : cards)
            byFace_[card.cat.units()].emplace_back(card.type, rank++);
    }

    /// A card listed twice has the rank of its first place.
    template <class Type> std::optional<std::size_t> rankOf(const Type& type, Money face) const
    {
        if (const auto alike = byFace_.find(face.units()); alike != byFace_.end())
            for (const auto& [candidate, rank] : alike->second)
                if (type == candidate)
                    return rank;
        return {};
    }
    template <class R> std::optional<std::size_t> rankOf(const Row<R>& row) const
    {
        return rankOf(row[&R::type], row[&R::cat]);
    }
    std::size_t rankOf(const Card& listed) const { return *rankOf(listed.type, listed.cat); }

private:
    std::unordered_map<qint64, std::vector<std::pair<QString, std::size_t>>> byFace_;
};

/// A line's quantity, negative when the cards leave.
inline Whole signedQuantity(const Row<Line>& line)
{
    return line[&Line::op] == op::sale ? -line[&Line::qte] : line[&Line::qte];
}

} // namespace korvale::statements
