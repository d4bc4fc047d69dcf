// Every record of the data folder. A field keeps its short name, and is explained where it first appears.
#pragma once

#include "data/clock.h"
#include "data/money.h"
#include "data/words.h"

namespace korvale {

/// The widths that several tables share.
namespace width {
constexpr int whole = 10;
constexpr int amount = 13;
constexpr int balance = 16;
constexpr int face = 11;
/// A rate derived from a price can be far below zero: an article of 1 sold at 1,000,000 is at -99,999,900 %.
constexpr int rate = 12;
constexpr int partyRate = 5;
constexpr int card = 20;
constexpr int party = 100;
constexpr int cin = 16;
constexpr int user = 40;
constexpr int hash = 128;
constexpr int depot = 80;
constexpr int depotNumber = 4;
constexpr int brand = 80;
constexpr int reference = 100;
constexpr int bank = 40;
constexpr int note = 70;
constexpr int description = 140;
constexpr int footer = 200;
constexpr int town = 60;
} // namespace width

// Administration

/// A user. Passwords are in the form of `password.h`.
struct User {
    QString nom;
    QString mot;  ///< login password
    QString pass; ///< second password

    static dbf::Columns<User> columns()
    {
        using R = User;
        return {{"nom", &R::nom, width::user}, {"mot", &R::mot, width::hash}, {"pass", &R::pass, width::hash}};
    }
};

/// The user who logged in last.
struct CurrentUser {
    QString nom;

    static dbf::Columns<CurrentUser> columns() { return {{"nom", &CurrentUser::nom, width::user}}; }
};

/// One action of a user.
struct AuditLine {
    QString nom;
    Moment date;
    QDate date1; ///< the day of `date`
    QString op;  ///< what was done

    static dbf::Columns<AuditLine> columns()
    {
        using R = AuditLine;
        return {{"nom", &R::nom, width::user},
                {"date", &R::date},
                {"date1", &R::date1},
                {"op", &R::op, width::description, dbf::Overflow::Cut}};
    }
};

/// What printed documents say of the shop.
struct Letterhead {
    QString pied;  ///< footer
    QString sos;   ///< the shop's name
    QString ville; ///< town

    static dbf::Columns<Letterhead> columns()
    {
        using R = Letterhead;
        return {{"pied", &R::pied, width::footer}, {"sos", &R::sos, width::party}, {"ville", &R::ville, width::town}};
    }
};

/// The label shown beside amounts.
struct Currency {
    QString dev;

    static dbf::Columns<Currency> columns() { return {{"dev", &Currency::dev, 20}}; }
};

/// The one record of settings.
struct Settings {
    QString mot; ///< the password of the data initialisation

    static dbf::Columns<Settings> columns() { return {{"mot", &Settings::mot, width::hash}}; }
};

// Catalogue and stock

/// A recharge card or another article.
struct Card {
    Money cat;     ///< face value
    QString type;  ///< an operator, an operator's express cards, or "AUTRES"
    QString type1; ///< family
    Whole se = 0;  ///< reserve threshold
    QString nom;   ///< the name by which lots and lines know the card; never changes
    Whole ord = 0; ///< rank, in a sorted copy only

    static dbf::Columns<Card> columns()
    {
        using R = Card;
        return {{"cat", &R::cat, width::face}, {"type", &R::type, width::card}, {"type1", &R::type1, width::card},
                {"se", &R::se, width::whole},  {"nom", &R::nom, width::card},   {"ord", &R::ord, width::whole}};
    }
};

/// The cards of one name, in one stock, bought at one rate. A rate-free lot has the article's name in `type`, and
/// its price stands for the rate.
struct Lot {
    QString nom;
    Money cat;
    QString type;
    Whole cd = 0; ///< stock number
    QString han;  ///< stock name
    Rate taux;    ///< purchase rate
    Money pach;   ///< unit purchase price
    Whole qte = 0;
    QString bia;  ///< the supplier whose delivery made the lot
    Rate tauxx;   ///< the rate at which offered goods are valued
    Whole id = 0; ///< rank of the operator in the stock statement
    QString nou;  ///< brand, of the earlier catalogue
    QString ism;  ///< reference, of the earlier catalogue

