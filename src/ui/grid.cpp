#include "ui/controls.h"

#include "ui/window.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>

namespace korvale {
namespace {

constexpr int lineHeight = 23;
constexpr int cellMargins = 18;

} // namespace

class Grid::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<Heading>& headings() const { return headings_; }

    void reset(std::vector<Heading> headings, int count, std::function<QStringList(int)> cells)
    {
        beginResetModel();
        headings_ = std::move(headings);
        count_ = count;
        cells_ = std::move(cells);
        cachedRow_ = -1;
        endResetModel();
    }

    int rowCount(const QModelIndex& = {}) const override { return count_; }
    int columnCount(const QModelIndex& = {}) const override { return int(headings_.size()); }

    QVariant headerData(int column, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || column >= columnCount())
            return {};
        const Heading& heading = headings_[std::size_t(column)];
        if (role == Qt::TextAlignmentRole)
            return int((heading.isNumber ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        return role == Qt::DisplayRole ? heading.text : QVariant();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return headerData(index.column(), Qt::Horizontal, role);
        if (role != Qt::DisplayRole || !cells_)
            return {};
        try {
            if (cachedRow_ != index.row())
                cached_ = cells_(index.row());
            cachedRow_ = index.row();
            return cached_.value(index.column());
        } catch (const std::exception&) {
            // No message can be shown while painting; it is shown just after, and once: the other rows still show.
            // It names the list, since it may follow a commit that stands, which it must not seem to undo.
            QTimer::singleShot(0, this, [this, failure = std::current_exception()] {
                guardedOnce(static_cast<QWidget*>(parent())->window(),
                            [&] { during("la lecture de la liste", [&] { std::rethrow_exception(failure); }); });
            });
            return {};
        }
    }

private:
    std::vector<Heading> headings_;
    int count_ = 0;
    std::function<QStringList(int)> cells_;
    mutable int cachedRow_ = -1;
    mutable QStringList cached_;
};

Grid::Grid(const QString& name, std::vector<Heading> headings) : model_(new Model(this))
{
    setObjectName(name);
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(lineHeight);
    verticalHeader()->setDefaultSectionSize(lineHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setHeadings(std::move(headings));
}

void Grid::setHeadings(std::vector<Heading> headings)
{
    record_ = nullptr;
    model_->reset(std::move(headings), 0, {});
    fitColumns();
}

void Grid::setCells(int count, std::function<QStringList(int)> cells, std::function<QString(int)> record)
{
    if (!record && cells)
        record = [cells](int rank) { return cells(rank).join(QChar(0x1f)); };
    record_ = std::move(record);
    model_->reset(model_->headings(), count, std::move(cells));
    fitColumns();
}

std::optional<QString> Grid::recordAt(QPoint position) const
{
    const int rank = rowAt(position.y());
    if (rank < 0 || !record_)
        return std::nullopt;
    try {
        return record_(rank);
    } catch (const dbf::Error&) {
        return std::nullopt;
    }
}

void Grid::pickOnClick()
{
    picksOnClick_ = true;
    connect(this, &QTableView::clicked, this, &Grid::pickCurrent);
}

void Grid::pickCurrent()
{
    // Only a lit row is acted on: Qt keeps a current row that it does not show, after a refill or a click below.
    const QModelIndex current = currentIndex();
    const int rank = current.isValid() && selectionModel()->isRowSelected(current.row()) ? current.row() : -1;
    BaseWindow::of(this)->act(
        this,
        [&] {
            if (rank >= 0 && pick_)
                pick_(rank);
            else if (count() == 0 && pickNothing_)
                pickNothing_();
        },
        BaseWindow::Then::Stay);
}

void Grid::goToLast()
{
    selectRow(count() - 1);
    // The list may not have its size yet.
    QTimer::singleShot(0, this, &Grid::scrollToBottom);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click has picked the row; the second must not take the focus from where that put it.
    if (picksOnClick_)
        return BaseWindow::of(this)->refocus();
    const QModelIndex index = indexAt(event->pos());
    if (event->button() != Qt::LeftButton || (!index.isValid() && count() > 0))
        return;
    // Between the presses of a double click the list may have been refilled, by the rule of the field that the first
    // press left, say: the row under the pointer is then another record, on which the user never pressed.
    const auto interval = quint64(QApplication::doubleClickInterval());
    const std::optional<QString> record = recordAt(event->pos());
    for (const Press& press : presses_) {
        if (press.happened && press.time + interval >= event->timestamp() && press.record != record) {
            // Nor may Enter take the row that the second press lit.
            selectionModel()->clear();
            return;
        }
    }
    setCurrentIndex(index);
    pickCurrent();
}

void Grid::takeFocus()
{
    if (!currentIndex().isValid() || !selectionModel()->hasSelection())
        selectRow(std::max(0, rowAt(0)));
    setFocus();
}

int Grid::widthWanted(const Heading& heading) const
{
    return std::max(heading.width * fontMetrics().horizontalAdvance('0'),
                    fontMetrics().horizontalAdvance(heading.text)) +
           cellMargins;
}

QSize Grid::sizeHint() const
{
    int width = 2 * frameWidth();
    for (const Heading& heading : model_->headings())
        width += widthWanted(heading);
    return {width, (rowsWanted_ + 1) * lineHeight + 4};
}

QSize Grid::minimumSizeHint() const
{
    return {sizeHint().width() * 3 / 4, 3 * lineHeight + 4};
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void Grid::fitColumns()
{
    const std::vector<Heading>& headings = model_->headings();
    const bool hasText = std::ranges::any_of(headings, &Heading::stretches);
    int room = viewport()->width();
    int shares = 0;
    for (const Heading& heading : headings) {
        if (heading.stretches || !hasText)
            shares += widthWanted(heading);
        else
            room -= widthWanted(heading);
    }
    for (int column = 0; const Heading& heading : headings) {
        int width = widthWanted(heading);
        if (heading.stretches || !hasText) {
            const int share = std::exchange(width, room * width / shares);
            room -= width;
            shares -= share;
        }
        setColumnWidth(column++, width);
    }
}

} // namespace korvale
