#include "ui/window.h"

#include "ui/fields.h"
#include "ui/theme.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTabBar>
#include <QTimer>

namespace korvale {
namespace {

Role roleOf(const QWidget* control)
{
    const auto* button = dynamic_cast<const Button*>(control);
    return button ? button->role() : Role::Plain;
}

bool isControl(const QWidget* widget)
{
    return dynamic_cast<const Control*>(widget) || qobject_cast<const QTabBar*>(widget);
}

bool isAside(const QWidget* control)
{
    const auto* grid = dynamic_cast<const Grid*>(control);
    return grid && grid->isAside();
}

/// What a field holds, to tell whether it has changed.
QString stateOf(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    if (const auto* box = qobject_cast<const QComboBox*>(field))
        return box->currentText();
    return {};
}

bool isUsable(const QWidget* control)
{
    if (!control || !control->isEnabled() || !control->isVisibleTo(control->window()))
        return false;
    const auto* ours = dynamic_cast<const Control*>(control);
    return !ours || ours->takesFocus();
}

void collect(QLayout* layout, std::vector<QWidget*>& controls);

void collect(QWidget* widget, std::vector<QWidget*>& controls)
{
    if (isControl(widget))
        return controls.push_back(widget);
    if (widget->layout())
        return collect(widget->layout(), controls);
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        collect(child, controls);
}

void collect(QLayout* layout, std::vector<QWidget*>& controls)
{
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayoutItem* item = layout->itemAt(i); item->widget())
            collect(item->widget(), controls);
        else if (item->layout())
            collect(item->layout(), controls);
    }
}

/// Dims the window beneath the one in use.
class Veil : public QWidget {
public:
    explicit Veil(QWidget* window) : QWidget(window)
    {
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet("background: rgba(28, 39, 45, 110);");
        setGeometry(window->rect());
        show();
    }
};

} // namespace

BaseWindow::BaseWindow(const QString& caption, Frame frame)
    : heading_(styled(label(caption), "heading")), body_(new QVBoxLayout), footer_(styled(new QWidget, "footer"))
{
    setWindowTitle(caption);
    setModal(true);
    setWindowFlags(Qt::Dialog |
                   (frame == Frame::Border ? Qt::FramelessWindowHint : Qt::CustomizeWindowHint | Qt::WindowTitleHint));
    const int border = frame == Frame::Border ? 2 : 0;
    if (border)
        restyle(this, "bordered");

    auto* buttons = new QHBoxLayout(footer_);
    buttons->setContentsMargins(12, 9, 12, 9);
    buttons->setSpacing(gap);
    for (const Role role : {Role::Start, Role::Plain, Role::Confirm, Role::Cancel, Role::Back}) {
        if (role == Role::Confirm)
            buttons->addStretch();
        buttons->addLayout(places_[role] = new QHBoxLayout);
    }
    body_->setContentsMargins(12, 10, 12, 10);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(border, border, border, border);
    whole->setSpacing(0);
    whole->addWidget(heading_);
    whole->addLayout(body_, 1);
    whole->addWidget(footer_);
    back_ = addButton("&RETOUR", Role::Back, [this] { accept(); });
}

void BaseWindow::run()
{
    showModal(*this);
}

int showModal(QDialog& dialog)
{
    BaseWindow* beneath = BaseWindow::top();
    if (!beneath)
        return dialog.exec();
    beneath->interrupted_ = true;
    dialog.setParent(beneath, dialog.windowFlags());
    const Veil veil(beneath);
    const int answer = dialog.exec();
    if (beneath->isVisible())
        beneath->activateWindow();
    return answer;
}

BaseWindow* BaseWindow::of(const QWidget* control)
{
    return dynamic_cast<BaseWindow*>(control->window());
}

BaseWindow* BaseWindow::top()
{
    return dynamic_cast<BaseWindow*>(QApplication::activeModalWidget());
}

void BaseWindow::setHeading(const QString& heading)
{
    heading_->setText(heading);
    heading_->setHidden(heading.isEmpty());
}

void BaseWindow::setBody(const Item& body, QSize size)
{
    Item(body, 1).addTo(body_);
    resize(size.expandedTo({1, 1}));
}

Button* BaseWindow::addButton(const QString& caption, Role role, Action action)
{
    auto* button = new Button(caption, std::move(action), role);
    places_[role]->addWidget(button);
    return button;
}

void BaseWindow::addToFooter(const Item& item)
{
    item.addTo(places_[Role::Plain]);
}

