// The base of every window, and the way the user moves through one.
//
// - Enter, Tab, or a click on another control of the window *leaves* the field in hand: its rule runs once, and only
//   then is the next control chosen, so that the rule can enable it. Nothing else that takes the focus is leaving,
//   and a click on a label, on the bare window or on a disabled control leaves the focus where it is.
// - A field holds either what its rule accepted (or the program put there), or what the user changed since: the
//   latter is never booked. A button that goes on first runs, in the window's order, the rule of every field whose
//   text is not accepted, and acts only if each accepts; a Non to a rule's question is a refusal like any other.
// - Every control that acts (a button by mouse, key or underlined letter, a tick, a choice, an operator, a page, a
//   pick in a list or a drop-down) takes one step: the fields in hand are settled, the control is checked again, and
//   only then does it act. A button or a field that is grey only because the field in hand was not left yet acts once
//   leaving that field has opened it, as Enter followed by the click would.
// - A click on a button that starts over, cancels or goes back is no leaving: the rule does not run, and the fields
//   are put back to what was accepted. Nor, after the field in hand was refused, is a press on an operator, on a
//   page, or on a list, a drop-down or a choice that comes before the field: the pick starts the line again.
// - A press on a list notes the record under the pointer before it leaves the field in hand. If leaving refills the
//   list and another record stands there, neither that press nor the double click it begins acts on it. A key acts
//   only on a lit row.
// - The order of the controls is the order in which the body lays them out, then the footer, confirming buttons first.
// - Every rule and every button's action runs under `guarded()`.
#pragma once

#include "data/ledger.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/messages.h"

#include <QDialog>
#include <QPointer>

class QMouseEvent;
class QTimer;

namespace korvale {

class BaseWindow : public QDialog {
public:
    enum class Frame { Border, TitleBar };

    /// The caption is also the heading, until `setHeading()` gives another.
    explicit BaseWindow(const QString& caption, Frame frame = Frame::Border);

    /// Shows the window over the one in use, until it closes.
    void run();

    /// The window that a control stands in, or the one in use; null when there is none.
    static BaseWindow* of(const QWidget* control);
    static BaseWindow* top();

    enum class Then { Stay, MoveOn, MoveBack, Continue };
    /// Runs the rule or the action of a control, then places the focus: where the action put it; back on the control
    /// after a refusal or a failure; otherwise as `then` says. False after a refusal or a failure.
    bool act(QWidget* control, const Action& action, Then then);

    /// Gives the focus back to the control in hand.
    void refocus() { take(current_); }

    /// Before a control acts, each field that holds what its rule has not accepted is settled, in the window's order:
    /// a control that starts over puts it back, any other runs its rule. True when every rule accepted and the control
    /// can still be used.
    bool settle(QWidget* control);

protected:
    QString heading() const { return heading_->text(); }
    void setHeading(const QString& heading);
    /// The window is as large as its content asks, and at least `size`.
    void setBody(const Item& body, QSize size = {});
    /// Adds a button to the footer, where its role gives it its place.
    Button* addButton(const QString& caption, Role role, Action action);
    /// Adds something else to the left of the footer.
    void addToFooter(const Item& item);
    /// "RETOUR", which closes the window. A window that has none hides it.
    Button* backButton() const { return back_; }
    /// Runs an action at intervals while the window is open, from when the timer is started. A failure is told once,
    /// however many turns it lasts, and the timer goes on.
    QTimer* timer(int milliseconds, Action action);

    void reject() override {}
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    friend void focusOn(QWidget*);
    friend void noteRefusal();
    friend int showModal(QDialog&);

    std::vector<QWidget*> controls() const;
    QWidget* controlAt(QWidget* widget) const;
    QWidget* neighbour(QWidget* control, int step) const;
    QWidget* home() const;
    /// Shows the footer while it has something to show.
    void fitFooter();
    void take(QWidget* control);
    /// The control is in hand from now on.
    void hold(QWidget* control);
    /// Runs an action of a control whose fields are settled, and places the focus.
    bool run(QWidget* control, const Action& action, Then then);
    bool leave(QWidget* control, Then then);
    /// A key that names a grey button by its underlined letter.
    bool mnemonicPressed(const QKeyEvent& event);
    /// True while the field in hand has not been left since it took the focus, or has changed since it was left.
    bool isUnsettled() const;
    bool keyPressed(QWidget* widget, const QKeyEvent& event);
    bool mousePressed(QWidget* widget, const QMouseEvent* event);
    bool startsOver(QWidget* clicked, QWidget* left) const;

    QLabel* heading_;
    QVBoxLayout* body_;
    QWidget* footer_;
    std::map<Role, QHBoxLayout*> places_;
    Button* back_;

    QPointer<QWidget> current_; ///< the control in hand
    QPointer<QWidget> settled_; ///< the field in hand, once it has been left and has kept the focus
    QPointer<QWidget> wanted_;  ///< where the running action has put the focus
    QPointer<QLineEdit> clickedInto_;
    QPointer<QWidget> refusedField_; ///< the field whose rule said no when it was last left
    QString refusedState_;           ///< and what it held then
    bool refused_ = false;
    bool interrupted_ = false; ///< the running action has shown a dialog
};

/// A window over the shop's books.
class Window : public BaseWindow {
public:
    Window(Books& books, const QString& caption, Frame frame = Frame::Border)
        : BaseWindow(caption, frame), books_(books)
    {}

protected:
    /// A rate-free twin has the caption of the window with rates, so its heading tells the two apart.
    void markRange(Range range);

    Books& books_;
};

/// Puts the focus on a control of a window's body or footer, once the running action is over. The field that had it
/// is not left.
void focusOn(QWidget* control);

template <class... Widgets> void enableIf(bool condition, Widgets*... widgets)
{
    (widgets->setEnabled(condition), ...);
}
template <class... Widgets> void enable(Widgets*... widgets)
{
    enableIf(true, widgets...);
}
template <class... Widgets> void disable(Widgets*... widgets)
{
    enableIf(false, widgets...);
}
template <class... Widgets> void showIf(bool condition, Widgets*... widgets)
{
    (widgets->setVisible(condition), ...);
}
/// Back to blank, 0, no date, no choice or no row.
template <class... Controls> void blank(Controls*... controls)
{
    (controls->clear(), ...);
}
/// Enables a control and puts the focus there.
void startAt(QWidget* control);

/// Closes every window, which ends the program.
void quitProgram();
/// Asks whether to quit.
bool confirmQuit();

/// Windows by their short names.
class Registry {
public:
    using Maker = std::function<std::unique_ptr<Window>(Books&)>;

    /// The window is made as `W(books, arguments...)`.
    template <class W, class... Arguments> void add(const QString& name, Arguments... arguments)
    {
        makers_[name] = [=](Books& books) { return std::make_unique<W>(books, arguments...); };
    }
    QStringList names() const;
    std::unique_ptr<Window> make(const QString& name, Books& books) const;

private:
    std::map<QString, Maker> makers_;
};

} // namespace korvale
