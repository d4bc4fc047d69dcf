/*
 * Lets the user copy the data to a drive, restore it from one, or make a reduced copy before
 * quitting. Once confirmed, a press on a drive button runs the work at once under a busy pointer,
 * and a refusal ends it there. On success a strip of segments fills tick by tick, then the closing
 * message appears and stripEnded() lets the window decide what follows. The strip does not measure
 * the work, which is over before it starts. While it is shown the drive buttons do nothing, so one
 * run ends before the next begins.
 */
#include "backup/backup.h"
#include "backup/windows/windows.h"
#include "ui/theme.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTimer>

namespace korvale::backup {
namespace {

// One segment appears per tick, so the strip runs for 16 x 100 ms, about 1.6 seconds.
constexpr int segmentCount = 16;
constexpr int stepMilliseconds = 100;
constexpr int windowWidth = 640;

const QString backupDone = "               Sauvegarde términée avec succés           ";

bool confirmBackup(char letter)
{
    return ask(letter == 'D' ? "Chemin de sauvgarde" : "Information!!!!!!",
               "  La sauvegarde sera éffectuée dans  " + driveName(letter) + folderName +
                   ". Voulez-vous conffirmer la sauvegarde?");
}

/// What both windows have: buttons for the drives, and the strip that runs once the work is done.
class DriveWindow : public Window {
protected:
    // Builds the strip but does not place it: a derived class must put strip_ in its own layout.
    DriveWindow(Books& books, const QString& caption, Frame frame) : Window(books, caption, frame)
    {
        Items cells;
        for (int i = 0; i < segmentCount; ++i) {
            segments_.push_back(hiddenInPlace(styled(new QLabel, "segment")));
            segments_.back()->setObjectName("segment" + digits(i + 1));
            cells.push_back(grow(segments_.back()));
        }
        QBoxLayout* row = across(cells);
        row->setSpacing(3);
        row->setContentsMargins(7, 7, 7, 7);
        strip_ = hiddenInPlace(styled(panel(row), "strip"));
        strip_->setObjectName("strip");
    }

    /// A button for each drive. They do nothing while the strip runs.
    QWidget* drives(const QString& name, const QString& title, const std::function<void(char)>& operation)
    {
        Items buttons;
        for (const char letter : driveLetters) {
            // The letter and the operation are captured by copy because the button outlives this
            // call.
            const auto pressed = [=, this] {
                if (strip_->isHidden())
                    operation(letter);
            };
            buttons.push_back(grow(styled(new Button(driveName(letter), pressed), "item")));
        }
        QWidget* choice = panel(down({styled(label(title), "title"), across(buttons)}));
        choice->setObjectName(name);
        return choice;
    }

    QWidget* backupDrives(Extent extent, const QString& endTitle)
    {
        return drives("backupDrives", "Sauvegarder sur le lecteur", [=, this](char letter) {
            // The inner lambda may capture by reference, since perform() calls the work before it
            // returns. The outer one is kept by the buttons and must hold copies.
            if (confirmBackup(letter))
                perform([&] { return backUp(books_, letter, extent); }, endTitle, backupDone);
        });
    }

    /// Does the work and, if it succeeds, starts the strip that ends with this message.
    void perform(const std::function<Verdict()>& work, const QString& endTitle, const QString& endText)
    {
        // The guard restores the pointer when this lambda ends, even by an exception, so a refusal
        // is handled under the normal pointer.
        const auto underBusyPointer = [&] {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            const auto idle = qScopeGuard(QGuiApplication::restoreOverrideCursor);
            return work();
        };
        if (refused(underBusyPointer()))
            return;
        // Kept in members because the message comes after the last tick, when this call has long
        // returned. steps_ is the index of the next segment and must be 0 again before the timer
        // starts.
        endTitle_ = endTitle;
        endText_ = endText;
        steps_ = 0;
        strip_->show();
        stepper_->start();
    }

    // Called last, with the strip hidden again, and only after work that succeeded. By default the
    // window simply stays open.
    virtual void stripEnded() {}

    QWidget* strip_;

private:
    // Ticks 1 to 15 show segments_[0] to segments_[14] and return. Tick 16 shows segments_[15],
    // brings steps_ to 16 and goes on to the message.
    void step()
    {
        segments_[steps_++]->show();
        if (steps_ < segmentCount)
            return;
        // Stopped before the message, because one more tick would read segments_[16], past the
        // end. The strip is hidden only after tell() returns, which keeps the drive buttons inert
        // until then.
        stepper_->stop();
        tell(endTitle_, endText_);
        for (QWidget* segment : segments_)
            segment->hide();
        strip_->hide();
        stripEnded();
    }