    static dbf::Columns<Lot> columns()
    {
        using R = Lot;
        return {{"nom", &R::nom, width::card},
                {"cat", &R::cat, width::face},
                {"type", &R::type, width::card},
                {"cd", &R::cd, width::depotNumber},
                {"han", &R::han, width::depot},
                {"taux", &R::taux, width::rate},
                {"pach", &R::pach, width::amount},
                {"qte", &R::qte, width::whole},
                {"bia", &R::bia, width::party},
                {"tauxx", &R::tauxx, width::rate},
                {"id", &R::id, 2},
                {"nou", &R::nou, width::brand},
                {"ism", &R::ism, width::reference}};
    }
};

/// The quantity of a card over all its lots. A rate-free total has the article's name in `type`.
struct CardTotal {
    Money cat;
    QString type;
    Whole qte = 0;
    QString nou;
    QString ism;

    static dbf::Columns<CardTotal> columns()
    {
        using R = CardTotal;
        return {{"cat", &R::cat, width::face},
                {"type", &R::type, width::card},
                {"qte", &R::qte, width::whole},
                {"nou", &R::nou, width::brand},
                {"ism", &R::ism, width::reference}};
    }
};

/// A place that holds stock.
struct Depot {
    Whole cd = 0;
    QString han;
    QString loc; ///< location

    static dbf::Columns<Depot> columns()
    {
        using R = Depot;
        return {{"cd", &R::cd, width::depotNumber}, {"han", &R::han, width::depot}, {"loc", &R::loc, width::depot}};
    }
};

/// A brand of the earlier catalogue.
struct Brand {
    QString nou;

    static dbf::Columns<Brand> columns() { return {{"nou", &Brand::nou, width::brand}}; }
};

/// A reference of the earlier catalogue.
struct Reference {
    QString cat; ///< category
    QString nou;
    QString ism;

    static dbf::Columns<Reference> columns()
    {
        using R = Reference;
        return {{"cat", &R::cat, 60}, {"nou", &R::nou, width::brand}, {"ism", &R::ism, width::reference}};
    }
};

/// One card in the stock statement, or in its snapshot of a day.
struct StockLine {
    QString nom;
    Whole qte1 = 0; ///< in the main stock
    Whole qte2 = 0; ///< in the small stock
    QDate date;

    static dbf::Columns<StockLine> columns()
    {
        using R = StockLine;
        return {{"nom", &R::nom, width::card},
                {"qte1", &R::qte1, width::whole},
                {"qte2", &R::qte2, width::whole},
                {"date", &R::date}};
    }
};

/// A card whose stock is below its threshold.
struct ShortCard {
    QString type;
    Money cat;
    Whole se = 0;
    Whole qte = 0;
    QString nom;

    static dbf::Columns<ShortCard> columns()
    {
        using R = ShortCard;
        return {{"type", &R::type, width::card},
                {"cat", &R::cat, width::face},
                {"se", &R::se, width::whole},
                {"qte", &R::qte, width::whole},
                {"nom", &R::nom, width::card}};
    }
};

// Parties

/// A party's rate for each operator, in the order of `operators`.
struct Rates {
    Rate tauxj;
    Rate tauxm;
    Rate tauxi;
    Rate tauxb;
    Rate tauxma;
    Rate tauxt;

    /// The six members, in that order.
    static constexpr Rate Rates::*each[] = {&Rates::tauxj, &Rates::tauxm,  &Rates::tauxi,
                                            &Rates::tauxb, &Rates::tauxma, &Rates::tauxt};

    /// The rate for a type of card or a family; 0 for other articles.
    Rate rateFor(const QString& type) const
    {
        const qsizetype rank = operators.indexOf(familyOf(type));
        return rank < 0 ? Rate() : this->*each[rank];
    }

