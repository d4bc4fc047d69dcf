// Invoices and vouchers as the journal holds them, and as they wait in `art` while they are entered.
#pragma once

#include "data/ledger.h"

namespace korvale::sales {

// The fields in which an invoice and a voucher differ.

inline const QString& opOf(Side side)
{
    return side == Side::Client ? op::sale : op::purchase;
}
inline Whole Line::*numberField(Side side)
{
    return side == Side::Client ? &Line::numf : &Line::numb;
}
inline QString Line::*partyField(Side side)
{
    return side == Side::Client ? &Line::cli : &Line::bia;
}
inline Money Line::*priceField(Side side)
{
    return side == Side::Client ? &Line::pv : &Line::pach;
}

struct Amounts {
    Money total;
    Money paid;

    Money rest() const { return total - paid; }
};

/// The lines of one recorded document; none when it was not found.
struct Document {
    Side side = Side::Client;
    std::vector<Stored<Line>> lines;

    explicit operator bool() const { return !lines.empty(); }
    /// The line from which the document's own values are read.
    Line head() const { return lines.empty() ? Line{} : Line(lines.front()); }
    Whole number() const { return head().*numberField(side); }
    QString party() const { return head().*partyField(side); }
    /// As the messages name it: "la facture N° 12", "le bon d'achat N° 3".
    QString name() const;
    std::vector<Line> records() const { return {lines.begin(), lines.end()}; }

    Amounts amounts() const { return {head().totgen, head().av}; }
    /// What a cancellation undoes, and what a payment may still settle. Goods already returned were settled then:
    /// their value comes off the rest first, and then off the amount paid, and an amount paid above the total was
    /// handed back with them.
    Amounts amountsToReverse() const;
};

/// What the cancellation of a document gives back: in cash, and off the party's account. The account comes down by no
/// more than the party owes in all, which a return on another of its documents may have lowered already; what it
/// cannot take is handed over in cash, as a return hands over what goes beyond the balance.
struct Settlement {
    Money cash;
    Money offAccount;
};
Settlement settlementOf(const Books& books, const Document& document);

/// The title under which the entry of a line refuses it: that of a sale's entry, or of a voucher's.
inline QString entryTitle(const Line& line)
{
    return line.op == op::sale ? "ATTENTION" : "AVERTISSEMENT";
}

/// A line as its document stores it, with the document's total, payment and rest.
Line withAmounts(Line line, Amounts amounts);
/// Refuses a line that the journal would not store whole with the figures of its document: the test of every entry of
/// a line or a payment, and of every document again before it is recorded.
Verdict checkFits(const Table<Line>& journal, const Line& line, Amounts document);
/// Refuses a payment, or the rest that it leaves, that the journal would not store whole.
Verdict checkPayment(const Table<Line>& journal, Side side, Amounts amounts);

/// The movement number of the first line that bears a document number; 0 when there is none.
Whole movementOf(const Table<Line>& journal, Side side, Whole number);
/// The document of this invoice or voucher number.
Document findDocument(const Table<Line>& journal, Side side, Whole number);
/// The document of this movement number, and of this date if one is given, unless it is cancelled or marked `an`.
Document findLive(const Table<Line>& journal, Side side, Whole num, std::optional<QDate> date);

/// Appends the lines of a new document, each with the document's amounts and the time of day.
void appendDocument(Table<Line>& journal, const std::vector<Line>& lines, Amounts amounts);
/// Appends the counter-lines of a document under new numbers, and marks its own lines cancelled. `adapt` has the
/// last word on each counter-line. Answers their movement number.
Whole appendCancellation(Table<Line>& journal, const Document& document, const std::function<void(Line&)>& adapt = {});

/// Fills the print buffer with one record per article, and gives them back. An offered line stays apart.
std::vector<Line> fillPrintBuffer(Books& books, Side side, const std::vector<Line>& lines);

/// Whether a line is the one that another line of the same document replaces or joins.
using SameLine = std::function<bool(const Line&, const Line&)>;
/// What a document's lines add up to.
inline Money totalOf(const std::vector<Line>& lines)
{
    return sumOf(lines, &Line::tot);
}
/// The same once `line` takes the place of the line that `same` finds, or is added when there is none.
Money totalWith(const std::vector<Line>& lines, const Line& line, const SameLine& same = {});
/// The same card from the same lot.
bool sameLot(const Line& a, const Line& b);

/// The lines of the document being entered. They live in the work table `art`, which a new draft empties.
class Draft {
public:
    /// The lines will go to the journal of `range`.
    explicit Draft(Books& books, Range range = Range::Rated) : art_(books.art), journal_(books.journal(range))
    {
        clear();
    }

    std::vector<Line> lines() const { return art_.all(); }
    Money total() const { return totalOf(lines()); }
    bool isEmpty() const { return art_.isEmpty(); }
    std::optional<Line> lineOf(const QString& card) const { return art_.find(where(&Line::nom, card)); }
    /// How many cards the draft takes from the lot of this sale line.
    Whole takenFromLotOf(const Line& line) const;

    void clear() { art_.clear(); }
    void load(const Document& document) { art_.replace(document.records()); }
    /// Replaces the same line, or adds the line when there is none.
    void put(const Line& line, const SameLine& same);
    /// Adds a sale line; to a line of the same lot it only adds its quantity, at that line's price.
    void join(const Line& line) { put(joined(line), sameLot); }

    /// Refuses a line that `put` would store if it, or the draft's total with it, would be too large to be stored.
    Verdict checkPut(const Line& line, const SameLine& same) const;
    /// The same for a line that `join` would add.
    Verdict checkJoin(const Line& line) const { return checkPut(joined(line), sameLot); }
    /// Removes every line of a card.
    void remove(const QString& card) { art_.removeAll(where(&Line::nom, card)); }

private:
    /// The line that `join` stores.
    Line joined(Line line) const;

    Table<Line>& art_;
    const Table<Line>& journal_;
};

} // namespace korvale::sales