QTimer* BaseWindow::timer(int milliseconds, Action action)
{
    auto* timer = new QTimer(this);
    timer->setInterval(milliseconds);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [action, failing = std::make_shared<bool>(false)] {
        if (!*failing) {
            // Turns that come while the failure is told go the quiet way.
            *failing = true;
            *failing = !guarded(action);
            return;
        }
        try {
            action();
            *failing = false;
        } catch (const std::exception&) {
        }
    });
    connect(this, &QDialog::finished, timer, &QTimer::stop);
    return timer;
}

void BaseWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void BaseWindow::showEvent(QShowEvent* event)
{
    if (event->spontaneous())
        return;
    fitFooter();
    alignStackedForms(this);
    resize(size().expandedTo(sizeHint()));
    const QRect room = screen()->availableGeometry();
    move(std::max(room.left(), room.center().x() - width() / 2),
         std::max(room.top(), room.center().y() - height() / 2));
    qApp->installEventFilter(this);
    activateWindow();
    take(isUsable(wanted_) ? wanted_.data() : home());
}

void BaseWindow::fitFooter()
{
    footer_->setVisible(std::ranges::any_of(footer_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly),
                                            [&](QWidget* child) { return child->isVisibleTo(footer_); }));
}

void BaseWindow::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        qApp->removeEventFilter(this);
}

std::vector<QWidget*> BaseWindow::controls() const
{
    std::vector<QWidget*> controls;
    collect(body_, controls);
    for (const Role role : {Role::Confirm, Role::Start, Role::Plain, Role::Cancel, Role::Back})
        collect(places_.at(role), controls);
    return controls;
}

QWidget* BaseWindow::controlAt(QWidget* widget) const
{
    QWidget* outermost = nullptr;
    for (; widget && widget != this; widget = widget->parentWidget())
        if (isControl(widget))
            outermost = widget;
    return outermost;
}

QWidget* BaseWindow::neighbour(QWidget* control, int step) const
{
    const std::vector<QWidget*> all = controls();
    const auto count = std::ssize(all);
    const auto from = std::ranges::find(all, control) - all.begin();
    for (auto i = 1; i <= count; ++i)
        if (QWidget* next = all[std::size_t((from + count + i * step) % count)]; isUsable(next))
            return next;
    return nullptr;
}

QWidget* BaseWindow::home() const
{
    std::vector<QWidget*> usable = controls();
    std::erase_if(usable, [](QWidget* control) { return !isUsable(control); });
    const auto start = std::ranges::find(usable, Role::Start, roleOf);
    return start != usable.end() ? *start : usable.empty() ? nullptr : usable.front();
}

void BaseWindow::take(QWidget* control)
{
    hold(control);
    if (auto* ours = dynamic_cast<Control*>(control))
        ours->takeFocus();
    else if (control)
        control->setFocus();
}

void BaseWindow::hold(QWidget* control)
{
    if (control != current_)
        settled_ = nullptr;
    current_ = control;
}

bool BaseWindow::act(QWidget* control, const Action& action, Then then)
{
    control = controlAt(control);
    return settle(control) && run(control, action, then);
}

bool BaseWindow::run(QWidget* control, const Action& action, Then then)
{
    wanted_ = nullptr;
    refused_ = false;
    const bool done = guarded(action) && !refused_;
    if (!done && dynamic_cast<Field*>(control)) {
        refusedField_ = control;
        refusedState_ = stateOf(control);
    } else if (control == refusedField_) {
        refusedField_ = nullptr;
    }
    if (isHidden())
        return done;

    QWidget* next = control;
    const auto* field = dynamic_cast<Field*>(control);
    if (then != Then::Stay && (done || (then == Then::MoveBack && field && field->isWellFormed())))
        next = neighbour(control, then == Then::MoveBack ? -1 : 1);
    while (then == Then::Continue && isAside(next))
        next = neighbour(next, 1);
    // Enter never lands on a button that would throw the entry away at the next Enter.
    if (then == Then::Continue && roleOf(next) != Role::Plain && roleOf(next) != Role::Confirm)
        next = control;
    if (isUsable(wanted_) && then != Then::MoveBack)
        next = wanted_;
    // A button's refusal that gives the focus to a field refuses what it holds: what is typed next goes there, and a
    // start puts it back without a word.
    if (!done && refused_ && dynamic_cast<Button*>(control) && next == wanted_ && dynamic_cast<Field*>(next)) {
        refusedField_ = next;
        refusedState_ = stateOf(next);
    }
    take(isUsable(next) ? next : home());
    return done;
}

