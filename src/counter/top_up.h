// What the stock of an outside accounting program lacks to reach that program's reserve levels.
#pragma once

#include "data/books.h"

namespace korvale::counter {

struct Shortfall {
    QString nom; ///< the product; it can be allotted when a card bears the same name
    Whole qte = 0;
};

/// The shortfalls of one top-up. The work table `art` holds a copy of them.
class TopUp {
public:
    /// Starts with no shortfall, and drops what an earlier top-up allotted without invoicing it.
    explicit TopUp(Books& books);

    /// Copies the two accounting files from `D:\compta` and reads the copies. A failure leaves the list empty.
    void fetch();
    const std::vector<Shortfall>& shortfalls() const { return shortfalls_; }
    /// Takes a product off the list, however much of it was allotted.
    void strike(const QString& product);

private:
    void keep(std::vector<Shortfall> shortfalls);

    Books& books_;
    std::vector<Shortfall> shortfalls_;
};

} // namespace korvale::counter
