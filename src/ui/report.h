#pragma once

#include "ui/columns.h"

#include <QImage>

namespace korvale {

enum class Paper { A4, A4Landscape, A5, Ticket };

struct Figure {
    QString label;
    QString value;
    bool strong = false;
};

/// A layout with its content. The pager makes pages of it, for the preview and for the printer alike.
struct Report {
    QString name; ///< the layout's short name
    Paper paper = Paper::A4;

    // The head of the first page.
    QString title;
    QString subtitle; ///< the period, or the date
    QString shop;
    QImage logo;
    std::vector<Figure> facts;

    // After the table, on the last page.
    std::vector<Figure> closing;
    QString remark;
    /// At the foot of every page.
    QString footer;

    /// Set by `setTable()`. A report without columns has no table.
    std::vector<Heading> headings;
    int rowCount = 0;
    std::function<QStringList(int)> cells;
    /// Visits the cells of every record, by rank, faster than `cells` can; unset, the pager asks `cells`.
    std::function<void(const std::function<void(int, const QStringList&)>&)> eachCells;
    /// Rows in bold, before and after the records.
    std::vector<QStringList> openingRows;
    std::vector<QStringList> closingRows;
    /// The records that make one item, such as a name and the figures beneath it.
    int recordsPerItem = 1;

    /// Adds a closing row "TOTAL" when a column is totalled.
    template <class T> void setTable(const Columns<T>& columns, const std::type_identity_t<Rows<T>>& rows)
    {
        headings = headingsOf(columns);
        rowCount = rows.count;
        cells = cellsOf(columns, rows);
        eachCells = [columns, rows](const std::function<void(int, const QStringList&)>& visit) {
            rows.each([&](int rank, const T& record) { visit(rank, cellsOf(columns, record)); });
        };
        QStringList totals;
        for (const Column<T>& column : columns)
            totals.push_back(column.total ? column.total(rows) : QString());
        if (totals.join("").isEmpty())
            return;
        totals[0] = totals[0].isEmpty() ? "TOTAL" : totals[0];
        closingRows.push_back(totals);
    }
};

/// Shows the pages on the screen, until the user closes them.
void preview(const Report& report);
/// Prints on the printer that the user chooses. A failure is told.
void print(const Report& report);
void previewAndPrint(const Report& report);

} // namespace korvale
