#pragma once

#include "ui/report.h"

class QPainter;
class QPrinter;

namespace korvale {

/// Cuts a report into pages. All rows are of one height, so any page is found and painted without reading the
/// others. Lengths are in tenths of a millimetre.
class Pager {
public:
    explicit Pager(const Report& report);

    QSize pageSize() const { return page_; }
    int pageCount() const { return pageCount_; }
    /// Pages count from 0.
    void paint(QPainter& painter, int page) const;

    /// Gives a printer the report's paper.
    void prepare(QPrinter& printer) const;
    bool print(QPrinter& printer) const;

private:
    class Pen;

    bool isTicket() const { return report_.paper == Paper::Ticket; }
    int rowTotal() const;
    int firstRowOf(int page) const;

    // Each draws a block from `y` down and answers where it ends; a pen without a painter only measures.
    int drawHead(const Pen& pen, int y, int page) const;
    int drawFacts(const Pen& pen, int y) const;
    int drawHeadings(const Pen& pen, int y) const;
    int drawRow(const Pen& pen, int y, int rank) const;
    int drawClosing(const Pen& pen, int y) const;
    int drawFoot(const Pen& pen, int y, int page) const;

    const Report& report_;
    QSize page_;
    int left_ = 0;
    int width_ = 0;
    int top_ = 0;
    int footTop_ = 0;
    int textSize_ = 0;
    int tableSize_ = 0;
    int rowHeight_ = 0;
    std::vector<int> edges_; ///< of the columns
    int firstPageRows_ = 0;
    int otherPageRows_ = 0;
    int lastPageStart_ = 0;
    int pageCount_ = 1;
};

} // namespace korvale
