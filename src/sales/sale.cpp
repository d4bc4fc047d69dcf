/*
 * Checks a sale and writes it to the books. `recordSale` first tests the figures, then the
 * client's right to credit and the stock, and only then books the audit line, the money, the stock
 * and the journal lines in one commit. The line, rate and quantity checks can also be called
 * singly. The origin of the sale settles which journal and stock range is used and how the records
 * are worded.
 */
#include "sales/sale.h"

namespace korvale::sales {
namespace {

using catalogue::Stock;

bool isCounter(Origin origin)
{
    return origin == Origin::Counter || origin == Origin::TwoPageCounter;
}

/// What no entry could give, and what the journal would not store, are refused before anything is written, even the
/// audit line.
Verdict checkFigures(const Books& books, const Sale& sale)
{
    // Lines of type `otherArticles` count as priced by hand, so their rate is not tested.
    for (const Line& line : sale.lines) {
        if (const Verdict verdict = checkEntered(line, sale.range(), line.type == otherArticles))
            return verdict;
        if (const Verdict verdict = checkFits(books.journal(sale.range()), line, sale.amounts()))
            return verdict;
    }
    return {};
}

Verdict check(Books& books, const Sale& sale)
{
    // The rest is tested in both directions: on a total of 250, payments of 249 and 251 are
    // refused, while 249.50 passes.
    if (!sale.mayOwe && sale.amounts().rest().abs() >= Money::whole(1))
        return Refusal{"AVERTISSEMENT", "CE CLIENT N'AYANT PAS DROIT AU CREDIT IF FAUT PAYER TOUS LE MONTANT"};
    // A lot may have been lowered since its line was entered.
    for (auto line = sale.lines.begin(); line != sale.lines.end(); ++line) {
        // Lines of one lot are added up in order. With 10 cards in the lot and two lines of 6, the
        // first passes with 0 taken and the second fails at 12.
        Whole taken = 0;
        for (auto earlier = sale.lines.begin(); earlier != line; ++earlier)
            taken += sameLot(*earlier, *line) ? earlier->qte : 0;
        if (const Verdict verdict = checkQuantity(books, sale.origin, *line, taken))
            return verdict;
    }
    return {};
}

void auditSale(Books& books, const Sale& sale)
{
    audit(books, "Facture n° : " + padded(sale.num) + (sale.origin == Origin::RateFree ? rateFreeMark : ""));
}

void bookMoney(Books& books, const Sale& sale)
{
    const Origin origin = sale.origin;
    const QString number = digits(sale.numf) + (origin == Origin::RateFree ? rateFreeMark : "");
    // The rest is posted even when negative: a total of 300 with 350 paid gives the client an
    // entry of -50.
    if (const Money rest = sale.amounts().rest(); !rest.isZero()) {
        post(books, ClientEntry{.nom = sale.cli,
                                .cin = sale.cin,
                                .date = now(),
                                .datee = isCounter(origin) ? QDate() : today(),
                                .mont = rest,
                                .op = op::credit,
                                .obs = "RESTE SUR FACTURE N° " + number,
                                .numf = sale.num});
    }
    if (!sale.paid.isZero()) {
        // Only a sale of origin `Invoice` names the client in the cash entry, and the rate-free
        // and two-page counter origins leave the box empty.
        const QString client = origin == Origin::Invoice ? '\'' + sale.cli.trimmed() + '\'' : QString();
        const bool boxless = origin == Origin::RateFree || origin == Origin::TwoPageCounter;
        post(books, CashEntry{.date = sale.date,
                              .op = op::in,
                              .des = "PAIEMENT FACTURE N° " + number + client,
                              .mont = sale.paid,
                              .uti = origin == Origin::TwoPageCounter ? QString() : currentUser(books),
                              .caisse = boxless ? QString() : box::till});
    }
}

} // namespace

Line Sale::stamped(Line line) const
{
    line.num = num;
    line.numf = numf;
    line.date = date;
    line.cli = cli;
    line.cin = cin;
    return line;
}

Line saleLine(const catalogue::LotKey& lot, Rate rate, Money price, Whole quantity)
{
    // Number, date and client stay unset here; `Sale::stamped` fills them when the line is
    // recorded or printed.
    return {.op = op::sale,
            .nom = lot.nom,
            .cat = lot.cat,
            .type = lot.type,
            .qte = quantity,
            .pv = price,
            .pach = Money(lot.cost),
            .taux = rate,
            .tot = price * quantity,
            .cd = numberOf(Place::Small),
            .han = nameOf(Place::Small)};
}

Verdict checkSaleRate(Rate rate)
{
    // Both limits are accepted themselves: a rate of zero and a rate equal to `offeredRate` pass.
    if (rate > offeredRate)
        return Refusal{"ATTENTION", "TAUX NON VALIDE, IL DONNERAIT UN PRIX NEGATIF"};
    if (rate < Rate())
        return Refusal{"ATTENTION", "TAUX NON VALIDE, IL DONNERAIT UN PRIX AU-DESSUS DE LA VALEUR FACIALE"};
    return {};
}

Verdict checkEntered(const Line& line, Range range, bool priceTyped)
{
    const Whole least = range == Range::Rated ? 1 : 0;
    if (line.qte < least)
        return Refusal{"ATTENTION", "QUANTITE NON VALIDE POUR " + line.nom.trimmed() + " : " + digits(line.qte) +
                                        " UNITE, IL EN FAUT AU MOINS " + digits(least)};
    if (range == Range::Rated && !priceTyped)
        return checkSaleRate(line.taux);
    return {};
}

Refusal shortStock(Origin origin, Whole held)
{
    // Invoices and orders quote the held quantity in plain digits, the other origins quote it
    // padded.
    if (origin == Origin::Invoice || origin == Origin::Order)
        return {"ATTENTION", "QUANTITE  INSSUFISANTE DANS LE STOCK N° 2, LE STOCK CONTIENT " + digits(held) + " UNITE"};
    return {"ATTENTION", "QUANTE  INSSUFISANTE DANS LE STOCK N° 2, LE STOCK CONTIENT " + padded(held) + " UNITE"};
}

Verdict checkQuantity(Books& books, Origin origin, const Line& line, Whole alreadyTaken)
{
    // A temporary sale turns the origin into its range, so that this rule stays in one place.
    const Stock stock(books, Sale{origin}.range());
    const Whole held = stock.held(stock.key(line), Place::Small);
    // Taking the lot's last card is allowed: 6 on top of 4 passes when 10 are held.
    if (line.qte + alreadyTaken > held)
        return shortStock(origin, held);
    return {};
}

void noteRefusedSale(Books& books, const Sale& sale)
{
    // Its own commit, unless the sale's own holds it, which can be told only as the sale that it traces.
    if (sale.origin != Origin::TwoPageCounter)
        books.commit(sale.name().toStdString(), [&] { auditSale(books, sale); });
}

Verdict recordSale(Books& books, const Sale& sale)
{
    // A document exists only through its lines, so a payment booked without any would have no
    // invoice behind it.
    if (sale.lines.empty())
        return Refusal{"AVERTISSEMENT", "CETTE FACTURE N'A AUCUN ARTICLE"};
    if (const Verdict verdict = checkFigures(books, sale))
        return verdict;
    if (const Verdict verdict = check(books, sale)) {
        noteRefusedSale(books, sale);
        return verdict;
    }
    books.commit(sale.name().toStdString(), [&] {
        auditSale(books, sale);
        bookMoney(books, sale);
        Stock stock(books, sale.range());
        std::vector<Line> lines;
        for (const Line& line : sale.lines) {
            lines.push_back(sale.stamped(line));
            stock.adjust(stock.key(line), Place::Small, -line.qte);
        }
        appendDocument(books.journal(sale.range()), lines, sale.amounts());
    });
    return {};
}

} // namespace korvale::sales
