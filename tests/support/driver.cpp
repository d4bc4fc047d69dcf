/*
 * Plays the user of a window under test: `Hands` finds controls by name and sends them keys and
 * clicks, while `Responder` deals with the dialogs that open meanwhile. `Driver` joins the two
 * around one window that it owns. Dialogs are noticed by an event filter on the application and
 * answered from queues that the test must fill before the action that opens them. Reports are
 * printed to numbered PDF files and read back with the poppler tools. Whatever cannot be done
 * throws through `stop`, and inside a dialog that becomes a test failure.
 */
#include "support/driver.h"

#include "ui/preview.h"
#include "ui/theme.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

namespace korvale {
namespace {

// Read once, when the program starts. Empty when the variable is not set, which turns all pictures
// off.
const QString pictureFolder = qEnvironmentVariable("KORVALE_PICTURES");

// The '&' that marks a shortcut letter is dropped, so "&Fermer" is found as "Fermer". A button
// without text goes by its accessible name, as do other widgets.
QString captionOf(const QWidget* widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && !button->text().isEmpty() ? button->text().remove('&') : widget->accessibleName();
}

[[noreturn]] void stop(const QString& problem)
{
    throw std::runtime_error(problem.toStdString());
}

} // namespace

// `argc` is taken by reference because QApplication keeps that reference: the caller's variable
// must outlive the application.
std::unique_ptr<QApplication> startOffscreen(int& argc, char* argv[])
{
    // The platform is chosen while QApplication is constructed, so both variables must be set
    // before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    auto application = std::make_unique<QApplication>(argc, argv);
    // Tests close one window and open the next in the same process. Closing the last one must not
    // ask the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale::c());
    applyTheme();
    dbf::Folder::setPatience(waitWhileHeld);
    return application;
}

// Children that belong to another top-level window, such as a dialog opened from this one, are
// passed over. When several controls share a name, the first visible one wins; a hidden one is
// returned only if none is visible, so callers check visibility themselves.
QWidget* Hands::find(const QString& control) const
{
    QWidget* found = nullptr;
    for (QWidget* widget : window_->findChildren<QWidget*>())
        if (widget->window() == window_ && (widget->objectName() == control || captionOf(widget) == control) &&
            (!found || !found->isVisible()))
            found = widget;
    if (!found)
        stop("no control " + control + " in " + window_->objectName());
    return found;
}

QWidget* Hands::usable(const QString& control) const
{
    QWidget* widget = find(control);
    if (!widget->isVisible() || !widget->isEnabled())
        stop(control + " is hidden or disabled");
    return widget;
}

// Keys go to the window and not to a widget, so Qt hands each to whatever has the focus at that
// moment, even if an earlier key moved it. Qt's code for a letter is that of its capital: 'a' is
// sent as Key_A with the text "a".
void Hands::type(const QString& keys)
{
    for (const QChar c : keys) {
        QWindow* window = window_->windowHandle();
        // A capital is typed as a person types it: Shift goes down before it and up after it.
        const bool shifted = c.isUpper();
        if (c == '\n' || c == '\t')
            key(c == '\n' ? Qt::Key_Return : Qt::Key_Tab);
        else if (shifted) {
            QTest::sendKeyEvent(QTest::Press, window, Qt::Key_Shift, QString(), Qt::ShiftModifier, delay_);
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key(c.unicode()), QString(c), Qt::ShiftModifier, delay_);
            QTest::sendKeyEvent(QTest::Release, window, Qt::Key_Shift, QString(), {}, delay_);
        } else
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key(c.toUpper().unicode()), QString(c), {}, delay_);
    }
}

void Hands::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window_->windowHandle(), key, modifiers, delay_);
    // What the key has queued runs before the caller looks at the result.
    QApplication::processEvents();
}

// Being enabled is not checked here; `press` finds that out from the missing signal.
void Hands::click(const QString& control)
{
    QWidget* widget = find(control);
    if (!widget->isVisible())
        stop(control + " is hidden");
    // Options and boxes answer on their mark and caption only.
    QTest::mouseClick(widget, Qt::LeftButton, {}, {12, widget->height() / 2});
    QApplication::processEvents();
}

