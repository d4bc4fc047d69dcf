#include "ui/fields.h"

#include "ui/theme.h"
#include "ui/window.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace korvale {
namespace {

constexpr int fieldMargins = 22;

class StorableText : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override
    {
        const auto storable = [](QChar c) { return c.isPrint() && dbf::byteOf(c) >= 0; };
        return std::ranges::all_of(text, storable) ? Acceptable : Invalid;
    }
};

/// Sorts what is typed into the three parts of a date, and puts the separators between them.
class DateTyping : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override
    {
        const QString pattern = datePattern();
        const QChar separator = *std::ranges::find_if(pattern, [](QChar c) { return !c.isLetter(); });
        const QStringList widths = pattern.split(separator);
        const bool atEnd = cursor == text.size();
        QStringList parts{QString()};
        for (const QChar c : std::as_const(text)) {
            const bool digit = c >= '0' && c <= '9';
            if (!digit && !QStringView(u"/.-, ").contains(c))
                return Invalid;
            // In the middle of a date a part may be too long for a moment, while it is being corrected.
            if (!digit || (atEnd && parts.last().size() == widths[parts.size() - 1].size()))
                parts.push_back({});
            if (parts.size() > widths.size())
                return Invalid;
            if (digit)
                parts.last() += c;
        }
        text = parts.join(separator);
        if (atEnd)
            cursor = int(text.size());
        return text.size() <= pattern.size() + 2 ? Acceptable : Invalid;
    }
};

} // namespace

LineField::LineField(const QString& name, int characters) : characters_(characters)
{
    setObjectName(name);
    setContextMenuPolicy(Qt::NoContextMenu);
    // A long name that a rule puts in a field, or one typed into a field that then closes, shows its beginning.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus())
            setCursorPosition(0);
        // Setting the text clears the mark of the user's changes: what the program puts there stands.
        if (!isModified())
            accepted_ = text();
    });
}

void LineField::reshow(const QString& text)
{
    const bool typed = isModified();
    const QString accepted = accepted_;
    setText(text);
    if (typed) {
        setModified(true);
        accepted_ = accepted;
    }
}

void LineField::accept()
{
    setModified(false);
    accepted_ = text();
}

void LineField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A message or a drop-down over the window is no leaving; the text stays as it is being edited.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        setCursorPosition(0);
}

void LineField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        setCursorPosition(0);
}

void LineField::takeFocus()
{
    setFocus();
    selectAll();
}

QSize LineField::sizeHint() const
{
    ensurePolished();
    return {characters_ * fontMetrics().horizontalAdvance('0') + fieldMargins, QLineEdit::sizeHint().height()};
}

QSize LineField::minimumSizeHint() const
{
    return {std::min(sizeHint().width(), 160), sizeHint().height()};
}

void LineField::showOnly(const char* look)
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setPlaceholderText({});
    restyle(this, look);
}

TextField::TextField(const QString& name, int width) : LineField(name, std::min(width, 28))
{
    setMaxLength(width);
    setValidator(new StorableText(this));
}

QString TextField::value() const
{
    QString typed = text();
    while (typed.endsWith(' '))
        typed.chop(1);
    return typed;
}

void TextField::set(const QString& text)
{
    // What comes from a table is shown whole, even if it is longer than what may be typed.
    setMaxLength(std::max(maxLength(), int(text.size())));
    setText(text);
    setCursorPosition(0);
}

PasswordField::PasswordField(const QString& name) : TextField(name, 40)
{
    setEchoMode(Password);
    setStyleSheet("lineedit-password-character: 42;");
}

UnitsField::UnitsField(const QString& name, int wholeDigits, int decimals, Sign sign)
    : LineField(name, wholeDigits + (decimals ? decimals + 1 : 0)), decimals_(decimals)
{
    const QString pattern = QString(sign == Sign::Any ? "-?" : "") + "[0-9]{0," + digits(wholeDigits) + "}" +
                            (decimals ? "([.,][0-9]{0," + digits(decimals) + "})?" : "");
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    clear();
}

qint64 UnitsField::units() const
{
    const QStringList parts = text().remove(' ').replace(',', '.').split('.');
    return (parts[0] + parts.value(1).leftJustified(decimals_, '0')).toLongLong();
}