    static dbf::Columns<Rates> columns()
    {
        using R = Rates;
        return {{"tauxj", &R::tauxj, width::partyRate},   {"tauxm", &R::tauxm, width::partyRate},
                {"tauxi", &R::tauxi, width::partyRate},   {"tauxb", &R::tauxb, width::partyRate},
                {"tauxma", &R::tauxma, width::partyRate}, {"tauxt", &R::tauxt, width::partyRate}};
    }
};

/// A supplier, with the rates it grants.
struct Supplier : Rates {
    Whole cd = 0; ///< number
    QString bia;  ///< name
    QString col;  ///< a colour that nothing uses

    static dbf::Columns<Supplier> columns()
    {
        using R = Supplier;
        return Rates::columns().plus<R>(
            {{"cd", &R::cd, width::whole}, {"bia", &R::bia, width::party}, {"col", &R::col, 40}});
    }
};

/// A client entitled to credit, with the rates he is granted.
struct Client : Rates {
    QString nom;
    QString prenom; ///< first name
    QString cin;    ///< identity card number
    QString adr;    ///< address

    static dbf::Columns<Client> columns()
    {
        using R = Client;
        return Rates::columns().plus<R>({{"nom", &R::nom, width::party},
                                         {"prenom", &R::prenom, 40},
                                         {"cin", &R::cin, width::cin},
                                         {"adr", &R::adr, 60}});
    }
};

/// A party's name in a work list.
struct Name {
    QString nom;

    static dbf::Columns<Name> columns() { return {{"nom", &Name::nom, width::party}}; }
};

// Documents

/// A line of an invoice, of a voucher or of a cancellation. There is no header record: each line repeats the values
/// of its document.
struct Line {
    Whole num = 0; ///< movement number, one sequence for documents of every kind
    QDate date;
    QString op;     ///< `op::sale` or `op::purchase`
    QString ann;    ///< `yes` on a cancelled line and on a counter-line
    Whole numf = 0; ///< invoice number
    Whole numb = 0; ///< voucher number
    QString nom;
    Money cat;
    QString type;
    Whole qte = 0; ///< a return lowers it in place
    Money pv;      ///< unit sale price
    Money pach;    ///< unit purchase price; but on a sale with rates, the rate of the lot sold from
    Rate taux;     ///< sale rate or purchase rate
    Rate tauxx;    ///< the rate at which offered goods would have been bought
    Money tot;     ///< line total, as billed
    Money totgen;  ///< document total
    Money av;      ///< paid so far
    Money reste;   ///< still owed
    QString cli;   ///< client
    QString cin;
    QString bia; ///< supplier
    Whole cd = 0;
    QString han;
    QString time;  ///< hh:mm:ss.cc
    QDate dateann; ///< the day the document was cancelled
    QString an;    ///< the cancellation mark of the earlier journal
    QString nou;
    QString ism;
    QString off; ///< `yes` on offered goods, while the line waits for its voucher

    static dbf::Columns<Line> columns()
    {
        using R = Line;
        return {{"num", &R::num, width::whole},
                {"date", &R::date},
                {"op", &R::op, 3},
                {"ann", &R::ann, 3},
                {"numf", &R::numf, width::whole},
                {"numb", &R::numb, width::whole},
                {"nom", &R::nom, width::card},
                {"cat", &R::cat, width::face},
                {"type", &R::type, width::card},
                {"qte", &R::qte, width::whole},
                {"pv", &R::pv, width::amount},
                {"pach", &R::pach, width::amount},
                {"taux", &R::taux, width::rate},
                {"tauxx", &R::tauxx, width::rate},
                {"tot", &R::tot, width::amount},
                {"totgen", &R::totgen, width::amount},
                {"av", &R::av, width::amount},
                {"reste", &R::reste, width::amount},
                {"cli", &R::cli, width::party},
                {"cin", &R::cin, width::cin},
                {"bia", &R::bia, width::party},
                {"cd", &R::cd, width::depotNumber},
                {"han", &R::han, width::depot},
                {"time", &R::time, 11},
                {"dateann", &R::dateann},
                {"an", &R::an, 3},
                {"nou", &R::nou, width::brand},
                {"ism", &R::ism, width::reference},
                {"off", &R::off, 3}};
    }
};

/// A line chosen for the return in hand.
struct ReturnLine {
    Whole num = 0;
    QString nom;
    Money cat;
    QString type;
    Whole qte = 0; ///< on the document
    Money pach;    ///< the rate of the lot sold from; 0 for a voucher
    Rate taux;
    Whole qter = 0; ///< returned