bool BaseWindow::leave(QWidget* control, Then then)
{
    auto* field = dynamic_cast<Field*>(control);
    const bool runs = field && isUsable(control);
    const bool done = run(
        control, [=] { runs ? field->leave() : void(); }, then);
    if (done && runs) {
        field->accept();
        settled_ = control;
    }
    return done;
}

bool BaseWindow::isUnsettled() const
{
    const auto* field = dynamic_cast<const Field*>(current_.data());
    const bool refusedAsItIs = current_ == refusedField_ && stateOf(current_) == refusedState_;
    return field && !refusedAsItIs && (field->isPending() || settled_ != current_);
}

bool BaseWindow::settle(QWidget* control)
{
    for (QWidget* other : controls()) {
        auto* field = dynamic_cast<Field*>(other);
        if (!field || other == control || !field->isPending())
            continue;
        if (startsOver(control, other) || !isUsable(other))
            field->restore();
        else if (!leave(other, Then::Stay) || isHidden())
            return false;
    }
    // A rule may have closed the control meanwhile.
    return control && control->isEnabled() && control->isVisibleTo(this);
}

bool BaseWindow::eventFilter(QObject* object, QEvent* event)
{
    auto* widget = object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
    if (!widget || widget->window() != this)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(widget, *static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        // A press that its widget ignores comes again for each parent, no longer spontaneous.
        return event->spontaneous() && mousePressed(widget, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        if (clickedInto_ && !clickedInto_->hasSelectedText())
            clickedInto_->selectAll();
        clickedInto_ = nullptr;
        return false;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // A footer whose buttons have all gone would stay as an empty band.
        if (widget->parentWidget() == footer_)
            fitFooter();
        return false;
    case QEvent::FocusIn:
        // Qt hands the focus to what is clicked before the press arrives; the field in hand must outlast that.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            hold(controlAt(widget));
        return false;
    default:
        return false;
    }
}

bool BaseWindow::mnemonicPressed(const QKeyEvent& event)
{
    if (event.modifiers() != Qt::AltModifier)
        return false;
    // Qt passes by the underlined letter of a grey button; it may be grey only until the field in hand is left.
    const QKeySequence pressed(event.keyCombination());
    for (QWidget* control : controls()) {
        auto* button = dynamic_cast<Button*>(control);
        if (!button || button->isEnabled() || !button->isVisibleTo(this) ||
            QKeySequence::mnemonic(button->text()) != pressed)
            continue;
        if (isUnsettled() && leave(current_, Then::Stay) && !isHidden() && button->isEnabled())
            button->click();
        return true;
    }
    return false;
}

bool BaseWindow::keyPressed(QWidget* widget, const QKeyEvent& event)
{
    if (mnemonicPressed(event))
        return true;
    QWidget* control = controlAt(widget);
    auto* button = qobject_cast<QAbstractButton*>(widget);
    switch (event.key()) {
    case Qt::Key_Escape:
        if (auto* picker = dynamic_cast<Picker*>(control))
            picker->forgetTyped();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        leave(control,
              event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier) ? Then::MoveOn : Then::MoveBack);
        return true;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (event.isAutoRepeat())
            return true;
        if (button)
            button->click();
        else if (auto* grid = dynamic_cast<Grid*>(control))
            grid->pickCurrent();
        else
            leave(control, Then::Continue);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        const int step = event.key() == Qt::Key_Left || event.key() == Qt::Key_Up ? -1 : 1;
        if (auto* cluster = dynamic_cast<Cluster*>(control))
            cluster->step(button, step);
        else if (button)
            take(neighbour(control, step));
        return button != nullptr;
    }
    }
    for (QWidget* other : controls()) {
        auto* cluster = dynamic_cast<Cluster*>(other);
        if (QAbstractButton* target = cluster && other->isVisible() ? cluster->buttonFor(event.key()) : nullptr) {
            if (!mousePressed(target, nullptr))
                target->click();
            return true;
        }
    }
    return false;
}

