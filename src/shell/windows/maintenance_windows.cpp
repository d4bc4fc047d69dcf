/*
 * Offers three windows that change the shop's stored data: the letterhead with its logo, the
 * emptying of the journal, and the merging of stock lots. Each window gathers the input and leaves
 * the writing to saveLetterhead, installLogo, emptyJournal or compactLots. The journal window adds
 * a lock that a password opens, and the lot window ends the program after its work.
 */
#include "sales/reports/document_reports.h"
#include "shell/maintenance.h"
#include "shell/windows/windows.h"
#include "ui/fields.h"
#include "ui/theme.h"

#include <QFileDialog>

namespace korvale::shell {
namespace {

class LetterheadWindow : public Window {
public:
    explicit LetterheadWindow(Books& books) : Window(books, "Entête Facture")
    {
        backButton()->hide();
        // The question comes only when saving fails, because a successful guarded call ends the
        // condition; answering no keeps the window open with what was typed.
        addButton("OK", Role::Confirm, [this] {
            // A table that cannot be written must not shut the user in, since there is no other way out.
            if (guarded([this] {
                    saveLetterhead(books_, {rpied_->value(), rsos_->value(), rville_->value()});
                }) ||
                ask("Attention", "Fermer sans enregistrer  ?"))
                accept();
        });
        const Letterhead head = books.logo.first();
        rpied_->set(head.pied);
        rsos_->set(head.sos);
        rville_->set(head.ville);
        picture_->setObjectName("picture");
        picture_->setScaledContents(true);
        // Ignored lets the layout size the label instead of the pixmap, so a large logo cannot
        // stretch the window; the minimum height keeps room for the picture.
        picture_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        picture_->setMinimumHeight(170);
        showLogo();
        auto* choose = styled(
            new Button("Cliquer ici pour inserer l'entête de votre facture", [this] { choosePicture(); }), "link");
        setBody(down({group("Image", down({picture_, choose})), group("Textes", form({{"Pied de votre facture", rpied_},
                                                                                      {"Nom de votre organisme", rsos_},
                                                                                      {"Ville", rville_}}))}),
                {640, 0});
        focusOn(rpied_);
    }

private:
    void showLogo() { picture_->setPixmap(QPixmap::fromImage(sales::logoOf(books_))); }

    void choosePicture()
    {
        rpied_->set(books_.logo.first().pied);
        QFileDialog dialog(nullptr, "Entête Facture", {}, "Images (*.png *.jpg *.bmp *.jpeg *.gif)");
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (showModal(dialog) != Accepted)
            return;
        const dbf::Path chosen = dialog.selectedFiles().constFirst().toStdU16String();
        // The dialog filters by extension alone, so the file is read as a picture first; one that
        // cannot be read throws before the present logo is touched.
        if (sales::readPicture(chosen).isNull())
            throw dbf::Error(chosen, "ce n'est pas une image lisible");
        installLogo(books_, chosen);
        // Read again through the books, so the window shows the installed logo rather than the
        // chosen file.
        showLogo();
    }

    QLabel* picture_ = styled(new QLabel, "well");
    TextField* rpied_ = new TextField("rpied", width::footer);
    TextField* rsos_ = new TextField("rsos", width::party);
    TextField* rville_ = new TextField("rville", width::town);
};

// While locked, the password frame shows and the button is disabled; unlocking reverses both.
// Emptying the journal locks the window again, so each run needs the password anew.
class InitialisationWindow : public Window {
public:
    explicit InitialisationWindow(Books& books) : Window(books, "INITIALISATION DES DONNEES")
    {
        initialise_ = addButton("INITIALISER", Role::Confirm, [this] {
            emptyJournal(books_);
            setUnlocked(false);
        });
        rmot_->onLeave([this] {
            if (!isInitialisationPassword(books_, rmot_->value()))
                return refuse("AVERTISSEMENT", "MOT DE PASSE INCORRECT ");
            setUnlocked(true);
            // A second Enter, typed by habit, must not wipe the journal.
            focusOn(backButton());
        });
        setBody(down(
            {group({}, label("L'initialisation efface définitivement toutes les factures et tous les bons d'achat\n"
                             "avec taux. Le stock, la caisse et les crédits restent tels quels.")),
             frame_, slack}));
        setUnlocked(false);
    }

private:
    void setUnlocked(bool unlocked)
    {
        // Cleared in both directions, so the password does not wait in the field when the frame
        // comes back.
        rmot_->clear();
        frame_->setHidden(unlocked);
        enableIf(unlocked, initialise_);
    }

    PasswordField* rmot_ = new PasswordField("rmot");
    QWidget* frame_ = group({}, form({{"MOT DE PASSE......................................", rmot_}}));
    Button* initialise_;
};

class CompactionWindow : public Window {
public:
    explicit CompactionWindow(Books& books) : Window(books, "REGULARISATION CHEQUES CLIENTS")
    {
        setHeading("COMPACTAGE DU STOCK");
        addButton("TAUX", Role::Confirm, [this] {
            compactLots(books_);
            // Reached only when compactLots returns; an exception skips the quitting.
            quitProgram();
        });
        setBody(group({}, label("Les lots d'une même carte, d'un même stock et d'un même taux\nsont réunis en un seul. "
                                "Le programme se ferme ensuite.")));
    }
};

} // namespace

// The name "bb" is the one runCompaction opens.
void addMaintenanceWindows(Registry& registry)
{
    registry.add<LetterheadWindow>("logo");
    registry.add<InitialisationWindow>("init");
    registry.add<CompactionWindow>("bb");
}

} // namespace korvale::shell
