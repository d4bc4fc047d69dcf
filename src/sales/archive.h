#pragma once

#include "sales/document.h"

namespace korvale::sales {

/// The documents of a journal that are not cancelled, each by the place of its first line there, in the order in
/// which the documents first appear.
struct Listed {
    std::vector<RecordNumber> invoices;
    std::vector<RecordNumber> vouchers;

    const std::vector<RecordNumber>& of(Side side) const { return side == Side::Client ? invoices : vouchers; }
};

/// Lists the documents of a journal, in one read of it.
Listed listDocuments(const Table<Line>& journal);

/// What a search keeps; a criterion that is not given keeps everything.
struct Search {
    std::optional<Whole> number;
    std::optional<QDate> date;
    std::optional<QString> party;
};

/// The documents of one side of a list that meet the criteria, in the same order.
std::vector<RecordNumber> searchDocuments(const Table<Line>& journal, const Listed& listed, Side side,
                                          const Search& search = {});

} // namespace korvale::sales
