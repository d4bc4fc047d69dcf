/*
 * Sets cards aside for the counter and turns a date's allotments into one sale. allot() and
 * remove() first check that the date is open, then write to the table of their desk. invoice()
 * builds the sale, records it and settles the allotments within one commit. In the table that two
 * desks share, the `val` mark closes a date and takes its lines out of the open quantities.
 */
#include "counter/allotments.h"

namespace korvale::counter {
namespace {

auto ofDate(QDate date)
{
    return where(&Line::date, date);
}

Whole openQuantity(const Table<Allotment>& table, QDate date, const Line& line)
{
    return table.sum(&Line::qte, [&](const Row<Allotment>& row) {
        return row[&Line::date] == date && row[&Allotment::val] != yes && sales::sameLot(row.record(), line);
    });
}

} // namespace

Counter::Counter(Books& books, Desk desk)
    : books_(books), desk_(desk), table_(desk == Desk::TopUp ? books.bou1 : books.bou)
{}

sales::Origin Counter::origin() const
{
    return desk_ == Desk::TwoPage ? sales::Origin::TwoPageCounter : sales::Origin::Counter;
}

std::vector<Allotment> Counter::allotments(QDate date) const
{
    return table_.all(ofDate(date));
}

Verdict Counter::checkOpen(QDate date) const
{
    if (!date.isValid())
        return Refusal{"ATTENTION", "Entrer une date de votre choix"};
    if (table_.any([&](const Row<Allotment>& row) { return row[&Line::date] == date && row[&Allotment::val] == yes; }))
        return Refusal{"ATTENTION", "JOURNEE DEJA VALIDEE..............."};
    return {};
}

Verdict Counter::checkQuantity(QDate date, const Line& line) const
{
    if (line.qte <= 0)
        return Refusal{"ATTENTION", "QUANTITE NON VALIDE.............."};
    const catalogue::Stock stock(books_, Range::Rated);
    // The daily window counts the cards that the counter already holds, and so does a top-up, which counts its own
    // as well. The two-page window weighs each allotment against the lot alone; its invoice then takes no more than
    // the lots hold.
    Whole available = stock.held(stock.key(line), Place::Small);
    // With 20 in the small stock, 8 open in the daily table and 5 in the top-up table, the daily
    // window has 12 left, the top-up 7 and the two-page window 20.
    if (desk_ != Desk::TwoPage)
        available -= openQuantity(books_.bou, date, line);
    if (desk_ == Desk::TopUp)
        available -= openQuantity(table_, date, line);
    if (line.qte > available)
        return sales::shortStock(origin(), available);
    return {};
}

Verdict Counter::checkLine(QDate date, const Line& line) const
{
    if (const Verdict lacking = checkQuantity(date, line))
        return lacking;
    if (const Verdict verdict = checkFits(table_, Allotment{line}, sales::entryTitle(line)))
        return verdict;
    // The invoice's limits are tested on the whole date: the lines already allotted plus this one.
    const std::vector<Allotment> day = allotments(date);
    return sales::checkFits(books_.atf, line, {sales::totalWith({day.begin(), day.end()}, line), {}});
}

Verdict Counter::allot(QDate date, const QString& holder, const Line& line)
{
    if (const Verdict closed = checkOpen(date))
        return closed;
    if (const Verdict refused = checkLine(date, line))
        return refused;
    Allotment allotment{line, 1, holder};
    allotment.date = date;
    allotment.cli = counterClient;
    // Numbers run from 1 within a date: after 1, 2 and 5 comes 6. Once the highest is removed, its
    // number can be given again.
    for (const Allotment& earlier : allotments(date))
        allotment.nop = std::max(allotment.nop, earlier.nop + 1);
    books_.commit(lineName(line).toStdString(), [&] { table_.append(allotment); });
    return {};
}

Verdict Counter::remove(QDate date, Whole nop)
{
    if (const Verdict closed = checkOpen(date))
        return closed;
    // A number that matches no line removes nothing and is not refused.
    books_.commit(removalName, [&] {
        table_.removeAll(
            [&](const Row<Allotment>& row) { return row[&Line::date] == date && row[&Allotment::nop] == nop; });
    });
    return {};
}

sales::Sale Counter::proposal(QDate date) const
{
    const NextDocument next = nextDocument(books_.atf);
    const std::vector<Allotment> lines = allotments(date);
    return {.origin = origin(),
            .num = next.num,
            .numf = next.numf,
            .date = date,
            .cli = counterClient,
            .mayOwe = true,
            .lines = {lines.begin(), lines.end()}};
}

DayInvoice Counter::invoice(QDate date, Money paid)
{
    // The sale is built anew here, so its number and lines do not depend on a proposal shown
    // earlier.
    DayInvoice day{checkOpen(date), proposal(date)};
    day.sale.paid = paid;
    books_.commit(day.sale.name().toStdString(), [&] {
        // A date that is closed or invalid still goes through the commit, which then only notes
        // the refused sale.
        if (day.refusal)
            return sales::noteRefusedSale(books_, day.sale);
        day.refusal = recordSale(books_, day.sale);
        // Leaves before the allotments are touched, so a refused sale keeps them open.
        if (day.refusal)
            return;
        if (desk_ == Desk::TopUp)
            table_.clear();
        else
            table_.updateAll(ofDate(date), [](Allotment& allotment) { allotment.val = yes; });
    });
    return day;
}

} // namespace korvale::counter
