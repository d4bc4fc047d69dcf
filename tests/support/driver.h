// The one way to drive a window in a test: by keys and clicks.
//
// With KORVALE_PICTURES set to a folder, every report and every `snapshot()` is saved there as a picture.
#pragma once

#include "support/shop.h"
#include "ui/window.h"

#include <QApplication>

#include <deque>
#include <map>

namespace korvale {

/// The application as the programs set it up, with no display and no regional setting.
std::unique_ptr<QApplication> startOffscreen(int& argc, char* argv[]);

/// A report as it came out of the pager, through a real PDF.
struct Printed {
    QString name;
    bool onPaper = false; ///< printed through the printer dialog, as against previewed
    /// A line of the PDF's text for each line of the pages, with runs of blanks reduced to one.
    Texts lines;
    QString pdf; ///< the file, while its driver lives

    QString text() const { return lines.join('\n'); }
    /// A word as another reader of the PDF finds it, its box in points from the top of its page.
    struct Word {
        QString text;
        int page = 0;
        QRectF box;
    };
    std::vector<Word> words() const;
    /// The least height at which each word is printed.
    std::map<QString, double> leastHeights() const;
};

inline void PrintTo(const Printed& report, std::ostream* out)
{
    *out << "the report " << report.name.toStdString();
}

/// Matches a `Printed` that has this very line.
MATCHER_P(HasLine, line, "")
{
    *result_listener << "in:\n" << arg.text().toStdString();
    return arg.lines.contains(QString(line));
}

/// Matches a `Printed` whose word `word` is printed everywhere at no less than four fifths of the height of the word
/// `ordinary`, such as the last group of digits of a large figure against a small figure of the same kind.
MATCHER_P2(PrintsAtFullSize, word, ordinary, "")
{
    const std::map<QString, double> heights = arg.leastHeights();
    const auto least = [&](const QString& text) { return heights.contains(text) ? heights.at(text) : 0.0; };
    *result_listener << "in " << arg.name.toStdString() << ", " << QString(word).toStdString() << " is " << least(word)
                     << " high and " << QString(ordinary).toStdString() << " " << least(ordinary) << ", in:\n"
                     << arg.text().toStdString();
    return least(ordinary) > 0 && least(word) >= least(ordinary) * 0.8;
}

/// Works the controls of one window. A control is called by its object name, its caption or its accessible name.
/// Using one that is absent, hidden or disabled fails the test.
class Hands {
public:
    explicit Hands(QWidget* window) : window_(window) {}

    QWidget* window() const { return window_; }
    bool isOpen() const { return window_->isVisible(); }

    /// Types into whatever has the focus, through the window system: '\n' is Enter and '\t' is Tab.
    void type(const QString& keys);
    /// From now on, waits this long before each key, as a person's fingers do.
    void setPace(int milliseconds) { delay_ = milliseconds; }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Clicks a field unless it has the focus, types over its content and leaves it with Enter.
    void enter(const QString& field, const QString& text);
    /// Opens a drop-down and picks an item with the mouse, which does not leave it.
    void choose(const QString& picker, const QString& item);
    /// Opens a drop-down, goes to an item and presses Enter, which picks it and leaves the drop-down.
    void select(const QString& picker, const QString& item);
    /// Clicks a button, an option or a box, and fails the test if it does not act.
    void press(const QString& button);
    /// Double-clicks the first row whose cells, joined by '|', begin with this text.
    void pick(const QString& list, const QString& rowStart);
    /// Double-clicks where a row of the list stands now, whatever the press that begins it may change.
    void doubleClick(const QString& list, int row);
    void click(const QString& control);

    QString text(const QString& control) const;
    Texts texts(const Texts& controls) const;
    Texts rows(const QString& list) const;
    bool isEnabled(const QString& control) const;
    bool isShown(const QString& control) const;
    /// The name or caption of the control that has the focus.
    QString focus() const;

    /// Fails the test if the window exceeds the screen or cuts a caption, and saves its picture if asked to.
    void snapshot(const QString& suffix = {}) const;

    QWidget* find(const QString& control) const;

private:
    QWidget* usable(const QString& control) const;
    /// Opens the list of a drop-down with a click, and gives the row of the item.
    QModelIndex open(const QString& picker, const QString& item);

    QWidget* window_;
    int delay_ = -1;
};

/// Answers every dialog that opens while it lives.
class Responder : public QObject {
public:
    Responder();
    /// Fails the test if a message was shown that it did not look at.
    ~Responder() override;

    /// The messages and questions since the last call, each as "title: text".
    Texts messages();
    /// The answer to the next question. A question without one fails the test.
    void answer(bool yes) { answers_.push_back(yes); }
    /// Drops the answers that no question took.
    void forgetAnswers() { answers_.clear(); }
    /// The reports since the last call. Previews are closed and printer dialogs print to a file.
    std::vector<Printed> reports();
    /// Works the next window or file dialog that opens. It is closed afterwards, if it is still open.
    void inNextWindow(std::function<void(Hands&)> work) { visits_.push_back(std::move(work)); }
    /// Where the next printer dialog prints to, in place of a file that is read back.
    void printTo(const QString& file) { printFile_ = file; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

    QWidget* ignored_ = nullptr;

private:
    void respond(QDialog* dialog);
    QString nextPdf(const QString& name, bool onPaper);

    TemporaryFolder folder_;
    Texts messages_;
    std::deque<bool> answers_;
    std::deque<std::function<void(Hands&)>> visits_;
    std::vector<std::pair<Printed, QString>> pdfs_;
    int pdfCount_ = 0;
    QString printFile_;
};

/// Opens a window and drives it.
class Driver : public Responder, public Hands {
public:
    /// `addWindows` is the function by which a folder registers its windows.
    Driver(void (*addWindows)(Registry&), const QString& name, Books& books);
    explicit Driver(std::unique_ptr<BaseWindow> window);

private:
    void open(std::unique_ptr<BaseWindow> window);

    std::unique_ptr<BaseWindow> owned_;
};

/// The ways a person picks the till in a drop-down of boxes and goes on with Enter: by typing its name, with Alt+Down
/// and the arrows, with a click and Enter in the open list, and with the mouse alone, then Enter.
std::vector<std::pair<const char*, std::function<void(Hands&)>>> tillPicks(const QString& picker);

/// What a whole-number field says of a decimal mark and of a sign that it does not take.
inline const std::pair<const char*, QString> wholeNumberRefusals[] = {
    {"2,5", "AVERTISSEMENT: Ce champ ne prend qu'un nombre entier, sans virgule ni point."},
    {"-3", "AVERTISSEMENT: Ce champ ne prend pas de nombre négatif."}};

} // namespace korvale
