#pragma once

#include "catalogue/stock.h"
#include "sales/document.h"

namespace korvale::sales {

/// The kind of window that a sale comes from. They differ only in how they word and stamp their records.
enum class Origin { Invoice, RateFree, Order, Counter, TwoPageCounter };

struct Sale {
    Origin origin = Origin::Invoice;
    Whole num = 0;
    Whole numf = 0;
    QDate date;
    QString cli;
    QString cin;
    /// Otherwise the rest, either way, must be under one dirham.
    bool mayOwe = false;
    std::vector<Line> lines;
    Money paid;

    Range range() const { return origin == Origin::RateFree ? Range::RateFree : Range::Rated; }
    Amounts amounts() const { return {totalOf(lines), paid}; }
    /// A line with the sale's numbers, date and client.
    Line stamped(Line line) const;
    /// The invoice as the user knows it: "la facture N° 12".
    QString name() const { return "la facture N° " + QString::number(numf); }
};

/// Cards taken from a lot of the small stock.
Line saleLine(const catalogue::LotKey& lot, Rate rate, Money price, Whole quantity);

/// Refuses a sale rate that would price a card below nothing, or above its face value.
Verdict checkSaleRate(Rate rate);
/// Refuses a line that no entry of a sale could give, though a window may have set its fields from a table: fewer
/// than one card (fewer than none, without rates), or, where the rate sets the price, a rate that `checkSaleRate`
/// refuses.
Verdict checkEntered(const Line& line, Range range, bool priceTyped);

/// The refusal of a quantity that the small stock cannot give, quoting `held`.
Refusal shortStock(Origin origin, Whole held);
/// Refuses a line if its lot does not hold it on top of `alreadyTaken`.
Verdict checkQuantity(Books& books, Origin origin, const Line& line, Whole alreadyTaken = 0);

/// Leaves the trace of a validation that was refused: its audit line, except from the two-page counter.
void noteRefusedSale(Books& books, const Sale& sale);
/// Books the rest to the client, the payment to the till, and takes the cards out of their lots. A refusal leaves
/// only the audit line.
Verdict recordSale(Books& books, const Sale& sale);

} // namespace korvale::sales
