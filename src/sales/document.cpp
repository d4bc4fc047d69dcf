/*
 * Treats a document as the journal lines of one side that share a movement number and a date, with
 * the document's amounts repeated on each line. collect() gathers those lines for both finders,
 * appendDocument() writes them, and appendCancellation() adds opposite lines and marks the
 * originals. The amount functions work out what a reversal must give back once some goods have
 * returned. Draft keeps the lines of a document still being entered in a work table, and checks
 * them against that table and the journal.
 */
#include "sales/document.h"

namespace korvale::sales {
namespace {

/// The first line of this side that passes the test, with the other lines of its document.
template <class Test> Document collect(const Table<Line>& journal, Side side, Test test)
{
    Document document{side};
    journal.scan([&](const Row<Line>& row) {
        if (row[&Line::op] != opOf(side))
            return;
        // The test serves to find the first line. After that, number and date decide, so later
        // lines join even if they would fail the test.
        if (document ? row[&Line::num] == document.lines[0].num && row[&Line::date] == document.lines[0].date
                     : test(row))
            document.lines.push_back(row.record());
    });
    return document;
}

/// The value of the cards of a line that have come back, at the price billed. The quantity billed is read from the
/// line's total, to the nearest card: an older folder may have rounded that total from an unrounded price.
Money returnedOf(const Line& line, Side side)
{
    const Money price = line.*priceField(side);
    // A line without a price has no value to return, and leaving here also avoids dividing by
    // zero.
    if (price <= Money())
        return {};
    // Adding half the price rounds to the nearest card: a total of 995 at a price of 100 gives
    // 1045 / 100, so 10 billed. With 7 left on the line, 3 came back, worth 300.
    const Whole billed = (line.tot.units() + price.units() / 2) / price.units();
    return price * std::max(billed - line.qte, Whole());
}

} // namespace

Amounts Document::amountsToReverse() const
{
    Money returned;
    for (const Line& line : lines)
        returned += returnedOf(line, side);
    const Amounts billed = amounts();
    // Without returns the amounts stay as billed, even where the advance exceeds the total.
    if (returned.isZero())
        return billed;
    // A return takes its value off the rest, and hands back in cash what the rest cannot take. That cash includes
    // what was paid above the total, so that nothing is owed either way once goods have come back.
    const Money total = billed.total - returned;
    // Take 1000 billed with 400 paid. Returns of 250 leave a total of 750, a rest of 350 and 400
    // paid. Returns of 700 leave a total of 300 and no rest, so 300 counts as paid, the other 100
    // having been handed back.
    return {total, total - std::max(billed.rest() - returned, Money())};
}

Settlement settlementOf(const Books& books, const Document& document)
{
    if (!document)
        return {};
    const Amounts amounts = document.amountsToReverse();
    const Money rest = amounts.rest();
    // A rest below zero, of an advance above the total, goes back to the account whole.
    const Money owed = std::max(partyBalance(books, document.side, document.party()), Money());
    // With 400 paid, a rest of 600 and a client owing 450, the account takes 450 and the cash
    // returns 400 + 600 - 450 = 550. With 600 paid on a total of 500, the rest of -100 goes to the
    // account and the cash returns 600.
    const Money offAccount = rest > owed ? owed : rest;
    return {amounts.paid + rest - offAccount, offAccount};
}

Line withAmounts(Line line, Amounts amounts)
{
    line.totgen = amounts.total;
    line.av = amounts.paid;
    line.reste = amounts.rest();
    return line;
}

Verdict checkFits(const Table<Line>& journal, const Line& line, Amounts document)
{
    // The line is checked with the document's amounts on it, as it will be stored, so a total too
    // large for its column is caught as well.
    return korvale::checkFits(journal, withAmounts(line, document), entryTitle(line));
}

Verdict checkPayment(const Table<Line>& journal, Side side, Amounts amounts)
{
    return checkFits(journal, Line{.op = opOf(side)}, amounts);
}

Whole movementOf(const Table<Line>& journal, Side side, Whole number)
{
    // 0 means no movement, both for a number of 0, which is not looked up, and for one that is not
    // found.
    const auto line = number ? journal.find(where(numberField(side), number)) : std::nullopt;
    return line ? line->num : 0;
}

QString Document::name() const
{
    return (side == Side::Client ? "la facture N° " : "le bon d'achat N° ") + QString::number(number());
}

Document findDocument(const Table<Line>& journal, Side side, Whole number)
{
    // Cancelled documents are found too; findLive() is the one that passes over them.
    return collect(journal, side, where(numberField(side), number));
}

Document findLive(const Table<Line>& journal, Side side, Whole num, std::optional<QDate> date)
{
    return collect(journal, side, [&](const Row<Line>& row) {
        return row[&Line::num] == num && (!date || row[&Line::date] == *date) && row[&Line::ann] != yes &&
               row[&Line::an] != yes && !row[&Line::dateann].isValid();
    });
}

void appendDocument(Table<Line>& journal, const std::vector<Line>& lines, Amounts amounts)
{
    // Works on copies, so the caller's lines keep their own time and amounts.
    for (Line line : lines) {
        line.time = lineTime();
        journal.append(withAmounts(line, amounts));
    }
}

Whole appendCancellation(Table<Line>& journal, const Document& document, const std::function<void(Line&)>& adapt)
{
    const NextDocument next = nextDocument(journal);
    const bool invoice = document.side == Side::Client;
    for (Stored<Line> line : document.lines) {
        // Set before the copy is made, so the original and its counter line both carry the mark.
        line.ann = yes;
        Line counter = line;
        counter.num = next.num;
        counter.*numberField(document.side) = invoice ? next.numf : next.numb;
        // The opposite operation: a cancelled invoice comes back in as a purchase, a cancelled
        // voucher goes out as a sale.
        counter.op = invoice ? op::purchase : op::sale;
        counter.av = counter.reste = {};
        counter.tauxx = {};
        counter.time = lineTime();
        // Runs after the defaults, so the caller may override them, and before the line is
        // written.
        if (adapt)
            adapt(counter);
        journal.append(counter);

        // Set after the counter line has been appended, so the original alone receives this date
        // here.
        line.dateann = today();
        line.an = counter.an;
        journal.update(line);
    }
    return next.num;
}

std::vector<Line> fillPrintBuffer(Books& books, Side side, const std::vector<Line>& lines)
{
    const auto price = priceField(side);
    // Offered cards of a voucher keep a line of their own. Lines of 5 and 3 of one card at a price
    // print as 8, and 2 offered ones print apart.
    const auto isOffered = [&](const Line& line) { return side == Side::Supplier && line.pach.isZero(); };
    std::vector<Line> articles;
    for (const Line& line : lines) {
        auto article = std::ranges::find_if(articles, [&](const Line& other) {
            return other.nom == line.nom && !isOffered(other) && !isOffered(line);
        });
        // The iterator is taken from insert(), since growing the vector invalidates the old one.
        if (article == articles.end())
            article = articles.insert(article, {.num = line.num,
                                                .date = line.date,
                                                .numf = line.numf,
                                                .numb = line.numb,
                                                .nom = line.nom,
                                                .cat = line.cat,
                                                .type = line.type,
                                                .cli = line.cli,
                                                .bia = line.bia});
        // Quantities and totals add up, while the price shown is that of the last line merged.
        article->qte += line.qte;
        article->tot += line.tot;
        (*article).*price = line.*price;
    }
    books.facture.replace(articles);
    return articles;
}

Money totalWith(const std::vector<Line>& lines, const Line& line, const SameLine& same)
{
    Money total = line.tot;
    bool replaced = false;
    for (const Line& other : lines) {
        // One match at most is left out. With lines of 100 and 50, a new 80 that replaces the 50
        // gives 180; without a `same` test it gives 230.
        if (!replaced && same && same(other, line))
            replaced = true;
        else
            total += other.tot;
    }
    return total;
}

bool sameLot(const Line& a, const Line& b)
{
    // Blanks around the name do not count, but the purchase price does: one card bought at two
    // prices makes two lots.
    return a.nom.trimmed() == b.nom.trimmed() && a.pach == b.pach;
}

Whole Draft::takenFromLotOf(const Line& line) const
{
    return art_.sum(&Line::qte, [&](const Row<Line>& row) { return sameLot(row.record(), line); });
}

void Draft::put(const Line& line, const SameLine& same)
{
    art_.updateOrAppend([&](const Row<Line>& row) { return same(row.record(), line); },
                        [&](Line& stored) { stored = line; });
}

Verdict Draft::checkPut(const Line& line, const SameLine& same) const
{
    // Both tables: the journal may be older, and narrower, than the work table.
    if (const Verdict verdict = korvale::checkFits(art_, line, entryTitle(line)))
        return verdict;
    // The total is the one the document would have with this line put, so it is checked before
    // put() changes anything.
    return checkFits(journal_, line, {totalWith(lines(), line, same), {}});
}

Line Draft::joined(Line line) const
{
    if (const auto earlier = art_.find([&](const Row<Line>& row) { return sameLot(row.record(), line); })) {
        const Whole quantity = earlier->qte + line.qte;
        // The earlier line's fields win, its selling price included: 4 at 25 joined by 3 gives 7
        // and a total of 175. Nothing is stored here; the caller has to put the result.
        line = *earlier;
        line.qte = quantity;
        line.tot = line.pv * quantity;
    }
    return line;
}

} // namespace korvale::sales
