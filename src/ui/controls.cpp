/*
 * Implements the buttons, ticks and option groups of the windows, and the coloured family badges.
 * User clicks are passed to the window that holds the control, which runs the action. Ticks,
 * choices and the family bar first ask that window to settle, and leave their mark as it was when
 * it declines. Choice and FamilyBar share the marking and focus handling of Cluster.
 */
#include "ui/controls.h"

#include "ui/theme.h"
#include "ui/window.h"

#include <QPainter>
#include <QRadioButton>

namespace korvale {
namespace {

// The window is looked up at the time of the event, so a control can be built before it is placed
// in one.
void act(QWidget* control, const Action& action, BaseWindow::Then then = BaseWindow::Then::Stay)
{
    BaseWindow::of(control)->act(control, action, then);
}

// Leaves the painter with a bold 11-pixel font and a white pen, which FamilyButton goes on to use
// for its key.
void paintBadge(QPainter& painter, const QRectF& rect, const QString& family, const QColor& colour, int textAlignment)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(rect, 5, 5);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text area is inset: a badge of 92 by 24 leaves 88 by 17 for the name.
    painter.drawText(rect.adjusted(2, 3, -2, -4), textAlignment, family);
}

class Badge : public QWidget {
public:
    explicit Badge(const QString& family)
    {
        // The accessible name is also what paintEvent() draws and what selects the colour, so it
        // must be the family itself.
        setAccessibleName(family);
        setMinimumSize(92, 24);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintBadge(painter, rect(), accessibleName(), theme::colourOf(accessibleName()), Qt::AlignCenter);
    }
};

class FamilyButton : public QAbstractButton {
public:
    // Ranks count from zero and keys from one: rank 0 shows "F1".
    FamilyButton(const QString& family, int rank) : key_("F" + QString::number(rank + 1))
    {
        setAccessibleName(family);
        setCheckable(true);
        setFocusPolicy(Qt::StrongFocus);
        // Makes Qt repaint when the pointer enters or leaves, which the darker colour under the
        // mouse depends on.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return {92, 50}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Qt would toggle a checkable button on each click. Doing nothing here leaves the mark to
    // Cluster::mark(), so a click that the window declines needs no undoing.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor colour = theme::colourOf(accessibleName());
        // At 92 by 50 the face is 85 by 43; the margin leaves room for the ring drawn around it.
        const QRectF face = QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5);
        painter.setOpacity(isEnabled() ? 1 : 0.35);
        paintBadge(painter, face, accessibleName(), isEnabled() && underMouse() ? colour.darker(115) : colour,
                   Qt::AlignHCenter | Qt::AlignBottom);
        painter.drawPixmap(face.topLeft() + QPointF(7, 7), signal_);
        QFont font = painter.font();
        font.setPixelSize(9);
        font.setBold(false);
        painter.setFont(font);
        painter.drawText(face.adjusted(0, 6, -7, 0), Qt::AlignRight, key_);
        if (hasFocus() || isChecked()) {
            painter.setBrush(Qt::NoBrush);
            // Focus takes precedence over the mark: a button with both gets the ink ring, one that
            // is only checked gets the family's colour.
            painter.setPen(QPen(hasFocus() ? theme::ink : colour, 2));
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 7, 7);
        }
    }

private:
    QString key_;
    QPixmap signal_ = drawing("signal", {16, 12});
};

} // namespace

void Control::takeFocus()
{
    // A Control must also be a QWidget; the reference cast throws std::bad_cast otherwise.
    dynamic_cast<QWidget&>(*this).setFocus();
}

void Field::leave()
{
    if (rule_)
        rule_();
}

Button::Button(const QString& caption, Action action, Role role) : QPushButton(caption), role_(role)
{
    // In a dialog Qt makes push buttons auto-default, and Enter would then press the focused one.
    setAutoDefault(false);
    if (role == Role::Confirm || role == Role::Start)
        restyle(this, role == Role::Confirm ? "confirm" : "start");
    connect(this, &QPushButton::clicked, this, [this, action] { act(this, action); });
}

Tick::Tick(const QString& name, const QString& caption, Action action) : QCheckBox(caption)
{
    setObjectName(name);
    // Qt has already changed the tick when this runs. setChecked() does not emit clicked, so
    // putting it back does not start the handler again.
    connect(this, &QCheckBox::clicked, this, [this, action](bool checked) {
        // A tick that cannot act yet stays as it was.
        if (!BaseWindow::of(this)->settle(this))
            return setChecked(!checked);
        act(this, action);
    });
}

void Cluster::takeFocus()
{
    // Focus already inside the group stays where it is. Otherwise it goes to the marked button, or
    // to the first when marked() gives -1; the group must not be empty.
    if (!isAncestorOf(window()->focusWidget()))
        buttons_[std::max(0, marked())]->setFocus();
}

void Cluster::step(QAbstractButton* from, int step)
{
    // Wraps at both ends. With four buttons, a step of -1 from the first gives (0 - 1 + 4) % 4 =
    // 3, the last; adding the size keeps the remainder from being negative.
    buttons_[(buttons_.indexOf(from) + step + buttons_.size()) % buttons_.size()]->setFocus();
}

// An index of -1 clears every button. The index is also remembered, because a clicked radio button
// has changed its own state before Choice can ask what was marked.
void Cluster::mark(int index)
{
    lastMarked_ = index;
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setChecked(i == index);
}

int Cluster::marked() const
{
    const auto checked = std::ranges::find_if(buttons_, &QAbstractButton::isChecked);
    return checked == buttons_.end() ? -1 : int(checked - buttons_.begin());
}

Choice::Choice(const QString& name, const QStringList& captions, Qt::Orientation orientation)
{
    setObjectName(name);
    setLayout(orientation == Qt::Horizontal ? across({}) : down({}));
    layout()->setSpacing(2);
    for (const QString& caption : captions) {
        auto* option = new QRadioButton(caption);
        // Qt's own exclusion would not let the checked option be cleared, which mark() has to be
        // able to do.
        option->setAutoExclusive(false);
        // The index is taken before the option is added, so it equals the option's position in
        // buttons_.
        connect(option, &QRadioButton::clicked, this, [this, index = int(buttons_.size())] {
            if (!BaseWindow::of(this)->settle(this))
                return mark(lastMarked_);
            mark(index);
            act(this, rule_, BaseWindow::Then::Continue);
        });
        buttons_.push_back(option);
        layout()->addWidget(option);
    }
    slack.addTo(static_cast<QBoxLayout*>(layout()));
}

QWidget* badge(const QString& family)
{
    return new Badge(family);
}

FamilyBar::FamilyBar(std::function<void(const QString&)> pressed, const QStringList& offered)
{
    setObjectName("families");
    setLayout(across({}));
    layout()->setSpacing(2);
    for (const QString& family : offered) {
        const int index = int(buttons_.size());
        auto* button = new FamilyButton(family, index);
        connect(button, &QAbstractButton::clicked, this, [=, this] {
            if (!BaseWindow::of(this)->settle(this))
                return;
            // The family is marked and focused before its action runs, so the action finds the bar
            // up to date.
            mark(index);
            button->setFocus();
            act(this, [&] { pressed(family); });
        });
        buttons_.push_back(button);
        layout()->addWidget(button);
    }
}

} // namespace korvale