    static dbf::Columns<ReturnLine> columns()
    {
        using R = ReturnLine;
        return {{"num", &R::num, width::whole},  {"nom", &R::nom, width::card},   {"cat", &R::cat, width::face},
                {"type", &R::type, width::card}, {"qte", &R::qte, width::whole},  {"pach", &R::pach, width::amount},
                {"taux", &R::taux, width::rate}, {"qter", &R::qter, width::whole}};
    }
};

/// The header of an order placed with a supplier.
struct PurchaseOrder {
    Whole num = 0;
    QDate date;
    Money mont; ///< total
    QString bia;
    QString exp; ///< `yes` once executed or deleted

    static dbf::Columns<PurchaseOrder> columns()
    {
        using R = PurchaseOrder;
        return {{"num", &R::num, width::whole},
                {"date", &R::date},
                {"mont", &R::mont, width::amount},
                {"bia", &R::bia, width::party},
                {"exp", &R::exp, 3}};
    }
};

/// Cards handed to the shop's counter, which wait for the day's invoice.
struct Allotment : Line {
    Whole nop = 0; ///< rank within the date
    QString det;   ///< holder
    QString val;   ///< `yes` once the date is invoiced

    static dbf::Columns<Allotment> columns()
    {
        using R = Allotment;
        return Line::columns().plus<R>({{"nop", &R::nop, width::whole}, {"det", &R::det, 80}, {"val", &R::val, 3}});
    }
};

/// A line of a customer's order, on its way from the order-taking program to the shop.
struct OrderLine {
    QString nom;
    Money cat;
    Rate taux;
    Money pv;
    Whole qte = 0;
    QString client;
    Whole dem = 0;  ///< 1 once sent
    Whole supp = 0; ///< 1 once processed, withdrawn or discarded

    static dbf::Columns<OrderLine> columns()
    {
        using R = OrderLine;
        return {{"nom", &R::nom, 60},          {"cat", &R::cat, width::face},  {"taux", &R::taux, width::rate},
                {"pv", &R::pv, width::amount}, {"qte", &R::qte, width::whole}, {"client", &R::client, width::party},
                {"dem", &R::dem, 1},           {"supp", &R::supp, 1}};
    }
};

// Money

/// An entry of the client credit ledger.
struct ClientEntry {
    Whole num = 0;
    QString nom;
    QString cin;
    Moment date;
    QDate datee;    ///< the day of `date`, where the writer gives it
    Money mont;     ///< amount
    QString op;     ///< `op::credit` or `op::debit`
    QString cre;    ///< kind of payment
    QString obs;    ///< note
    Money bal;      ///< running balance of the whole ledger
    Whole numf = 0; ///< movement number of the document
    QString uti;    ///< user

    static dbf::Columns<ClientEntry> columns()
    {
        using R = ClientEntry;
        return {{"num", &R::num, width::whole},
                {"nom", &R::nom, width::party},
                {"cin", &R::cin, width::cin},
                {"date", &R::date},
                {"datee", &R::datee},
                {"mont", &R::mont, width::amount},
                {"op", &R::op, 6},
                {"cre", &R::cre, 32},
                {"obs", &R::obs, width::note, dbf::Overflow::Cut},
                {"bal", &R::bal, width::balance},
                {"numf", &R::numf, width::whole},
                {"uti", &R::uti, width::user}};
    }
};

/// An entry of the supplier credit ledger.
struct SupplierEntry {
    Whole num = 0;
    QString bia;
    QDate date;
    Money mont;
    QString nat; ///< `op::owed` or `op::settled`
    QString cre;
    QString obs;
    Money bal;
    Whole numb = 0; ///< movement number of the document
    QString uti;

