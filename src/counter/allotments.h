// Cards handed to the shop's counter, and the one invoice that a date's allotments become.
//
// Invariants: an allotment touches neither stock nor money until its date is invoiced. A date is invoiced once, whole,
// and then takes no further allotment or removal.
#pragma once

#include "sales/sale.h"

namespace korvale::counter {

/// The three windows that allot cards.
enum class Desk {
    Daily,
    TwoPage, ///< shares the daily allotments
    TopUp,   ///< has allotments of its own, which its invoice removes
};

struct DayInvoice {
    Verdict refusal;
    sales::Sale sale; ///< as recorded, unless it was refused
};

class Counter {
public:
    Counter(Books& books, Desk desk);

    /// The allotments of a date, invoiced or not.
    std::vector<Allotment> allotments(QDate date) const;
    /// Refuses a date that is already invoiced.
    Verdict checkOpen(QDate date) const;
    /// Refuses a sale line that its lot does not hold, on top of the date's open allotments but at the two-page
    /// window, or that would make an allotment or the date's invoice too large to be stored.
    Verdict checkLine(QDate date, const Line& line) const;

    /// `line` comes from `sales::saleLine`.
    Verdict allot(QDate date, const QString& holder, const Line& line);
    /// As the messages name an allotment: "la ligne JAWAL 10".
    static QString lineName(const Line& line) { return "la ligne " + line.nom.trimmed(); }
    Verdict remove(QDate date, Whole nop);
    static constexpr auto removalName = "le retrait de la ligne";

    /// The invoice that a date's allotments would make now, with nothing paid.
    sales::Sale proposal(QDate date) const;
    /// Records that invoice and closes the date, in one commit.
    DayInvoice invoice(QDate date, Money paid);

private:
    sales::Origin origin() const;
    Verdict checkQuantity(QDate date, const Line& line) const;

    Books& books_;
    Desk desk_;
    Table<Allotment>& table_;
};

} // namespace korvale::counter
