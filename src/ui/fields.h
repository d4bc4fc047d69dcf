// Entry fields. Each takes only what a table can store.
#pragma once

#include "ui/controls.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>

namespace korvale {

class LineField : public QLineEdit, public Field {
public:
    bool takesFocus() const override { return !isReadOnly(); }
    void takeFocus() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// The field only shows a value from now on; `look` is "shown", or "total" for a figure that stands out.
    void showOnly(const char* look);

    /// Empties the field, as the program does: nothing is left for a rule to accept.
    void clear() { setText({}); }

    // What the user types is pending until the rule accepts it; whatever the program puts there is accepted.
    bool isPending() const override { return isModified(); }
    void accept() override;
    void restore() override { setText(accepted_); }

protected:
    /// `characters` is the room that the field asks for.
    LineField(const QString& name, int characters);

    /// Shows what the field holds in its usual form, which its rule has still to accept if the user typed it.
    void reshow(const QString& text);
    /// Why the field cannot take this character, in words; empty when it can, or when a key that types it should
    /// be refused without a word, as a letter in a number is.
    virtual QString refusalOf(QChar) const { return {}; }

    // A field that is not being edited shows the start of its text.
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    // What is pasted or dropped goes through `paste()`.
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// Puts what is pasted where the cursor stands, up to its first line break. A text that the field cannot take is
    /// refused whole, and a word says so, as it does when more lines than the first are left out.
    void paste(const QString& pasted);

    int characters_;
    QString accepted_;
};

template <class F> F* readOnly(F* field)
{
    field->showOnly("shown");
    return field;
}

/// Read-only, in large figures.
template <class F> F* prominent(F* field)
{
    field->showOnly("total");
    return field;
}

class TextField : public LineField {
public:
    TextField(const QString& name, int width);

    /// Without trailing blanks, as a table would give it back.
    QString value() const;
    bool isBlank() const { return value().isEmpty(); }
    void set(const QString& text);

protected:
    QString refusalOf(QChar c) const override;
};

class PasswordField : public TextField {
public:
    explicit PasswordField(const QString& name);

protected:
    /// Names no character: a password is not shown.
    QString refusalOf(QChar c) const override;
};

enum class Sign { Positive, Any };

/// What the fields for numbers share. A comma and a point both make the decimal mark. A sign where the window gives a
/// negative value no meaning, or a decimal mark in a whole number, shows as typed, and leaving the field refuses it:
/// "2,5" cards are neither 25 nor 2, and "-3" is not 3.
class UnitsField : public LineField {
public:
    void clear() { setUnits(0); }
    bool isZero() const { return units() == 0; }
    bool isWellFormed() const override { return malformation().isEmpty(); }
    void leave() override;

protected:
    UnitsField(const QString& name, int wholeDigits, int decimals, Sign sign);

    qint64 units() const;
    void setUnits(qint64 units);

private:
    /// What is wrong with the number typed, in words; empty when nothing is.
    QString malformation() const;

    int decimals_;
    Sign sign_;
};

template <class T, int usualDigits> class HundredthsField : public UnitsField {
public:
    explicit HundredthsField(const QString& name, int wholeDigits = usualDigits)
        : UnitsField(name, wholeDigits, 2, Sign::Positive)
    {}

    T value() const { return T::fromUnits(units()); }
    void set(T value) { setUnits(value.units()); }
};

using MoneyField = HundredthsField<Money, 8>;
using RateField = HundredthsField<Rate, 2>;

class WholeField : public UnitsField {
public:
    explicit WholeField(const QString& name, int digits = 6, Sign sign = Sign::Positive)
        : UnitsField(name, digits, 0, sign)
    {}

    Whole value() const { return units(); }
    void set(Whole value) { setUnits(value); }
};

/// The separators come by themselves. Leaving it with something that is not a date is refused.
class DateField : public LineField {
public:
    explicit DateField(const QString& name);

    QDate value() const;
    bool hasDate() const { return value().isValid(); }
    void set(QDate date) { setText(shown(date)); }
    bool isWellFormed() const override { return text().isEmpty() || hasDate(); }
    void leave() override;
    /// For the rule of a date that the books record: shows the refusal, if there is one, then asks about a date
    /// after today. False after either, and the field keeps the focus.
    bool takes(const Verdict& refusal = {});
};

/// A drop-down to pick from; nothing is chosen at first. What is typed, blanks included, picks the item of that name,
/// or else the first that begins with it; the list opens only with the mouse, Alt+Down or F4.
class Picker : public QComboBox, public Field {
public:
    explicit Picker(const QString& name, const QStringList& items = {}, int characters = 24);

    void setItems(const QStringList& items);
    /// Empty when nothing is chosen.
    QString value() const { return currentIndex() < 0 ? QString() : currentText(); }
    bool isChosen() const { return currentIndex() >= 0; }
    /// A text that the list lacks is shown all the same, but is not chosen.
    void set(const QString& text);
    /// Forgets the choice, and keeps the items.
    void clear() { set({}); }
    /// Runs when the user picks an item from the list or with the arrows, which is not leaving; an item picked by
    /// typing its name is chosen when the field is left, so that no rule runs on each letter. Enter in the open list
    /// picks, then leaves the field as Enter does.
    void onChoose(Action rule) { chosen_ = std::move(rule); }
    void leave() override;
    /// Forgets the name being typed; the next letter begins another.
    void forgetTyped() { typed_.clear(); }

    bool isPending() const override { return currentIndex() != accepted_.index; }
    void accept() override;
    void restore() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    /// Picks the item that the typed text names.
    void seek(const QString& typed);
    /// An item has been picked from the list, or with the arrows.
    void picked();
    /// Enter on the closed drop-down, unless the choice has put the focus elsewhere.
    void moveOn();

    QString typed_;
    QElapsedTimer typing_;
    struct Shown {
        int index = -1;
        QString text; ///< shown when no item is chosen
    } accepted_;
    Action chosen_;
    bool typedChoice_ = false;   ///< typing has picked an item that no rule has seen yet
    bool enterInList_ = false;   ///< Enter in the open list is picking an item
    bool moveOnPending_ = false; ///< an item was picked with Enter, and the field has not been left since
};

/// "DU:" and "AU:". By default, leaving the first with a date puts today into the second and enables it.
class PeriodFields : public QWidget {
public:
    PeriodFields();

    Period value() const { return {rD1->value(), rD2->value()}; }
    /// Refuses a period that lacks a date.
    Verdict checkComplete() const;
    /// Also runs whenever the first is left with a date.
    void onStart(Action rule) { started_ = std::move(rule); }

    DateField* const rD1 = new DateField("rD1");
    DateField* const rD2 = new DateField("rD2");

private:
    Action started_;
};

} // namespace korvale
