#pragma once

#include "sales/document.h"

namespace korvale::sales {

/// Fills `listfact` with the first line of each document of a journal.
void listDocuments(Books& books, Range range);

/// What a search keeps; a criterion that is not given keeps everything.
struct Search {
    std::optional<Whole> number;
    std::optional<QDate> date;
    std::optional<QString> party;
};

/// The places in `listfact` of the documents that are not cancelled.
std::vector<RecordNumber> searchDocuments(const Books& books, Side side, const Search& search = {});

} // namespace korvale::sales