    static dbf::Columns<SupplierEntry> columns()
    {
        using R = SupplierEntry;
        return {{"num", &R::num, width::whole},
                {"bia", &R::bia, width::party},
                {"date", &R::date},
                {"mont", &R::mont, width::amount},
                {"nat", &R::nat, 6},
                {"cre", &R::cre, 32},
                {"obs", &R::obs, width::note, dbf::Overflow::Cut},
                {"bal", &R::bal, width::balance},
                {"numb", &R::numb, width::whole},
                {"uti", &R::uti, width::user}};
    }
};

/// A movement of the cash journal.
struct CashEntry {
    Whole num = 0;
    QDate date;
    QString op;  ///< `op::in` or `op::out`
    QString des; ///< description
    Money mont;
    Money bal; ///< running balance of both boxes and of the movements without a box
    QString uti;
    QString caisse; ///< box, or blank
    QString charg;  ///< `yes` on an expense

    static dbf::Columns<CashEntry> columns()
    {
        using R = CashEntry;
        return {{"num", &R::num, width::whole},
                {"date", &R::date},
                {"op", &R::op, 6},
                {"des", &R::des, width::description, dbf::Overflow::Cut},
                {"mont", &R::mont, width::amount},
                {"bal", &R::bal, width::balance},
                {"uti", &R::uti, width::user},
                {"caisse", &R::caisse, 11},
                {"charg", &R::charg, 3}};
    }
};

/// A movement of the bank ledger.
struct BankEntry {
    QDate date;
    Money mont;
    QString obs;
    QString op; ///< `op::in` goes into the bank
    Money bal;

    static dbf::Columns<BankEntry> columns()
    {
        using R = BankEntry;
        return {{"date", &R::date},
                {"mont", &R::mont, width::amount},
                {"obs", &R::obs, width::note, dbf::Overflow::Cut},
                {"op", &R::op, 6},
                {"bal", &R::bal, width::balance}};
    }
};

/// A cheque received from a client or given to a supplier.
struct Cheque {
    QString nch; ///< number
    Money montc; ///< amount
    QDate date;
    QString nom; ///< owner
    QString bank;
    QDate datd;  ///< planned debit date; for a renewed cheque, the day of the renewal
    QDate datdd; ///< actual debit date, empty while pending
    QString cin;
    QString obs;
    Whole num = 0; ///< movement number of the invoice paid, on old cheques only

    static dbf::Columns<Cheque> columns()
    {
        using R = Cheque;
        return {{"nch", &R::nch, 40},
                {"montc", &R::montc, width::amount},
                {"date", &R::date},
                {"nom", &R::nom, width::party},
                {"bank", &R::bank, width::bank},
                {"datd", &R::datd},
                {"datdd", &R::datdd},
                {"cin", &R::cin, width::cin},
                {"obs", &R::obs, width::note, dbf::Overflow::Cut},
                {"num", &R::num, width::whole}};
    }
};

/// A supplier's cheque of the earlier register, which only follows changes of name.
struct EarlierCheque {
    QString bia;
    Money montc;
    QDate datd;

    static dbf::Columns<EarlierCheque> columns()
    {
        using R = EarlierCheque;
        return {{"bia", &R::bia, width::party}, {"montc", &R::montc, width::amount}, {"datd", &R::datd}};
    }
};

/// The name of a bank.
struct Bank {
    QString bank;

    static dbf::Columns<Bank> columns() { return {{"bank", &Bank::bank, width::bank}}; }
};

/// A document that is not fully paid.
struct Unpaid {
    Whole num = 0; ///< invoice or voucher number
    Money tot;
    Money reste;

