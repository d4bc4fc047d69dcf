// Stock lots and card totals.
//
// Invariants: there is at most one lot per card, place and cost; a card's total is the sum of its lots; no lot is
// ever removed because it is empty.
#pragma once

#include "data/ledger.h"

namespace korvale::catalogue {

/// What tells a card's lots apart: their purchase rate, or for rate-free articles their unit purchase price.
using Cost = Hundredths<struct CostTag>;

/// The lots of one card bought at one cost, in whichever place.
struct LotKey {
    QString nom;
    Money cat;
    QString type;
    Cost cost;

    bool operator==(const LotKey& other) const { return nom.trimmed() == other.nom.trimmed() && cost == other.cost; }
};

/// One of the two stocks, or a depot of the earlier layout.
struct Location {
    Whole cd;
    QString han;

    Location(Place place) : cd(numberOf(place)), han(nameOf(place)) {}
    Location(const Depot& depot) : cd(depot.cd), han(depot.han) {}
};

/// A move between the two stocks, as the quantities that the two lots will hold after it.
struct Transfer {
    LotKey lot;
    Whole inMain = 0;
    Whole inSmall = 0;

    /// Moves a further quantity to the small stock, or back when it is negative.
    Verdict move(Whole quantity);
};

/// The stock of one range of goods. It hides the ways in which the rate-free tables differ from their twins.
class Stock {
public:
    Stock(Books& books, Range range);

    bool isRated() const { return range_ == Range::Rated; }
    Table<Card>& catalogue() const { return isRated() ? books_.cat : books_.cat10; }

    /// An operator's normal and express cards; every card for an empty family.
    std::vector<Card> cards(const QString& family = {}) const;
    std::optional<Card> card(const QString& name) const;

    static LotKey key(const Card& card, Cost cost) { return {card.nom, card.cat, card.type, cost}; }
    /// The lot that a sale line is taken from, or that a purchase line goes into.
    LotKey key(const Line& line) const;
    Cost costOf(const Lot& lot) const { return isRated() ? Cost(lot.taux) : Cost(lot.pach); }

    /// Empty lots included.
    std::vector<Lot> lots(const QString& name, Place place) const;
    Whole held(const LotKey& key, const Location& place) const;
    /// Whether any lot of the card holds a quantity other than 0.
    bool holdsAny(const Card& card) const;
    /// Whether the card's total is below its threshold.
    bool isShort(const Card& card) const;
    /// Whether any line of the journal names the card.
    bool hasMoved(const Card& card) const;

    /// Changes a lot and the card's total. Either is left alone if it does not exist.
    void adjust(const LotKey& key, const Location& place, Whole change);
    /// Raises a lot and the card's total, making either if need be.
    void add(const LotKey& key, const Location& place, Whole quantity);
    /// Takes a purchase line into the main stock.
    void receive(const Line& line);

    Transfer startTransfer(const LotKey& key) const;
    /// Writes the audit line and both lots.
    void record(const Transfer& transfer);
    /// As the messages name a transfer.
    static constexpr auto transferName = "la répartition du stock";

    /// Refuses a purchase rate that the lots would not store whole.
    Verdict checkRate(Rate rate) const;
    /// Sets both lots of a card, and its total to the sum of all its lots, unless the lots would not store its rate.
    Verdict setInitial(const LotKey& key, Money price, Whole inMain, Whole inSmall);

private:
    auto isLotOf(const QString& name) const;
    auto isLot(const LotKey& key, const Location& place) const;
    auto isTotal(const LotKey& key) const;
    template <class Edit> void editLot(const LotKey& key, const Location& place, Edit edit);
    template <class Edit> void editTotal(const LotKey& key, Edit edit);

    Books& books_;
    Range range_;
    Table<Lot>& lots_;
    Table<CardTotal>& totals_;
};

} // namespace korvale::catalogue