// Enter at the end makes the field take its text and lets the window react as it does for a user.
// An empty text therefore clears the field.
void Hands::enter(const QString& field, const QString& text)
{
    if (window_->focusWidget() != find(field))
        click(field);
    // The click may have been refused, and the keys below would then overwrite another field.
    if (window_->focusWidget() != usable(field))
        stop(field + " did not take the focus");
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    type(text + '\n');
}

// The item is looked up after the click, so a list that is filled as it opens is seen in full. The
// picker must be a combo box.
QModelIndex Hands::open(const QString& picker, const QString& item)
{
    auto* box = qobject_cast<QComboBox*>(find(picker));
    click(picker);
    if (!usable(picker) || !box->view()->isVisible() || box->findText(item) < 0)
        stop(picker + " does not offer " + item);
    const QModelIndex index = box->model()->index(box->findText(item), 0);
    // An item out of view has no place that a click could reach, so `choose` relies on this
    // scroll.
    box->view()->scrollTo(index);
    return index;
}

void Hands::choose(const QString& picker, const QString& item)
{
    const QModelIndex index = open(picker, item);
    auto* view = qobject_cast<QComboBox*>(find(picker))->view();
    // Item views take mouse events on their viewport, and `visualRect` is in its coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QApplication::processEvents();
}

void Hands::select(const QString& picker, const QString& item)
{
    const QModelIndex index = open(picker, item);
    auto* view = qobject_cast<QComboBox*>(find(picker))->view();
    view->setCurrentIndex(index);
    QTest::keyClick(view, Qt::Key_Return);
    // The drop-down goes on once its list has gone.
    QApplication::processEvents();
    QApplication::processEvents();
}

// The `clicked` signal is the proof that the button acted: a disabled one takes the click without
// emitting it. The control must be a QAbstractButton.
void Hands::press(const QString& button)
{
    bool clicked = false;
    const auto watch = QObject::connect(qobject_cast<QAbstractButton*>(find(button)), &QAbstractButton::clicked,
                                        [&] { clicked = true; });
    click(button);
    QObject::disconnect(watch);
    if (!clicked)
        stop(button + " did not act");
}

// The text is compared with the start of the joined cells, so "1" also finds "12|..."; "1|" asks
// for the whole first cell.
void Hands::pick(const QString& list, const QString& rowStart)
{
    usable(list);
    const Texts all = rows(list);
    const auto row = std::ranges::find_if(all, [&](const QString& cells) { return cells.startsWith(rowStart); });
    // An empty list with an empty `rowStart` is let through: row 0 does not exist there, and
    // `doubleClick` then strikes the bare viewport.
    if (row == all.end() && !(all.isEmpty() && rowStart.isEmpty()))
        stop(list + " has no row " + rowStart + " among " + all.join(", "));
    doubleClick(list, int(row - all.begin()));
}

void Hands::doubleClick(const QString& list, int row)
{
    auto* view = qobject_cast<QTableView*>(usable(list));
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    // A row that does not exist gives an invalid index, and the click lands near the corner of the
    // viewport.
    const QPoint at = index.isValid() ? view->visualRect(index).center() : QPoint(5, 5);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

// The content is read as a Qt property, so labels, fields and buttons are treated alike. A widget
// without that property gives an empty text.
QString Hands::text(const QString& control) const
{
    const QWidget* widget = find(control);
    return widget->property(qobject_cast<const QComboBox*>(widget) ? "currentText" : "text").toString();
}

Texts Hands::texts(const Texts& controls) const
{
    Texts texts;
    for (const QString& control : controls)
        texts.push_back(text(control));
    return texts;
}

// Read from the model and not from the screen, so rows scrolled out of view and hidden columns
// count too. The control must be a combo box or a table view.
Texts Hands::rows(const QString& list) const
{
    const QWidget* widget = find(list);
    const auto* box = qobject_cast<const QComboBox*>(widget);
    const QAbstractItemModel* model = box ? box->model() : qobject_cast<const QTableView*>(widget)->model();
    Texts rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        Texts cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells.push_back(model->index(row, column).data().toString());
        rows.push_back(cells.join('|'));
    }
    return rows;
}

bool Hands::isEnabled(const QString& control) const
{
    return find(control)->isEnabled();
}

bool Hands::isShown(const QString& control) const
{
    return find(control)->isVisible();
}