    static dbf::Columns<Unpaid> columns()
    {
        using R = Unpaid;
        return {{"num", &R::num, width::whole}, {"tot", &R::tot, width::amount}, {"reste", &R::reste, width::amount}};
    }
};

/// A row of the list of cash entries or exits.
struct CashListLine {
    QString cli; ///< description, heading or total
    QDate date;
    Money av; ///< amount

    static dbf::Columns<CashListLine> columns()
    {
        using R = CashListLine;
        return {{"cli", &R::cli, width::description}, {"date", &R::date}, {"av", &R::av, width::balance}};
    }
};

// Statements

/// What one document moved of the eighteen cards of a page.
struct MovementRow {
    Whole num = 0;
    QString hh; ///< time of day
    Whole q1{}, q2{}, q3{}, q4{}, q5{}, q6{}, q7{}, q8{}, q9{}, q10{}, q11{}, q12{}, q13{}, q14{}, q15{}, q16{}, q17{},
        q18{};

    static dbf::Columns<MovementRow> columns()
    {
        using R = MovementRow;
        return {{"num", &R::num, width::whole}, {"hh", &R::hh, 8},
                {"q1", &R::q1, width::whole},   {"q2", &R::q2, width::whole},
                {"q3", &R::q3, width::whole},   {"q4", &R::q4, width::whole},
                {"q5", &R::q5, width::whole},   {"q6", &R::q6, width::whole},
                {"q7", &R::q7, width::whole},   {"q8", &R::q8, width::whole},
                {"q9", &R::q9, width::whole},   {"q10", &R::q10, width::whole},
                {"q11", &R::q11, width::whole}, {"q12", &R::q12, width::whole},
                {"q13", &R::q13, width::whole}, {"q14", &R::q14, width::whole},
                {"q15", &R::q15, width::whole}, {"q16", &R::q16, width::whole},
                {"q17", &R::q17, width::whole}, {"q18", &R::q18, width::whole}};
    }
};

/// What a party owes or is owed.
struct PartyBalance {
    QString nom;
    Money mont;

    static dbf::Columns<PartyBalance> columns()
    {
        using R = PartyBalance;
        return {{"nom", &R::nom, width::party}, {"mont", &R::mont, width::balance}};
    }
};

/// One column of a chart.
struct ChartPoint {
    QString aa;   ///< operator
    Whole bb = 0; ///< quantity

    static dbf::Columns<ChartPoint> columns()
    {
        using R = ChartPoint;
        return {{"aa", &R::aa, 10}, {"bb", &R::bb, width::balance}};
    }
};

/// The chart last computed.
struct Chart {
    QByteArray olegraph; ///< its data text

    /// Our own text takes a few hundred bytes; a folder taken over from elsewhere may hold a chart object of its own.
    static dbf::Columns<Chart> columns() { return {{"olegraph", &Chart::olegraph, 1 << 20}}; }
};

/// What entered and left of one card over a period.
struct CardMovement {
    Money cat;
    QString type;
    Whole qte1 = 0; ///< entered
    Whole qte2 = 0; ///< gone out

    static dbf::Columns<CardMovement> columns()
    {
        using R = CardMovement;
        return {{"cat", &R::cat, width::face},
                {"type", &R::type, width::card},
                {"qte1", &R::qte1, width::balance},
                {"qte2", &R::qte2, width::balance}};
    }
};

/// What entered and left of one face value on one day.
struct DayMovement {
    Money cat;
    QDate date;
    Whole qtee = 0; ///< entered
    Whole qtes = 0; ///< gone out
    QString nume;   ///< movement numbers of the entries
    QString nums;   ///< movement numbers of the exits
    Money totgen;

    static dbf::Columns<DayMovement> columns()
    {
        using R = DayMovement;
        return {{"cat", &R::cat, width::face},
                {"date", &R::date},
                {"qtee", &R::qtee, width::whole},
                {"qtes", &R::qtes, width::whole},
                {"nume", &R::nume, 254, dbf::Overflow::Cut},
                {"nums", &R::nums, 254, dbf::Overflow::Cut},
                {"totgen", &R::totgen, width::amount}};
    }
};

} // namespace korvale