void UnitsField::setUnits(qint64 units)
{
    setText(isReadOnly() && decimals_ ? groupedNumber(units, decimals_) : plainNumber(units, decimals_));
}

void UnitsField::leave()
{
    reshow(plainNumber(units(), decimals_));
    LineField::leave();
}

DateField::DateField(const QString& name) : LineField(name, 10)
{
    setValidator(new DateTyping(this));
    setPlaceholderText(datePattern().replace('d', 'j').replace('M', 'm').replace('y', 'a'));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QDate DateField::value() const
{
    const QDate date = QDate::fromString(text(), datePattern().replace("dd", "d").replace("MM", "M"));
    return date.year() >= 1900 ? date : QDate();
}

void DateField::leave()
{
    if (!isWellFormed()) {
        refuse("AVERTISSEMENT", "Cette date n'est pas valide. Exemple : " + shown(today()));
        return;
    }
    reshow(shown(value()));
    LineField::leave();
}

bool DateField::takes(const Verdict& refusal)
{
    return !refused(refusal) && !declined(askIfLater(value(), text()));
}

Picker::Picker(const QString& name, const QStringList& items, int characters)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(characters);
    setIconSize({0, 0});
    setMaxVisibleItems(14);
    setItemDelegate(new QStyledItemDelegate(this)); // the one that follows the style sheet
    setItems(items);
}

void Picker::setItems(const QStringList& items)
{
    QComboBox::clear();
    addItems(items);
    clear();
}

void Picker::set(const QString& text)
{
    typed_.clear();
    typedChoice_ = false;
    const int index = text.isEmpty() ? -1 : findText(text);
    setPlaceholderText(index < 0 && !text.isEmpty() ? text : " ");
    setCurrentIndex(index);
    accept();
}

void Picker::accept()
{
    accepted_ = {currentIndex(), currentIndex() < 0 ? placeholderText() : QString()};
}

void Picker::restore()
{
    set(accepted_.index < 0 ? accepted_.text.trimmed() : itemText(accepted_.index));
}

void Picker::onChoose(Action rule)
{
    chosen_ = rule;
    connect(this, &QComboBox::activated, this, [this, rule] {
        typedChoice_ = false;
        if (BaseWindow::of(this)->act(this, rule, BaseWindow::Then::Stay))
            accept();
    });
}

void Picker::leave()
{
    // An item picked by typing is a choice, whose rule is the one to run; some windows give both the same rule.
    if (std::exchange(typedChoice_, false) && chosen_)
        return chosen_();
    Field::leave();
}

void Picker::keyPressEvent(QKeyEvent* event)
{
    // Long enough for a person to look at the keys between two words; a longer pause starts another name.
    constexpr qint64 pause = 1500;
    const QString text = event->text();
    const bool typing =
        !text.isEmpty() && text.front().isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (event->key() == Qt::Key_Backspace && !typed_.isEmpty()) {
        typed_.chop(1);
    } else if (typing) {
        if (!typing_.isValid() || typing_.elapsed() > pause)
            typed_.clear();
        typed_ += text;
    } else {
        // Shift, Caps Lock, AltGr and the other keys that type nothing leave the name being typed as it is.
        return QComboBox::keyPressEvent(event);
    }
    typing_.start();
    seek(typed_);
}

void Picker::focusInEvent(QFocusEvent* event)
{
    typed_.clear();
    QComboBox::focusInEvent(event);
}

void Picker::seek(const QString& typed)
{
    // Stored names have no blank at either end.
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return;
    int index = findText(name, Qt::MatchFixedString);
    if (index < 0)
        index = findText(name, Qt::MatchStartsWith);
    if (index < 0 || index == currentIndex())
        return;
    setCurrentIndex(index);
    typedChoice_ = true;
}

// A turn of the wheel in passing must not change a client or a box unseen.
void Picker::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

PeriodFields::PeriodFields()
{
    setLayout(across({label("DU:"), rD1, label("AU:"), rD2, slack}));
    rD1->onLeave([this] {
        if (rD1->hasDate()) {
            rD2->set(today());
            enable(rD2);
            if (started_)
                started_();
        }
    });
}

Verdict PeriodFields::checkComplete() const
{
    if (!rD1->hasDate() || !rD2->hasDate())
        return Refusal{"Conffirmation", "Entrer une date de votre choix"};
    return {};
}

} // namespace korvale
