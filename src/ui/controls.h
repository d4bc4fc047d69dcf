// Buttons, options and lists. A control's name is that of the edit value it holds.
#pragma once

#include "ui/columns.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableView>

#include <array>

namespace korvale {

/// One stop on the way through a window.
class Control {
public:
    virtual ~Control() = default;
    virtual bool takesFocus() const { return true; }
    virtual void takeFocus();
};

/// A control with a rule that runs when the user leaves it.
class Field : public Control {
public:
    void onLeave(Action rule) { rule_ = std::move(rule); }
    virtual void leave();
    /// False while the field holds something that is no value at all; it then keeps the focus.
    virtual bool isWellFormed() const { return true; }

    /// True while the field holds what the user changed since its rule last accepted it, or since the program last
    /// set it. Such a value must not be booked before its rule has run.
    virtual bool isPending() const = 0;
    /// What the field holds now is accepted.
    virtual void accept() = 0;
    /// Puts back what was last accepted.
    virtual void restore() = 0;

private:
    Action rule_;
};

/// What a button does to the entry in hand. A button that starts over, cancels or goes back never runs the rule of
/// the field being left: whatever was typed there is about to be dropped, and its refusal would only be said again.
/// Every other button goes on with the entry, and first runs the rules that have not accepted what their fields hold.
enum class Role {
    Start, ///< begins an entry: first in the footer, and where the focus rests
    Plain,
    Confirm, ///< records: stands out
    Cancel,  ///< like `Back`, acts even when the field left is refused
    Back,
};

class Button : public QPushButton, public Control {
public:
    Button(const QString& caption, Action action, Role role = Role::Plain);
    Role role() const { return role_; }
    bool startsOver() const { return role_ == Role::Start || role_ == Role::Cancel || role_ == Role::Back; }

private:
    Role role_;
};

class Tick : public QCheckBox, public Control {
public:
    Tick(const QString& name, const QString& caption, Action clicked);
};

/// Buttons that make one stop; the arrow keys move among them.
class Cluster : public QWidget, public Control {
public:
    void takeFocus() override;
    void step(QAbstractButton* from, int step);
    /// The button that a key presses from anywhere in the window.
    virtual QAbstractButton* buttonFor(int) const { return nullptr; }

    void clear() { mark(-1); }

protected:
    /// Checks one button alone, or none for -1.
    void mark(int index);
    int marked() const;

    QList<QAbstractButton*> buttons_;
    int lastMarked_ = -1; ///< as the program or the user last marked it
};

/// Options, numbered from 1; 0 is none. Choosing one, even the same again, runs the rule and moves on.
class Choice : public Cluster {
public:
    Choice(const QString& name, const QStringList& captions, Qt::Orientation orientation = Qt::Horizontal);

    int value() const { return marked() + 1; }
    void set(int option) { mark(option - 1); }
    void onChoose(Action rule) { rule_ = std::move(rule); }

private:
    Action rule_;
};

/// A family's colour and name.
QWidget* badge(const QString& family);

/// One badge button per family, which the keys from F1 on also press.
class FamilyBar : public Cluster {
public:
    explicit FamilyBar(std::function<void(const QString& family)> pressed, const QStringList& offered = families);

    QAbstractButton* buttonFor(int key) const override { return buttons_.value(key - Qt::Key_F1); }
};

/// A read-only list, in which Enter does what a double click does. It asks only for the rows in view.
class Grid : public QTableView, public Control {
public:
    int count() const { return model()->rowCount(); }
    void clear() { setCells(0, {}); }
    /// How many rows the list asks room for.
    void setRowsWanted(int rows) { rowsWanted_ = rows; }
    /// For a list that stands beside an entry and is no step of it: Enter passes it by, Tab still stops there.
    void setAside() { aside_ = true; }
    bool isAside() const { return aside_; }
    /// For a list that is worked with single clicks.
    void pickOnClick();
    /// Runs on a double click in a list that has no row.
    void onPickNothing(Action action) { pickNothing_ = std::move(action); }
    void pickCurrent();
    /// Brings the last row into view, and makes it the one that the keyboard starts from.
    void goToLast();

    bool takesFocus() const override { return count() > 0; }
    void takeFocus() override;
    /// What tells the record of the row at a point of the list from any other; nothing where there is no row.
    std::optional<QString> recordAt(QPoint position) const;
    /// Called for every press of the mouse in the list, with the record pressed on, before anything that the press
    /// leads to can refill the list.
    void notePress(quint64 time, std::optional<QString> record) { presses_ = {presses_[1], {true, time, record}}; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    Grid(const QString& name, std::vector<Heading> headings);

    /// `record` tells one record from another; by default, a row is known by its cells.
    void setCells(int count, std::function<QStringList(int)> cells, std::function<QString(int)> record = {});
    void setHeadings(std::vector<Heading> headings);
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    std::function<void(int)> pick_;

private:
    class Model;

    int widthWanted(const Heading& heading) const;
    void fitColumns();

    Model* model_;
    Action pickNothing_;
    std::function<QString(int)> record_;
    struct Press {
        bool happened = false;
        quint64 time = 0;
        std::optional<QString> record;
    };
    std::array<Press, 2> presses_; ///< the last two presses, the latest last
    int rowsWanted_ = 6;
    bool picksOnClick_ = false;
    bool aside_ = false;
};

template <class T> class List : public Grid {
public:
    List(const QString& name, Columns<T> columns) : Grid(name, headingsOf(columns)), columns_(std::move(columns)) {}

    void fill(Rows<T> rows)
    {
        rows_ = std::move(rows);
        std::function<QString(int)> record;
        if constexpr (requires { T::columns(); })
            record = [rows = rows_](int rank) { return dbf::fingerprint(rows.at(rank), T::columns()); };
        setCells(rows_.count, cellsOf(columns_, rows_), std::move(record));
    }

    /// Changes the columns, and empties the list.
    void setColumns(Columns<T> columns)
    {
        columns_ = std::move(columns);
        setHeadings(headingsOf(columns_));
    }

    void onPick(std::function<void(const T&)> action)
    {
        pick_ = [this, action](int rank) { action(rows_.at(rank)); };
    }

private:
    Columns<T> columns_;
    Rows<T> rows_;
};

} // namespace korvale
