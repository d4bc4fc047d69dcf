/*
 * Turns nested expressions into Qt box and grid layouts. `across` and `down` share `boxOf`, where
 * each item adds itself to the box; an item holds plain pointers, and its widgets get a parent
 * only once the finished layout is set on a widget, as `panel` does. Forms are grids that carry
 * one common object name, by which `alignStackedForms` finds them again; it compares their places
 * in the window, so it has to run after the body is in place. `label` chooses between a plain
 * caption and one with drawn dots.
 */
#include "ui/layout.h"

#include "ui/theme.h"

#include <QGridLayout>
#include <QPainter>

#include <map>

namespace korvale {
namespace {

/// A caption that ends in dots, and perhaps a colon. The dots fill whatever room the words leave.
class Leader : public QLabel {
public:
    // The whole text stays in the QLabel, where painting looks for the colon; "Nom ....:" with the
    // dots at 4 keeps "Nom" as its words.
    Leader(const QString& text, qsizetype wordsEnd) : QLabel(text), words_(text.left(wordsEnd).trimmed()) {}

    // The dots typed in the text ask for no width: only the words count, with 18 pixels left for a
    // short leader.
    QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(words_) + 18, QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignVCenter, words_);
        painter.setPen(theme::faint);
        const QString end = text().endsWith(':') ? ":" : "";
        // With a width of 100, words and colon taking 40 and a dot of 4, the room is 58 and holds
        // 14 dots. They are drawn from the right edge, so what the rounding leaves falls beside
        // the words.
        const int room = width() - fontMetrics().horizontalAdvance(words_ + end) - 2;
        painter.drawText(rect(), Qt::AlignVCenter | Qt::AlignRight,
                         QString(int(room / QFontMetricsF(font()).horizontalAdvance('.')), '.') + end);
    }

private:
    QString words_;
};

const QString formName = "form";

QBoxLayout* boxOf(QBoxLayout::Direction direction, const Items& items)
{
    auto* box = new QBoxLayout(direction);
    box->setContentsMargins({});
    box->setSpacing(gap);
    for (const Item& item : items)
        item.addTo(box);
    return box;
}

QBoxLayout* withUnit(const Item& control, const QString& unit)
{
    // Against the 1 of the slack, a share of 1000 gives nearly all the room to a control that can
    // widen; one of fixed width keeps its unit close by, and the slack takes the rest.
    QBoxLayout* box = across({grow(control, 1000), unit.isEmpty() ? nothing : styled(label(unit), "unit"), slack});
    box->setSpacing(5);
    return box;
}

} // namespace

void Item::addTo(QBoxLayout* box) const
{
    // A null item with no stretch matches no branch, so it adds neither a widget nor a spacer.
    if (widget_)
        box->addWidget(widget_, stretch_);
    else if (layout_)
        box->addLayout(layout_, stretch_);
    else if (stretch_)
        box->addStretch(stretch_);
}

QBoxLayout* across(const Items& items)
{
    return boxOf(QBoxLayout::LeftToRight, items);
}

QBoxLayout* down(const Items& items)
{
    return boxOf(QBoxLayout::TopToBottom, items);
}

QWidget* group(const QString& title, const Item& content)
{
    // A null heading is an empty item, which `addTo` passes over.
    QLabel* heading = title.isEmpty() ? nullptr : styled(label(title), "title");
    QWidget* card = styled(panel(down({heading, grow(content)})), "group");
    card->layout()->setContentsMargins(10, 8, 10, 10);
    return card;
}

QWidget* panel(const Item& content)
{
    auto* widget = new QWidget;
    widget->setLayout(down({content}));
    return widget;
}

QWidget* hiddenInPlace(QWidget* widget)
{
    QSizePolicy keepsRoom = widget->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(keepsRoom);
    widget->hide();
    return widget;
}

QLayout* form(const std::vector<FormRow>& rows)
{
    auto* grid = new QGridLayout;
    grid->setObjectName(formName);
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    int line = 0;
    for (const FormRow& row : rows) {
        // `line` moves on only for a row that is kept, so one left out makes no gap in the grid.
        if (row.control.isEmpty())
            continue;
        grid->addWidget(label(row.caption), line, 0);
        grid->addLayout(withUnit(row.control, row.unit), line++, 1);
    }
    // The slack below takes any extra height, which would otherwise spread the rows apart.
    QBoxLayout* box = down({grid, slack});
    box->setSpacing(0);
    return box;
}

void alignStackedForms(QWidget* window)
{
    // A group is a widget with a layout of its own, which Qt lays out only when its turn comes: do it now.
    const auto layOut = [&] {
        window->layout()->activate();
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->layout())
                child->layout()->activate();
    };
    const QList<QGridLayout*> forms = window->findChildren<QGridLayout*>(formName);
    if (forms.size() < 2)
        return;
    // The geometries read below mean something only after a layout pass.
    layOut();
    std::map<std::pair<int, int>, std::vector<QGridLayout*>> columns; // by left edge and width in the window
    // A grid's geometry is relative to its own widget, hence the mapping to the window. Two forms
    // at x 18 and 400 wide share a key; one 399 wide stands alone. A hidden form is left out.
    for (QGridLayout* grid : forms)
        if (const QWidget* owner = grid->parentWidget(); owner && owner->isVisibleTo(window))
            columns[{owner->mapTo(window, grid->geometry().topLeft()).x(), grid->geometry().width()}].push_back(grid);
    bool changed = false;
    for (const auto& [column, grids] : columns) {
        if (grids.size() < 2)
            continue;
        // Hints are measured, not present widths, which an earlier call may have widened. Captions
        // of 80 and 120 give both forms a column of 120.
        int widest = 0;
        for (const QGridLayout* grid : grids)
            for (int row = 0; row < grid->rowCount(); ++row)
                if (const QLayoutItem* caption = grid->itemAtPosition(row, 0))
                    widest = std::max(widest, caption->sizeHint().width());
        // Forms that already agree are left alone, so calling again with the same captions skips
        // the second layout pass.
        for (QGridLayout* grid : grids)
            if (grid->columnMinimumWidth(0) != widest) {
                grid->setColumnMinimumWidth(0, widest);
                changed = true;
            }
    }
    if (changed)
        layOut();
}

QBoxLayout* captioned(const QString& caption, const Item& control, const QString& unit)
{
    QBoxLayout* box = down({label(caption), withUnit(control, unit), slack});
    box->setSpacing(3);
    return box;
}

QLabel* label(const QString& text)
{
    // It takes four dots to make a leader: an ellipsis of three stays as typed, and so does a text
    // that begins with the dots, having no words to lead from.
    const qsizetype dots = text.indexOf("....");
    QLabel* label = dots > 0 ? new Leader(text, dots) : new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* hint(const QString& text)
{
    return styled(label(text), "hint");
}

QLabel* picture(const QString& drawingName, QSize size)
{
    auto* label = new QLabel;
    label->setPixmap(drawing(drawingName, size));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace korvale