QString Hands::focus() const
{
    const QWidget* widget = window_->focusWidget();
    return !widget ? QString() : captionOf(widget).isEmpty() ? widget->objectName() : captionOf(widget);
}

// The limits are expectations and do not stop the test, so one run reports every cut caption.
// Labels that wrap are left out because they can be narrower than their text.
void Hands::snapshot(const QString& suffix) const
{
    QApplication::processEvents();
    const std::string name = (window_->objectName() + suffix).toStdString();
    // Some room is left for a title bar.
    EXPECT_LE(window_->width(), 1280) << name;
    EXPECT_LE(window_->height(), 690) << name;
    for (const QWidget* widget : window_->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (widget->isVisible() && ((label && !label->wordWrap()) || qobject_cast<const QAbstractButton*>(widget))) {
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width())
                << name << ": " << widget->property("text").toString().toStdString();
        }
    }
    if (!pictureFolder.isEmpty())
        window_->grab().save(pictureFolder + '/' + name.c_str() + ".png");
}

// The filter sits on the application and so sees the events of every object. A QApplication must
// exist before the first `Responder`.
Responder::Responder()
{
    qApp->installEventFilter(this);
}

// What the test queued must have been used, and what was shown must have been fetched with
// `messages()`. Reports that nobody fetched are read here only for the pictures that `reports()`
// saves, while the folder with their PDFs still exists.
Responder::~Responder()
{
    EXPECT_EQ(messages_, Texts()) << "messages that the test did not expect";
    EXPECT_TRUE(answers_.empty()) << "a question was not asked";
    EXPECT_TRUE(visits_.empty()) << "a window did not open";
    if (!pictureFolder.isEmpty())
        reports();
}

Texts Responder::messages()
{
    return std::exchange(messages_, {});
}

std::vector<Printed> Responder::reports()
{
    std::vector<Printed> reports;
    // The list is emptied as it is taken, so each report is returned and pictured once.
    for (auto [report, pdf] : std::exchange(pdfs_, {})) {
        report.pdf = pdf;
        for (const QString& line : outputOf("pdftotext", {"-layout", pdf, "-"}).split('\n'))
            if (!line.simplified().isEmpty())
                report.lines.push_back(line.simplified());
        // At most the first two pages are pictured. The PDF's number ends the file name, which
        // keeps two printings of one report in the same test apart. Reports from a printer dialog
        // have no name and get no picture.
        if (!pictureFolder.isEmpty() && !report.name.isEmpty())
            outputOf("pdftoppm", {"-png", "-r", "80", "-l", "2", pdf,
                                  pictureFolder + "/report-" + report.name + '-' +
                                      testing::UnitTest::GetInstance()->current_test_info()->name() + '-' +
                                      QFileInfo(pdf).baseName()});
        reports.push_back(report);
    }
    return reports;
}

// The tool writes one element per page, then its words. Only a page element matches without any
// captured group, and it moves the count from -1 to 0 for the first page.
std::vector<Printed::Word> Printed::words() const
{
    static const QRegularExpression element(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    int page = -1;
    for (const auto& match : element.globalMatch(outputOf("pdftotext", {"-bbox", pdf, "-"}))) {
        if (match.captured(5).isEmpty() && match.captured(1).isEmpty()) {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({match.captured(5), page, QRectF(topLeft, bottomRight)});
    }
    return words;
}

std::map<QString, double> Printed::leastHeights() const
{
    std::map<QString, double> heights;
    for (const Word& word : words()) {
        // `emplace` leaves a known word's entry alone, so a word printed at heights 10 and 6.5
        // ends with 6.5.
        const auto [at, added] = heights.emplace(word.text, word.box.height());
        at->second = std::min(at->second, word.box.height());
    }
    return heights;
}

// The report is listed before its file is written, so the caller must print to the returned path
// before `reports()` is called. The count never restarts, so a path is not used twice.
QString Responder::nextPdf(const QString& name, bool onPaper)
{
    pdfs_.push_back({{name, onPaper}, QString(folder_.path().c_str()) + '/' + digits(++pdfCount_) + ".pdf"});
    return pdfs_.back().second;
}

// Show arrives while the dialog is still opening, so the answer waits for a timer that fires once
// the event loop runs again. With the dialog as its context, the timer is dropped if the dialog
// dies first. False lets every event go on to its object.
bool Responder::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous() || object == ignored_)
        return false;
    if (auto* dialog = qobject_cast<QDialog*>(object))
        QTimer::singleShot(0, dialog, [this, dialog] { respond(dialog); });
    return false;
}

