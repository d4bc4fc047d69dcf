/*
 * Values the stock, the cash and the debts of clients and suppliers, as one overall position or as
 * detailed lists. Stock is valued in two ways that share one rule for choosing a lot's rate.
 * Amounts that depend on a rate are summed exactly and rounded only at the end.
 */
#include "statements/position.h"

#include "catalogue/parties.h"

#include <QHash>

namespace korvale::statements {
namespace {

/// None for a lot that the valuation leaves out.
std::optional<Rate> rateFor(const Row<Lot>& lot, Valuation valuation)
{
    if (valuation == Valuation::AtRate)
        return lot[&Lot::taux];
    // Only lots whose `taux` is `offeredRate` count here, and their value comes from `tauxx`
    // instead.
    return lot[&Lot::taux] == offeredRate ? std::optional(lot[&Lot::tauxx]) : std::nullopt;
}

ExactSum stockValue(const Books& books, Valuation valuation)
{
    ExactSum value;
    books.frrk.scan([&](const Row<Lot>& lot) {
        if (const auto rate = rateFor(lot, valuation))
            value.add(lot[&Lot::cat], *rate, lot[&Lot::qte]);
    });
    return value;
}

template <class Entry> Money wholeBalance(const Table<Entry>& ledger)
{
    Money balance;
    ledger.scan([&](const Row<Entry>& entry) { balance += signedAmount(entry); });
    return balance;
}

template <class Entry> QHash<QString, Money> balancesBy(const Table<Entry>& ledger, QString Entry::*name)
{
    QHash<QString, Money> balances;
    // The first entry of a name creates its balance, to which later entries add.
    ledger.scan([&](const Row<Entry>& entry) { balances[entry[name].toString()] += signedAmount(entry); });
    return balances;
}

} // namespace

Position financialPosition(const Books& books)
{
    const ExactSum atRate = stockValue(books, Valuation::AtRate);
    const ExactSum offers = stockValue(books, Valuation::Offers);
    Position position{.rtc = books.san.last().bal,
                      .rvs = atRate.rounded(),
                      .tc1 = offers.rounded(),
                      .rvcc = wholeBalance(books.amr),
                      .rvcf = wholeBalance(books.amri)};
    books.frrk10.scan([&](const Row<Lot>& lot) { position.vs1 += lot[&Lot::pach] * lot[&Lot::qte]; });

    // Starts from the exact sums, not from the rounded `rvs` and `tc1`, so `rb3` can differ
    // slightly from the sum of the figures shown. For example, 1000 + 200 + 300 in cash + 50 + 400
    // from clients - 600 to suppliers gives 1350.
    ExactSum balance = atRate;
    balance += offers;
    balance.add(position.rtc + position.vs1 + position.rvcc - position.rvcf);
    position.rb3 = balance.rounded();
    return position;
}

std::vector<ValuedLot> valuedLots(const Books& books, Valuation valuation)
{
    std::vector<ValuedLot> lots;
    books.frrk.scan([&](const Row<Lot>& lot) {
        // Empty lots are skipped, but a negative quantity stays and gives a negative value.
        if (const auto rate = rateFor(lot, valuation); rate && lot[&Lot::qte] != 0) {
            ExactSum value;
            // Each lot is rounded on its own, so these values need not add up to the figure in the
            // position.
            value.add(lot[&Lot::cat], *rate, lot[&Lot::qte]);
            lots.push_back({lot.record(), *rate, value.rounded()});
        }
    });
    return lots;
}

Balances partyBalances(Books& books, Side side)
{
    QStringList names = catalogue::partyNames(books, side);
    // Without this the reserve account would fall among the unlisted balances.
    if (side == Side::Client)
        names.push_back(reserveAccount);
    // A ledger knows a party by its name alone: namesakes share one balance, which must not be counted twice.
    names.removeDuplicates();

    QHash<QString, Money> ledger =
        side == Side::Client ? balancesBy(books.amr, &ClientEntry::nom) : balancesBy(books.amri, &SupplierEntry::bia);
    Balances balances;
    // `take` removes each balance it finds, so what is left in `ledger` belongs to names not in
    // the list. A party without entries gets a zero balance.
    for (const QString& name : std::as_const(names))
        balances.parties.push_back({name, ledger.take(name)});
    for (const Money other : std::as_const(ledger))
        balances.unlisted += other;
    // The table is filled before the zero balances are dropped, so it lists every party while the
    // result holds only those with something due.
    books.frs.replace(balances.parties);
    std::erase_if(balances.parties, [](const PartyBalance& party) { return party.mont.isZero(); });
    return balances;
}

CashJournal cashJournal(const Books& books)
{
    CashJournal journal;
    books.san.scan([&](const Row<CashEntry>& entry) {
        // Every entry is listed, and any operation other than `op::in` counts as money going out.
        journal.places.push_back(entry.place());
        (entry[&CashEntry::op] == op::in ? journal.in : journal.out) += entry[&CashEntry::mont];
    });
    return journal;
}

} // namespace korvale::statements