/// True when the press must go no further.
bool BaseWindow::mousePressed(QWidget* widget, const QMouseEvent* event)
{
    QWidget* const left = current_;
    QWidget* const clicked = controlAt(widget);
    auto* const list = dynamic_cast<Grid*>(clicked);
    const QPoint at = list && event ? list->viewport()->mapFromGlobal(event->globalPosition().toPoint()) : QPoint();
    const std::optional<QString> pressedOn = list ? list->recordAt(at) : std::nullopt;
    if (list)
        list->notePress(event ? event->timestamp() : 0, pressedOn);
    if (clicked == left || !clicked)
        return false;
    auto* const field = dynamic_cast<Field*>(left);
    interrupted_ = false;
    bool goesOn = true;
    if (!clicked->isEnabled()) {
        // A control may be grey only because the field in hand has not been left: it is left as Enter would leave
        // it, and the click goes on if that opened the control. A click on a button that stays grey changes
        // nothing else; one on a field that stays grey goes where leaving goes.
        if (!isUnsettled())
            return false;
        const bool toField = dynamic_cast<Field*>(clicked) != nullptr;
        if (!leave(left, toField ? Then::Continue : Then::Stay) || isHidden())
            return true;
        if (!clicked->isEnabled()) {
            // What is typed next still goes into the field, whatever its rule would have gone on to.
            if (!toField)
                take(left);
            return true;
        }
    } else if (!list && !isUsable(clicked)) {
        // A click on a label, on the bare window or on a read-only field leaves the focus where it is: only Enter and
        // Tab move on without a control to go to. An empty list still takes a double click.
        return false;
    } else if (field && startsOver(clicked, left)) {
        // What the start drops is not left on screen as if it stood.
        if (!dynamic_cast<Button*>(clicked))
            field->restore();
    } else if (field) {
        // After a refusal the user may still go and mend another field, but nothing that would act on it acts.
        const bool acts = !dynamic_cast<Field*>(clicked) && !list;
        goesOn = leave(left, Then::Continue) || (!acts && field->isWellFormed());
    }
    if (!goesOn || isHidden())
        return true;
    if (list && list->recordAt(at) != pressedOn) {
        // Leaving the field has refilled the list, and the row under the pointer is not the one the user pressed on:
        // the list takes the focus, but no row.
        hold(list);
        list->setFocus();
        return true;
    }
    if (list) {
        // The press lights the row under the pointer, or none below the rows.
        hold(list);
        list->setFocus();
    } else if (isUsable(clicked)) {
        take(clicked);
        clickedInto_ = qobject_cast<QLineEdit*>(clicked);
    }
    if (!interrupted_)
        return false;
    // The mouse button came up while a message was shown, so the click has to be finished for it.
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isVisible())
        button->click();
    return true;
}

/// A button that starts over, cancels or goes back drops what the field holds. So do, after the field was just
/// refused, an operator and a page, and a pick in a list, a drop-down or a choice that comes before the field, which
/// start the line again.
bool BaseWindow::startsOver(QWidget* clicked, QWidget* left) const
{
    if (const auto* button = dynamic_cast<const Button*>(clicked))
        return button->startsOver();
    if (left != refusedField_ || stateOf(left) != refusedState_)
        return false;
    if (dynamic_cast<const FamilyBar*>(clicked) || qobject_cast<const QTabBar*>(clicked))
        return true;
    const std::vector<QWidget*> all = controls();
    const bool picks = dynamic_cast<const Grid*>(clicked) || dynamic_cast<const Picker*>(clicked) ||
                       dynamic_cast<const Choice*>(clicked);
    return picks && std::ranges::find(all, clicked) < std::ranges::find(all, left);
}

void Window::markRange(Range range)
{
    if (range == Range::RateFree)
        setHeading(heading() + "   –   " + rateFreeMark);
}

void focusOn(QWidget* control)
{
    if (BaseWindow* window = BaseWindow::of(control))
        window->wanted_ = control;
}

void noteRefusal()
{
    if (BaseWindow* window = BaseWindow::top())
        window->refused_ = true;
}

bool refused(const Verdict& verdict)
{
    if (!verdict)
        return false;
    tell(verdict->title, verdict->text);
    noteRefusal();
    return true;
}

bool declined(const std::optional<Question>& question)
{
    return question && !ask(question->title, question->text);
}

void startAt(QWidget* control)
{
    control->setEnabled(true);
    focusOn(control);
}

void quitProgram()
{
    while (BaseWindow* window = BaseWindow::top())
        window->accept();
}

bool confirmQuit()
{
    return ask("Fermeture", "VOULEZ VOUS VRAIMENT QUITTER L'APPLICATION  ?");
}

QStringList Registry::names() const
{
    QStringList names;
    for (const auto& [name, maker] : makers_)
        names.push_back(name);
    return names;
}

std::unique_ptr<Window> Registry::make(const QString& name, Books& books) const
{
    std::unique_ptr<Window> window = makers_.at(name)(books);
    window->setObjectName(name);
    return window;
}

} // namespace korvale
