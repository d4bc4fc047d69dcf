#pragma once

#include "ui/report.h"

#include <QFontMetricsF>

class QPainter;
class QPrinter;

namespace korvale {

/// Cuts a report into pages. A row takes as many lines as its longest text needs; the heights are known once the
/// pager is made, so any page is then painted without reading the others. Lengths are in tenths of a millimetre.
class Pager {
public:
    explicit Pager(const Report& report);

    QSize pageSize() const { return page_; }
    int pageCount() const { return int(starts_.size()); }
    /// Pages count from 0.
    void paint(QPainter& painter, int page) const;

    /// Gives a printer the report's paper.
    void prepare(QPrinter& printer) const;
    bool print(QPrinter& printer) const;

private:
    class Pen;

    /// The opening rows, the records and the closing rows, by rank.
    struct Row {
        QStringList cells;
        bool bold = false;
        int record = 0;
        bool firstClosing = false;
    };

    bool isTicket() const { return report_.paper == Paper::Ticket; }
    int rowTotal() const;
    int firstRowOf(int page) const;
    int lineHeight() const { return tableSize_ * 5 / 4; }
    int rowHeight(int rank) const;
    /// The height of a row of so many lines: the records of one item stand close together, and apart from the next.
    int heightOf(int rank, int lines) const;
    bool startsItem(int rank) const;
    Row rowAt(int rank) const;
    bool isNumber(const Row& row, std::size_t column) const;
    std::vector<QRect> cellRects(const Row& row, int y) const;
    /// Widens each column of figures to its widest figure, from the rows given.
    void fitFigures(std::vector<double>& widths, const std::vector<Row>& rows, bool everyRow) const;
    int lineCount(const Row& row) const;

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
    std::vector<QFontMetricsF> metrics_; ///< of the rows, plain and bold
    std::vector<int> edges_;             ///< of the columns
    std::vector<int> heights_;           ///< of the rows, when they were measured
    std::vector<int> starts_;            ///< the first row of each page
};

} // namespace korvale
