#pragma once

#include "sales/document.h"

#include <map>

namespace korvale::sales {

/// Goods that a client brings back, or that go back to a supplier. Their value lowers what the party owes or is
/// owed, down to zero; what is left over is settled in cash.
class Return {
public:
    Return(Books& books, Document document);

    const Document& document() const { return document_; }
    /// A cancelled document takes no return, nor does a voucher that the earlier return window has closed.
    Verdict checkOpen() const;

    /// Sets the quantity returned of one line of the document.
    Verdict set(const Stored<Line>& line, Whole quantity);
    std::vector<ReturnLine> lines() const;

    Money value() const;
    Money balanceBefore() const { return balance_; }
    Money balanceAfter() const { return balance_ - value(); }
    Money cash() const { return std::max(-balanceAfter(), Money()); }

    /// As the messages name it: "le retour sur la facture N° 12".
    QString name() const;
    void record() const;

private:
    Whole returnedOf(const Stored<Line>& line) const;

    Books& books_;
    Document document_;
    Money balance_;
    std::map<RecordNumber, Whole> returned_; ///< by the line's place in the journal
};

} // namespace korvale::sales
