// How the stock of each card moved during one day, document by document, in sheets of eighteen cards.
//
// Cancelled documents and their counter-documents are movements like any other.
#pragma once

#include "statements/card_index.h"

namespace korvale::statements {

/// The field of a row for each column of a sheet.
inline constexpr std::array sheetColumns = [] {
    using R = MovementRow;
    return std::array{&R::q1,  &R::q2,  &R::q3,  &R::q4,  &R::q5,  &R::q6,  &R::q7,  &R::q8,  &R::q9,
                      &R::q10, &R::q11, &R::q12, &R::q13, &R::q14, &R::q15, &R::q16, &R::q17, &R::q18};
}();

struct Sheet {
    struct CardStock {
        Card card;
        Whole opening = 0;
        Whole closing = 0;
    };

    QDate day;
    QString family; ///< empty for the whole catalogue
    int number = 0; ///< from 1
    int count = 0;
    std::vector<CardStock> columns; ///< those that hold a card
    std::vector<MovementRow> rows;
};

class DailyMovements {
public:
    /// Reads the journal once, for all the sheets; the cards are left in the work table `ordre`. An empty family
    /// stands for the whole catalogue.
    DailyMovements(Books& books, QDate day, const QString& family);

    /// Three, or as many as the cards need.
    int sheetCount() const;
    /// Its rows are also left in the work table `recap`.
    Sheet sheet(int number) const;

private:
    struct Move {
        Whole num;
        QString hh;
        std::size_t card;
        Whole quantity;
    };

    Books& books_;
    QDate day_;
    QString family_;
    std::vector<Card> cards_;
    CardIndex index_;
    std::vector<Whole> opening_; ///< by rank
    std::vector<Move> moves_;    ///< of the day, in journal order
};

/// Deletes the file of `ordre`, whatever statement made it.
void discardSortedCopy(Books& books);

} // namespace korvale::statements
