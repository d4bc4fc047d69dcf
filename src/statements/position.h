// What the shop is worth: its cash, its stock and its credits, over all dates.
#pragma once

#include "data/ledger.h"

namespace korvale::statements {

/// Each figure is summed exactly and rounded once, the balance too.
struct Position {
    Money rtc;  ///< cash
    Money rvs;  ///< stock at rate
    Money tc1;  ///< offered goods
    Money vs1;  ///< rate-free stock
    Money rvcc; ///< owed by the clients
    Money rvcf; ///< owed to the suppliers
    Money rb3;  ///< balance
};
Position financialPosition(const Books& books);

/// The two ways in which lots are valued.
enum class Valuation {
    AtRate, ///< every lot at its purchase rate, so that offered goods are worth nothing
    Offers, ///< offered goods alone, at the rate they would have been bought at
};

struct ValuedLot : Lot {
    Rate rate; ///< the one it is valued at
    Money value;
};
/// The lots that hold something.
std::vector<ValuedLot> valuedLots(const Books& books, Valuation valuation);

struct Balances {
    std::vector<PartyBalance> parties; ///< those whose balance is not zero
    Money unlisted;                    ///< what the ledger holds under other names
};
/// The balance of every client and of the reserve account, or of every supplier; also left in the work table `frs`.
Balances partyBalances(Books& books, Side side);

struct CashJournal {
    std::vector<RecordNumber> places;
    Money in;
    Money out;
};
CashJournal cashJournal(const Books& books);

} // namespace korvale::statements
