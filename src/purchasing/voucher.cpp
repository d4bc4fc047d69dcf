/*
 * Builds purchase lines, checks them and records them as a voucher. Lines are made without numbers
 * or date; `recordVoucher()` takes the journal's next numbers, runs every check, and then writes
 * audit line, money, stock and journal in one commit. The range decides which lots, journal and
 * cash balance are used. The line functions work on copies and return the result, so windows and
 * orders can try a line before they store it.
 */
#include "purchasing/voucher.h"

#include "catalogue/stock.h"

namespace korvale::purchasing {
namespace {

// Leaves `off` unset, which `isUnique()` relies on to recognise a rate-free article.
Line lineOf(const QString& name, Money price, Whole quantity)
{
    return withQuantity(
        {.op = op::purchase, .nom = name, .pach = price, .cd = numberOf(Place::Main), .han = nameOf(Place::Main)},
        quantity);
}

Line ratedLine(const Card& card, Rate rate, Money price, Whole quantity)
{
    Line line = lineOf(card.nom, price, quantity);
    line.cat = card.cat;
    line.type = card.type;
    line.taux = rate;
    line.off = no;
    return line;
}

// Runs before the commit and only reads, which is what lets a refused voucher leave no trace. Each
// line is tested together with the amounts of the whole document.
Verdict check(const Books& books, const Voucher& voucher, const NextDocument& next)
{
    if (voucher.lines.empty())
        return Refusal{"AVERTISSEMENT", "CE BON N'A AUCUN ARTICLE"};
    for (const Line& line : voucher.lines) {
        if (const Verdict verdict = checkLine(line))
            return verdict;
        if (const Verdict verdict = checkFits(books, voucher.range(), line, voucher.amounts()))
            return verdict;
    }
    // An order keeps the date on which it was placed, however late the goods arrive.
    if (const Verdict verdict = next.checkDate(voucher.date); verdict && voucher.origin != Origin::Order)
        return verdict;
    return checkAdvance(books, voucher.range(), voucher.amounts());
}

// Splits the amount in two: with a total of 500 and 200 paid, the supplier's account gets 300 and
// the cash pays out 200. A part that is zero gets no entry, so a voucher paid in full leaves the
// supplier's account alone.
void bookMoney(Books& books, const Voucher& voucher, const NextDocument& next)
{
    const bool rated = voucher.range() == Range::Rated;
    // The texts cite `numb`, while the supplier entry's own number field takes `num`.
    const QString number = digits(next.numb) + markOf(voucher.range());
    if (const Money rest = voucher.amounts().rest(); !rest.isZero()) {
        post(books, SupplierEntry{.bia = voucher.bia,
                                  .date = voucher.date,
                                  .mont = rest,
                                  .nat = op::owed,
                                  .obs = "Reste sur la facture N° " + number,
                                  .numb = next.num,
                                  .uti = rated ? QString() : currentUser(books)});
    }
    if (!voucher.paid.isZero()) {
        const QString supplier = voucher.origin == Origin::Voucher ? '\'' + voucher.bia.trimmed() + '\'' : QString();
        post(books, CashEntry{.date = voucher.date,
                              .op = op::out,
                              .des = "PAIEMENT FACTURE N° " + number + supplier,
                              .mont = voucher.paid,
                              .uti = rated ? currentUser(books) : QString(),
                              .caisse = boxOf(voucher.range())});
    }
}

} // namespace

Line lineAtRate(const Card& card, Rate rate, Whole quantity)
{
    return ratedLine(card, rate, priceAt(card.cat, rate), quantity);
}

Line lineAtPrice(Range range, const Card& card, Money price, Whole quantity)
{
    // The reverse of `lineAtRate()`: the price is stored as typed and the rate is worked out from
    // it.
    return range == Range::Rated ? ratedLine(card, rateOf(card.cat, price), price, quantity)
                                 : lineOf(card.nom, price, quantity);
}

Line offered(Line line)
{
    // The real rate moves to `tauxx` and `taux` takes the offered one. Apply this once per line: a
    // second pass would overwrite `tauxx` with the offered rate and lose the real one.
    line.tauxx = std::exchange(line.taux, offeredRate);
    line.pach = line.tot = {};
    line.off = yes;
    return line;
}

Line withQuantity(Line line, Whole quantity)
{
    line.qte = quantity;
    // The total follows the quantity: at a price of 95, 10 units make 950. An offered line stays
    // at zero, since its price is zero.
    line.tot = line.pach * quantity;
    return line;
}

Line stamped(Line line, Whole num, Whole numb, QDate date, const QString& supplier)
{
    line.num = num;
    line.numb = numb;
    line.date = date;
    line.bia = supplier;
    return line;
}

bool isUnique(const Line& line)
{
    // Tested against `no` and not for `yes`, so that a rate-free line, whose `off` is unset,
    // counts as unique too.
    return line.off != no;
}

bool replaces(const Line& listed, const Line& line)
{
    // Price and rate play no part: a rate-free article entered again at another price still
    // replaces its first line.
    return isUnique(listed) && isUnique(line) && listed.nom.trimmed() == line.nom.trimmed();
}

QString markOf(Range range)
{
    return range == Range::RateFree ? ' ' + rateFreeMark : QString();
}

QString boxOf(Range range)
{
    return range == Range::Rated ? box::safe : QString();
}

Verdict checkLine(const Line& line)
{
    // Zero passes for both; an offered line has a price of zero.
    if (line.qte < 0 || line.pach < Money())
        return Refusal{"AVERTISSEMENT", "QUANTITE OU PRIX NON VALIDE"};
    // The rate of a card comes from the supplier's table, which may hold one that no rate field takes.
    if (line.type != otherArticles && (line.taux < Rate() || line.taux > offeredRate))
        return Refusal{"AVERTISSEMENT", "TAUX NON VALIDE"};
    return {};
}

Verdict checkFits(const Books& books, Range range, const Line& line, sales::Amounts document)
{
    const Table<Lot>& lots = range == Range::Rated ? books.frrk : books.frrk10;
    // Holds just the fields that the line would bring to its lot.
    const Lot lot{.cat = line.cat, .taux = line.taux, .pach = line.pach, .tauxx = line.tauxx};
    if (const Verdict verdict = korvale::checkFits(lots, lot, "AVERTISSEMENT"))
        return verdict;
    return sales::checkFits(books.journal(range), line, document);
}

Verdict checkAddition(const Books& books, Range range, const std::vector<Line>& listed, const Line& line)
{
    // `replaces` keeps a line from counting beside the one that takes its place: with 100 in other
    // lines, an article going from 40 to 60 is tested at 160, not 200. The advance is not known
    // yet and stays zero.
    return checkFits(books, range, line, {sales::totalWith(listed, line, replaces), {}});
}

Verdict checkAdvance(const Books& books, Range range, sales::Amounts amounts)
{
    const Money advance = amounts.paid;
    if (advance < Money())
        return Refusal{"AVERTISSEMENT", "AVANCE NON VALIDE"};
    if (const Verdict verdict = sales::checkPayment(books.journal(range), Side::Supplier, amounts))
        return verdict;
    // Without an advance the balance is not looked at, so goods can be bought wholly on credit
    // when the cash is empty. An advance equal to the balance passes.
    if (!advance.isZero() && advance > (range == Range::Rated ? boxBalance(books, box::safe) : books.san.last().bal))
        return Refusal{"AVERTISSEMENT", "AVOIR INSUFISANT A LA CAISSE.VOUS DEVEZ ALIMENTER VOTRE CAISSE"};
    return {};
}

QString voucherName(Whole numb)
{
    return "le bon d'achat N° " + QString::number(numb);
}

Verdict recordVoucher(Books& books, const Voucher& voucher)
{
    Table<Line>& journal = books.journal(voucher.range());
    // Read once, so that the ledger texts, the stamped lines and the commit's name all carry the
    // same numbers.
    const NextDocument next = nextDocument(journal);
    if (const Verdict verdict = check(books, voucher, next))
        return verdict;
    books.commit(voucherName(next.numb).toStdString(), [&] {
        audit(books, "Facture de vente n°: " + padded(next.numb));
        bookMoney(books, voucher, next);
        catalogue::Stock stock(books, voucher.range());
        // The voucher is constant, so stamped copies are collected here. The stock receives each
        // copy, and the same copies then go to the journal together.
        std::vector<Line> lines;
        for (const Line& line : voucher.lines) {
            lines.push_back(stamped(line, next.num, next.numb, voucher.date, voucher.bia));
            stock.receive(lines.back());
        }
        sales::appendDocument(journal, lines, voucher.amounts());
    });
    return {};
}

} // namespace korvale::purchasing
