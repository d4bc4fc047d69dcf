#include "ui/fields.h"

#include "ui/theme.h"
#include "ui/window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWheelEvent>

namespace korvale {
namespace {

constexpr int fieldMargins = 22;
const QString warning = "AVERTISSEMENT";

/// A character that a text field of a table holds: a visible one of its code page.
bool isStorable(QChar c)
{
    return c.isPrint() && dbf::byteOf(c) >= 0;
}

class StorableText : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override
    {
        return std::ranges::all_of(text, isStorable) ? Acceptable : Invalid;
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

void LineField::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            paste(QGuiApplication::clipboard()->text());
        return;
    }
    // A key that types what the field cannot take says why, rather than leave the user wondering; keys that type
    // nothing visible (Enter, Ctrl and the like) are no concern of this.
    for (const QChar c : event->text())
        if (const QString refusal = c.isPrint() ? refusalOf(c) : QString(); !refusal.isEmpty())
            return tell(warning, refusal);
    QLineEdit::keyPressEvent(event);
}

void LineField::mouseReleaseEvent(QMouseEvent* event)
{
    // Where the system has a selection, the middle button pastes it.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        return paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
    }
    QLineEdit::mouseReleaseEvent(event);
}

void LineField::dropEvent(QDropEvent* event)
{
    if (event->source() == this || isReadOnly() || !event->mimeData()->hasText())
        return QLineEdit::dropEvent(event);
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    paste(event->mimeData()->text());
    event->acceptProposedAction();
}

void LineField::paste(const QString& pasted)
{
    // A value copied from a list or a sheet often ends with a line break, or begins with one: that says nothing.
    static const QRegularExpression lineBreak("[\\r\\n\\x{2028}\\x{2029}]");
    QStringList lines = pasted.split(lineBreak);
    while (lines.size() > 1 && lines.front().trimmed().isEmpty())
        lines.pop_front();
    const QString piece = lines.front();
    const bool more = std::ranges::any_of(lines.mid(1), [](const QString& line) { return !line.trimmed().isEmpty(); });

    QString after = text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    after.remove(start, int(selectedText().size())).insert(start, piece);
    int cursor = start + int(piece.size());
    if (validator() && validator()->validate(after, cursor) == QValidator::Invalid) {
        const auto unfit = std::ranges::find_if(piece, [this](QChar c) { return !refusalOf(c).isEmpty(); });
        return tell(warning, (unfit != piece.end() ? refusalOf(*unfit) : "Ce texte ne convient pas à ce champ.") +
                                 " Rien n'a été collé.");
    }
    insert(piece);
    if (more)
        tell(warning, "Le texte collé tient sur plusieurs lignes : seule la première a été prise.");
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

QString TextField::refusalOf(QChar c) const
{
    if (isStorable(c))
        return {};
    return c.isPrint() ? "Le caractère « " + QString(c) + " » ne peut pas être enregistré."
                       : "Ce texte contient un caractère invisible, qui ne peut pas être enregistré.";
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

QString PasswordField::refusalOf(QChar c) const
{
    return TextField::refusalOf(c).isEmpty() ? QString() : "Ce caractère ne peut pas être enregistré.";
}

UnitsField::UnitsField(const QString& name, int wholeDigits, int decimals, Sign sign)
    : LineField(name, wholeDigits + (decimals ? decimals + 1 : 0)), decimals_(decimals), sign_(sign)
{
    // A sign or a decimal mark that the field does not take is let in, so that leaving can refuse the number whole.
    const QString pattern =
        "-?[0-9]{0," + digits(wholeDigits) + "}([.,][0-9]{0," + digits(decimals ? decimals : 3) + "})?";
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    clear();
}

qint64 UnitsField::units() const
{
    const QStringList parts = text().remove(' ').replace(',', '.').split('.');
    return (parts[0] + parts.value(1).left(decimals_).leftJustified(decimals_, '0')).toLongLong();
}

QString UnitsField::malformation() const
{
    if (sign_ == Sign::Positive && text().contains('-'))
        return "Ce champ ne prend pas de nombre négatif.";
    if (decimals_ == 0 && (text().contains(',') || text().contains('.')))
        return "Ce champ ne prend qu'un nombre entier, sans virgule ni point.";
    return {};
}

void UnitsField::setUnits(qint64 units)
{
    setText(isReadOnly() && decimals_ ? groupedNumber(units, decimals_) : plainNumber(units, decimals_));
}

void UnitsField::leave()
{
    if (const QString malformed = malformation(); !malformed.isEmpty())
        return refuse(warning, malformed);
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
    // The list's own handling of the keys comes after this, which only notes that Enter is picking.
    view()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this] { picked(); });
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

void Picker::picked()
{
    typedChoice_ = false;
    const bool byEnter = std::exchange(enterInList_, false);
    if (chosen_) {
        // A pick that cannot be made yet is undone, as any other control that cannot act stays as it was.
        if (!BaseWindow::of(this)->settle(this))
            return restore();
        if (!BaseWindow::of(this)->act(this, chosen_, BaseWindow::Then::Stay))
            return;
        accept();
    }
    // Enter in the open list picks, then goes on as Enter on the closed drop-down does, once the list has gone: when
    // the key comes back to the closed list, or else once the events in hand are over.
    moveOnPending_ = byEnter;
    if (byEnter)
        QTimer::singleShot(0, this, [this] {
            if (std::exchange(moveOnPending_, false) && !view()->isVisible())
                moveOn();
        });
}

void Picker::moveOn()
{
    if (!isVisible() || !isEnabled() || window()->focusWidget() != this)
        return;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &enter);
}

bool Picker::eventFilter(QObject* object, QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    const auto* key = isKey ? static_cast<const QKeyEvent*>(event) : nullptr;
    const bool enter = object == view() && key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    if (!enter)
        return QComboBox::eventFilter(object, event);
    // The list picks on the first of the two events of the key; the second reaches it once it has closed, and would
    // only pick again.
    if (view()->isVisible()) {
        enterInList_ = !key->isAutoRepeat() && view()->currentIndex().isValid();
        return QComboBox::eventFilter(object, event);
    }
    if (event->type() == QEvent::KeyPress && std::exchange(moveOnPending_, false))
        moveOn();
    return true;
}

void Picker::leave()
{
    moveOnPending_ = false;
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
