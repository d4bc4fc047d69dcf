// Purchase vouchers: goods enter the main stock, an advance leaves the cash, and the rest is owed to the supplier.
#pragma once

#include "sales/document.h"

namespace korvale::purchasing {

/// Where a voucher comes from. The three differ in how they word and stamp their records.
enum class Origin { Voucher, RateFree, Order };

/// A voucher before it is recorded, which is when it takes its numbers.
struct Voucher {
    Origin origin = Origin::Voucher;
    QDate date;
    QString bia;
    std::vector<Line> lines;
    Money paid;

    Range range() const { return origin == Origin::RateFree ? Range::RateFree : Range::Rated; }
    sales::Amounts amounts() const { return {sales::totalOf(lines), paid}; }
};

/// Cards bought at a rate off their face value.
Line lineAtRate(const Card& card, Rate rate, Whole quantity);
/// Articles bought at a typed price, from which any rate follows.
Line lineAtPrice(Range range, const Card& card, Money price, Whole quantity);
/// The same cards received free, and valued at the rate that they would have been bought at.
Line offered(Line line);
Line withQuantity(Line line, Whole quantity);
/// A line with the numbers, the date and the supplier of its document.
Line stamped(Line line, Whole num, Whole numb, QDate date, const QString& supplier);

/// A document holds one offered line per card and one line per rate-free article; other lines can be repeated.
bool isUnique(const Line& line);
/// Whether a line takes the place of one already listed.
bool replaces(const Line& listed, const Line& line);

/// Ends the ledger texts of a rate-free voucher.
QString markOf(Range range);
/// The box that pays for goods and takes refunds; rate-free goods have none.
QString boxOf(Range range);

/// Refuses a negative quantity or price.
Verdict checkLine(const Line& line);
/// Refuses a line that the lots, or the journal with the figures of its document, would not store whole.
Verdict checkFits(const Books& books, Range range, const Line& line, sales::Amounts document = {});
/// The same for a line added to the document's lines `listed`, in the total that they make with it.
Verdict checkAddition(const Books& books, Range range, const std::vector<Line>& listed, const Line& line);
/// An advance must be stored whole with the rest that it leaves, and be in the safe; for rate-free goods, in the cash
/// as a whole.
Verdict checkAdvance(const Books& books, Range range, sales::Amounts amounts);

/// The voucher as the user knows it: "le bon d'achat N° 7".
QString voucherName(Whole numb);

/// Books the rest to the supplier and the advance to the cash, and takes the goods in, under the journal's next
/// numbers. A refusal writes nothing.
Verdict recordVoucher(Books& books, const Voucher& voucher);

} // namespace korvale::purchasing
