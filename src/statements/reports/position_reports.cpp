/*
 * Prints the financial position and the details behind its figures. Closing amounts are taken from
 * the `Position` handed in, while the cash entries and valued lots are read from `books` at the
 * time of printing. The position must therefore have been computed from the same state of the
 * books, or the rows and their totals will disagree. Party balances come from the caller instead.
 */
#include "statements/reports/position_reports.h"

#include "statements/reports/head.h"

namespace korvale::statements {
namespace {

// The figures run over all dates, so these reports bear the current day instead of a period.
Report asOfToday(const Books& books, const QString& name, const QString& title, Paper paper = Paper::A4)
{
    return headed(books, name, title, "Au " + shown(today()), paper);
}

// Gives every closing amount the same form, with the currency of the books.
Figure amount(const Books& books, const QString& label, Money value, bool strong = false)
{
    return {label, shown(value) + ' ' + currency(books), strong};
}

} // namespace

Report positionReport(const Books& books, const Position& position)
{
    Report report = asOfToday(books, "benifice", "SITUATION FINANCIERE");
    // The suppliers' credit is printed as a plain amount, so its label has to say that it is
    // deducted. Only the balance stands out.
    report.closing = {
        amount(books, "CAISSE", position.rtc),         amount(books, "VALEUR STOCK TAUX", position.rvs),
        amount(books, "VALEUR OFFRES", position.tc1),  amount(books, "VALEUR STOCK SANS TAUX", position.vs1),
        amount(books, "CREDIT CLIENT", position.rvcc), amount(books, "CREDIT FOURNISSEUR (à déduire)", position.rvcf),
        amount(books, "BALANCE", position.rb3, true)};
    report.remark = roundingRemark;
    return report;
}

Report cashDetail(const Books& books, const Position& position)
{
    using C = Column<CashEntry>;
    // Each entry fills the column of its own direction and leaves the other blank.
    const auto amountIf = [](const QString& op) {
        return [op](const CashEntry& entry) { return entry.op == op ? std::optional(entry.mont) : std::nullopt; };
    };
    // Not const, because its places are moved into the table. The sums `in` and `out` are separate
    // members and stay readable.
    CashJournal journal = cashJournal(books);
    Report report = asOfToday(books, "RJ2", "JOURNAL DE CAISSE", Paper::A4Landscape);
    report.setTable<CashEntry>({{"Date", &CashEntry::date},
                                {"N°", &CashEntry::num},
                                {"Caisse", &CashEntry::caisse, 12},
                                {"Désignation", &CashEntry::des, 48},
                                C("Entrée", amountIf(op::in), 15).totalling(journal.in),
                                C("Sortie", amountIf(op::out), 15).totalling(journal.out),
                                {"Solde", &CashEntry::bal, 15}},
                               {books.san, std::move(journal.places)});
    report.closing = {amount(books, "CAISSE", position.rtc, true)};
    return report;
}

Report stockDetail(const Books& books, const Position& position, Valuation valuation)
{
    using C = Column<ValuedLot>;
    const bool offers = valuation == Valuation::Offers;
    Report report = asOfToday(books, offers ? "STOUK10" : "STOUK", offers ? "VALEUR OFFRES" : "VALEUR STOCK TAUX");
    // Quantities are added up from the rows, but the amount's total is the position's own: the
    // values are rounded row by row and could add up to something else. `offers` must pick the
    // same figure as `valuation` picks lots.
    report.setTable<ValuedLot>({{"Recharge", &Lot::nom},
                                {"Stock", &Lot::han, 13},
                                {"Valeur", &Lot::cat, 10},
                                {offers ? "Taux nominal %" : "Taux %", &ValuedLot::rate, offers ? 14 : 9},
                                C("Quantité", &Lot::qte, 10).summed(),
                                C("Montant", &ValuedLot::value, 15).totalling(offers ? position.tc1 : position.rvs)},
                               valuedLots(books, valuation));
    report.remark = roundingRemark;
    return report;
}

// `side` chooses the headings and the closing figure, not the rows, so `balances` must have been
// computed for that same side.
Report creditDetail(const Books& books, const Position& position, Side side, const Balances& balances)
{
    const bool clients = side == Side::Client;
    const QString title = clients ? "CREDIT CLIENT" : "CREDIT FOURNISSEUR";
    Report report = asOfToday(books, clients ? "HAS" : "VALS", title);
    report.setTable<PartyBalance>({{clients ? "Client" : "Fournisseur", &PartyBalance::nom, 50},
                                   Column<PartyBalance>("Solde", &PartyBalance::mont, 16).summed()},
                                  balances.parties);
    // The table lists known parties only. What is held under other names gets its own line, so
    // that the closing figure can be explained.
    if (!balances.unlisted.isZero())
        report.closing.push_back(amount(books, "Noms hors liste", balances.unlisted));
    report.closing.push_back(amount(books, title, clients ? position.rvcc : position.rvcf, true));
    return report;
}

} // namespace korvale::statements