// Called from the event loop, which an exception must not cross. A problem is recorded as a
// failure and the dialog closed, otherwise its `exec()` would wait for ever.
void Responder::respond(QDialog* dialog)
try {
    if (auto* message = qobject_cast<QMessageBox*>(dialog)) {
        messages_.push_back(message->windowTitle() + ": " + message->text());
        auto button = QMessageBox::Ok;
        // A box with a Yes button is a question and takes the next answer; any other is dismissed
        // with OK. Both are kept in `messages_`.
        if (message->button(QMessageBox::Yes)) {
            if (answers_.empty())
                stop("no answer for " + messages_.last());
            button = answers_.front() ? QMessageBox::Yes : QMessageBox::No;
            answers_.pop_front();
        }
        QTest::mouseClick(message->button(button), Qt::LeftButton);
    } else if (qobject_cast<QPrintDialog*>(dialog)) {
        dialog->findChild<QComboBox*>("printers")
            ->setCurrentIndex(dialog->findChild<QComboBox*>("printers")->count() - 1);
        // A file set with `printTo` serves once and is not listed among the reports.
        dialog->findChild<QLineEdit*>("filename")
            ->setText(printFile_.isEmpty() ? nextPdf({}, true) : std::exchange(printFile_, {}));
        // A preview is printed and closed here only when no visit is queued; otherwise the visit
        // gets it as it would any other window.
        dialog->accept();
    } else if (auto* shown = dynamic_cast<Preview*>(dialog); shown && visits_.empty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(nextPdf(shown->report().name, false));
        const Pager pager(shown->report());
        pager.prepare(printer);
        EXPECT_TRUE(pager.print(printer));
        Hands(dialog).press("RETOUR");
    } else {
        if (visits_.empty())
            stop("the window " + dialog->objectName() + " was not expected");
        // Taken off the queue before it runs, so a window that opens during this visit gets the
        // next one.
        const auto visit = std::move(visits_.front());
        visits_.pop_front();
        Hands hands(dialog);
        visit(hands);
        if (dialog->isVisible())
            dialog->done(QDialog::Rejected);
    }
} catch (const std::runtime_error& error) {
    ADD_FAILURE() << error.what();
    dialog->done(QDialog::Rejected);
}

// The window does not exist yet, so `Hands` starts without one and `open` supplies it.
Driver::Driver(void (*addWindows)(Registry&), const QString& name, Books& books) : Hands(nullptr)
{
    Registry registry;
    addWindows(registry);
    open(registry.make(name, books));
}

Driver::Driver(std::unique_ptr<BaseWindow> window) : Hands(nullptr)
{
    open(std::move(window));
}

void Driver::open(std::unique_ptr<BaseWindow> window)
{
    owned_ = std::move(window);
    // Must be set before `show()`, or the filter could take the driven window for a dialog to
    // answer.
    ignored_ = owned_.get();
    // Replaces the whole `Hands` part, the pace included, so `setPace` counts only after
    // construction.
    static_cast<Hands&>(*this) = Hands(ignored_);
    owned_->show();
    QApplication::processEvents();
}

// The first two ways send keys to whatever has the focus, so the picker must have it. The lambdas
// copy `picker` because they outlive this call.
std::vector<std::pair<const char*, std::function<void(Hands&)>>> tillPicks(const QString& picker)
{
    return {{"typed", [](Hands& w) { w.type("caisse\n"); }},
            {"opened with Alt+Down",
             [](Hands& w) {
                 w.key(Qt::Key_Down, Qt::AltModifier);
                 // Two steps down reach the till only while it stands two places below the current
                 // item.
                 w.key(Qt::Key_Down);
                 w.key(Qt::Key_Down);
                 w.key(Qt::Key_Return);
             }},
            {"opened with a click", [=](Hands& w) { w.select(picker, box::till); }},
            {"picked with the mouse", [=](Hands& w) {
                 // `choose` stays in the drop-down, hence the Enter that `select` does not need.
                 w.choose(picker, box::till);
                 w.type("\n");
             }}};
}

} // namespace korvale
