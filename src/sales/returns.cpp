/*
 * Works out what a return on one recorded document is worth and books it. Quantities are gathered
 * line by line through `set`, and the value, the new balance and the cash are recomputed from them
 * at each call. The balance is read once, at construction, so a `Return` serves for one recording:
 * `checkOpen` comes first, then `set`, then `record`.
 */
#include "sales/returns.h"

#include "catalogue/stock.h"

namespace korvale::sales {
namespace {

const Refusal impossible{"Attention", "opération impossible ............."};

} // namespace

// `balance_` reads the member `document_`, since the parameter has been moved from by then; this
// relies on the order in which the class declares them.
Return::Return(Books& books, Document document)
    : books_(books), document_(std::move(document)), balance_(partyBalance(books, document_.side, document_.party()))
{
    books.retour.clear();
}

Verdict Return::checkOpen() const
{
    if (!document_ || document_.head().ann == yes || document_.head().an == yes)
        return impossible;
    return {};
}

Whole Return::returnedOf(const Stored<Line>& line) const
{
    return returned_.contains(line.place) ? returned_.at(line.place) : 0;
}

Verdict Return::set(const Stored<Line>& line, Whole quantity)
{
    if (quantity <= 0 || quantity > line.qte)
        return impossible;
    if (document_.side == Side::Supplier) {
        const catalogue::Stock stock(books_, Range::Rated);
        // Lines of one lot draw on the same cards. If the main stock holds 10 and another line
        // already returns 6, asking for 5 here makes 11 and is refused. The line's own earlier
        // quantity is left out because the new one replaces it.
        Whole leaving = quantity;
        for (const Stored<Line>& other : document_.lines)
            if (other.place != line.place && stock.key(other) == stock.key(line))
                leaving += returnedOf(other);
        if (leaving > stock.held(stock.key(line), Place::Main))
            return impossible;
    }
    returned_[line.place] = quantity;
    books_.retour.replace(lines());
    return {};
}

std::vector<ReturnLine> Return::lines() const
{
    std::vector<ReturnLine> lines;
    for (const Stored<Line>& line : document_.lines)
        if (returnedOf(line))
            lines.push_back({line.num, line.nom, line.cat, line.type, line.qte,
                             document_.side == Side::Client ? line.pach : Money(), line.taux, returnedOf(line)});
    return lines;
}

Money Return::value() const
{
    Money value;
    for (const Stored<Line>& line : document_.lines)
        value += line.*priceField(document_.side) * returnedOf(line);
    return value;
}

QString Return::name() const
{
    return "le retour sur " + document_.name();
}

void Return::record() const
{
    const bool client = document_.side == Side::Client;
    const QString party = document_.party();
    const QString text = "Paiement au retour des recharges";
    const bool stillOwing = balanceAfter() > Money();
    const QString kind = stillOwing ? QString() : text;
    const QString note = stillOwing ? text : QString();
    // The part settled in cash is kept off the account. With a balance of 100 and goods worth 150,
    // 100 is written here and 50 changes hands in cash.
    const Money written = value() - cash();
    books_.commit(name().toStdString(), [&] {
        if (client)
            post(books_,
                 ClientEntry{.nom = party, .date = now(), .mont = written, .op = op::debit, .cre = kind, .obs = note});
        else
            post(books_,
                 SupplierEntry{
                     .bia = party, .date = today(), .mont = written, .nat = op::settled, .cre = kind, .obs = note});

        catalogue::Stock stock(books_, Range::Rated);
        // A copy is changed, so the document in memory keeps its quantities, while the journal's
        // line is lowered: 4 returned out of 10 leaves 6 for a later return.
        for (Stored<Line> line : document_.lines) {
            if (const Whole quantity = returnedOf(line)) {
                stock.adjust(stock.key(line), client ? Place::Small : Place::Main, client ? quantity : -quantity);
                line.qte -= quantity;
                books_.atf.update(line);
            }
        }
        if (!cash().isZero())
            post(books_, CashEntry{.date = today(),
                                   .op = client ? op::out : op::in,
                                   .des = "PAIEMENT RETOUR RECHARGE " + party.trimmed(),
                                   .mont = cash(),
                                   .caisse = client ? box::till : box::safe});
    });
}

} // namespace korvale::sales
