#pragma once

#include "data/tables.h"
#include "dbf/table.h"

namespace korvale {

using dbf::RecordNumber;
using dbf::Row;
using dbf::Stored;
using dbf::Table;
using dbf::where;

/// The two ranges of goods, each with its own catalogue, lots, totals and journal.
enum class Range {
    Rated,    ///< priced by a rate off the face value
    RateFree, ///< "SANS TAUX": bought and sold at typed prices
};

/// The shop's books: every table of one data folder.
struct Books : dbf::Folder {
    using Folder::Folder;
    using enum dbf::Keeping;

    Table<User> dz{*this, "dz"};
    Table<CurrentUser> uti{*this, "uti"};
    Table<AuditLine> ctl{*this, "ctl"};
    Table<Letterhead> logo{*this, "logo"};
    Table<Currency> dev{*this, "dev"};
    Table<Settings> reglage{*this, "reglage"};

    Table<Card> cat{*this, "cat"};
    Table<Card> cat10{*this, "cat10", Lasting, Card::columns().without(&Card::type1, &Card::ord)};
    Table<Lot> frrk{*this, "frrk"};
    Table<Lot> frrk10{*this, "frrk10"};
    Table<CardTotal> chhal{*this, "chhal"};
    Table<CardTotal> chhal10{*this, "chhal10", Lasting, CardTotal::columns().without(&CardTotal::nou, &CardTotal::ism)};
    Table<Depot> han{*this, "han"};
    Table<Brand> nou{*this, "nou"};
    Table<Reference> ism{*this, "ism"};
    Table<Reference> ism1{*this, "ism1", Work}; ///< unused
    Table<StockLine> stock{*this, "stock", Work, StockLine::columns().without(&StockLine::date)};
    Table<StockLine> stockdat{*this, "stockdat"};
    Table<ShortCard> atba{*this, "atba", Work};
    Table<Lot> frrk1{*this, "frrk1", Copy};
    Table<Lot> frrk2{*this, "frrk2", Copy};
    Table<Lot> ordre{*this, "ordre", Copy};
    Table<Lot> ordre1{*this, "ordre1", Copy};
    Table<Card> ordreCat{*this, "ordre", Copy}; ///< the same file, when it holds the catalogue

    Table<Supplier> bia{*this, "bia"};
    Table<Client> cre{*this, "cre"};
    Table<Name> nom{*this, "nom", Work};

    Table<Line> atf{*this, "atf", Lasting, Line::columns().without(&Line::off)};
    Table<Line> atf10{*this, "atf10", Lasting, Line::columns().without(&Line::off)};
    /// The lines of the document being entered.
    Table<Line> art{*this, "art", Work};
    /// The print buffer.
    Table<Line> facture{*this, "facture", Work,
                        Line::columns().only(&Line::num, &Line::numf, &Line::numb, &Line::date, &Line::cli, &Line::bia,
                                             &Line::nom, &Line::cat, &Line::type, &Line::pv, &Line::pach, &Line::qte,
                                             &Line::tot, &Line::totgen)};
    /// One record per document: a list that a data folder holds. The archive windows keep theirs as places in the
    /// journal, which one read of it gives, and leave this table as it is.
    Table<Line> listfact{*this, "listfact", Work,
                         Line::columns().only(&Line::num, &Line::numf, &Line::numb, &Line::op, &Line::bia, &Line::cli,
                                              &Line::ann, &Line::date)};
    Table<ReturnLine> retour{*this, "retour", Work};
    Table<PurchaseOrder> bn{*this, "bn"};
    /// The lines of the open purchase orders.
    Table<Line> bcomm{*this, "bcomm", Lasting,
                      Line::columns().only(&Line::num, &Line::numb, &Line::date, &Line::bia, &Line::nom, &Line::cat,
                                           &Line::type, &Line::han, &Line::cd, &Line::pach, &Line::taux, &Line::tauxx,
                                           &Line::qte, &Line::tot, &Line::off, &Line::op)};
    Table<Allotment> bou{*this, "bou", Lasting, allotmentColumns()};
    /// The allotments of the reserve top-up.
    Table<Allotment> bou1{*this, "bou1", Work, allotmentColumns()};
    /// The cards that the order-taking program offers.
    Table<Card> cat11{*this, "cat11", Lasting, Card::columns().only(&Card::nom, &Card::type, &Card::cat)};
    Table<OrderLine> adis{*this, "adis", Shared};

    Table<ClientEntry> amr{*this, "amr"};
    Table<SupplierEntry> amri{*this, "amri"};
    Table<CashEntry> san{*this, "san"};
    Table<BankEntry> banq{*this, "banq"};
    Table<Cheque> sik{*this, "sik"};
    Table<Cheque> sika{*this, "sika", Lasting,
                       Cheque::columns().without(&Cheque::bank, &Cheque::cin, &Cheque::obs, &Cheque::num)};
    Table<EarlierCheque> siki{*this, "siki"};
    Table<Bank> bank{*this, "bank"};
    Table<Unpaid> imp{*this, "imp", Work};
    Table<Unpaid> imp10{*this, "imp10", Work}; ///< unused
    Table<CashListLine> rec{*this, "rec", Work};

    Table<MovementRow> recap{*this, "recap", Work};
    Table<PartyBalance> frs{*this, "frs", Work};
    Table<ChartPoint> graph{*this, "graph", Work};
    Table<Chart> chartobj{*this, "chartobj"};
    Table<CardMovement> details{*this, "details", Work};
    Table<DayMovement> bis{*this, "bis", Work};

    Table<Line>& journal(Range range) { return range == Range::Rated ? atf : atf10; }
    const Table<Line>& journal(Range range) const { return range == Range::Rated ? atf : atf10; }

    /// Fails on the first table that is missing or damaged.
    void check();
    /// The picture that invoices carry, if there is one.
    std::optional<dbf::Path> logoPicture() const;

private:
    static dbf::Columns<Allotment> allotmentColumns()
    {
        return Allotment::columns().without(&Line::num, &Line::numf, &Line::numb, &Line::cin, &Line::tauxx,
                                            &Line::totgen, &Line::av, &Line::reste, &Line::time, &Line::ann,
                                            &Line::dateann, &Line::an, &Line::off);
    }
};

/// Makes a data folder with the shipped data, and fails if it already holds a table. Both passwords come hashed.
void createBooks(const dbf::Path& folder, const QString& administratorPassword, const QString& initialisationPassword);

/// A card's name by the catalogue's rule: its type, then its face value as a whole number.
QString cardName(const QString& type, Money face);

} // namespace korvale