    QWidgetList segments_;
    QTimer* stepper_ = timer(stepMilliseconds, [this] { step(); });
    int steps_ = 0;
    QString endTitle_;
    QString endText_;
};

class BackupWindow : public DriveWindow {
public:
    explicit BackupWindow(Books& books) : DriveWindow(books, "Sauvegarde & Récuperation", Frame::Border)
    {
        setHeading("SAUVEGARDE ET RECUPERATION");
        // Without tracking, Qt reports moves only while a mouse button is held, and
        // mouseMoveEvent() would miss the pointer crossing the background.
        setMouseTracking(true);
        QLabel* invitation = hint("Choisissez l'opération, puis le lecteur.");
        invitation->setAlignment(Qt::AlignCenter);
        // Must be the first page added: showDrives() returns to index 0 when no group is wanted.
        pages_->addWidget(invitation);
        const Item save = operation("SAUVEGARDE", "Copie les données sur un lecteur amovible.",
                                    backupDrives(Extent::Full, "Information"));
        const Item recover =
            operation("RECUPERATION", "Remplace les données par celles d'un lecteur.",
                      drives("restoreDrives", "Récupérer depuis le lecteur", [this](char c) { restoreFrom(c); }));
        // One panel holds them all, so the pointer meets no background on its way to a drive.
        QBoxLayout* content = down({across({save, recover}), pages_, strip_});
        content->setSpacing(2 * gap);
        setBody(group({}, content), {windowWidth, 0});
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // No child under the pointer means bare window background, and the invitation comes back.
        if (!childAt(event->pos()))
            showDrives(nullptr);
    }

private:
    Item operation(const QString& caption, const QString& meaning, QWidget* choice)
    {
        pages_->addWidget(choice);
        Button* button = styled(new Button(caption,
                                           [=, this] {
                                               // The page has to be the current one before a button
                                               // on it can take the focus.
                                               showDrives(choice);
                                               focusOn(choice->findChild<QPushButton*>());
                                           }),
                                "top");
        button->setCheckable(true);
        operations_[choice] = button;
        QLabel* note = hint(meaning);
        note->setAlignment(Qt::AlignCenter);
        return grow(down({button, note}));
    }

    /// Shows one group of drives, or none for null.
    void showDrives(QWidget* wanted)
    {
        // The checked state is set on both buttons each time, so pressing one that is already
        // checked leaves it checked. Focus inside a group about to disappear first moves to that
        // group's operation button; otherwise Qt would pick the next widget itself.
        for (const auto& [choice, button] : operations_) {
            button->setChecked(choice == wanted);
            if (choice != wanted && choice->isAncestorOf(focusWidget()))
                button->setFocus();
        }
        pages_->setCurrentIndex(wanted ? pages_->indexOf(wanted) : 0);
    }

    void restoreFrom(char letter)
    {
        if (ask("Attention ",
                "la récuperation de la base de données écrasera la base actuelle. Voulez-vous continuer  ?"))
            perform([&] { return restore(books_, letter); }, "Information",
                    "               Récuperation términée avec succés           ");
    }

    QStackedWidget* pages_ = new QStackedWidget;
    std::map<QWidget*, Button*> operations_;
};

class BackupAtQuitWindow : public DriveWindow {
public:
    explicit BackupAtQuitWindow(Books& books) : DriveWindow(books, "Bases de données", Frame::TitleBar)
    {
        setHeading("SAUVEGARDE AVANT DE QUITTER");
        backButton()->setText("&ANNULER");
        setBody(group({}, down({backupDrives(Extent::AtQuit, "Fermeture"),
                                hint("Sauvegarde réduite : sans l'entête de facture ni les chèques aux fournisseurs."),
                                strip_})),
                {windowWidth, 0});
    }

private:
    // Reached only after a successful backup, so a refused one leaves the window open for another
    // drive. If the user declines to quit, the window is accepted and the program goes on.
    void stripEnded() override { confirmQuit() ? quitProgram() : accept(); }
};

} // namespace

void addWindows(Registry& registry)
{
    registry.add<BackupWindow>("sauv");
    registry.add<BackupAtQuitWindow>("sauvquit");
}

} // namespace korvale::backup
