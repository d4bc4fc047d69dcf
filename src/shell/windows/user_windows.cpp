/*
 * Holds the windows for logging in, creating a user and changing passwords, and registers each
 * under the name that opens it. Fields open one after another: leaving a field runs its check, and
 * only a passed check enables the next. The two windows that set a password share a base class,
 * which owns the new password, its confirmation and the button, while the derived classes decide
 * when the first of these opens and how the result is stored.
 */
#include "data/password.h"
#include "shell/users.h"
#include "shell/windows/windows.h"
#include "ui/fields.h"
#include "ui/theme.h"

#include <QTimer>

namespace korvale::shell {
namespace {

class LoginWindow : public Window {
public:
    explicit LoginWindow(Books& books) : Window(books, "KORVALE", Frame::TitleBar)
    {
        backButton()->hide();
        // Closing goes through a confirmation, so a stray click does not end the program.
        quit_ = addButton("X", Role::Back, [] {
            if (confirmQuit())
                quitProgram();
        });
        // A name of blanks alone leaves the password field shut, as it was at the start.
        rnom_->onLeave([this] {
            if (!rnom_->value().trimmed().isEmpty())
                startAt(rmot_);
        });
        rmot_->onLeave([this] { passwordLeft(); });
        disable(rmot_);

        entry_ = group({}, across({picture("cards", {252, 192}),
                                   grow(down({slack, styled(label("Connexion"), "display"),
                                              form({{"UTILISATEUR......................................", rnom_},
                                                    {"MOT DE PASSE......................................", rmot_}}),
                                              slack}))}));
        welcome_->setObjectName("welcome");
        welcome_->setIcon(drawing("cards", {252, 192}));
        welcome_->setIconSize({252, 192});
        // It takes the room of the footer, which goes with "X".
        welcome_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        setBody(down({entry_, welcome_}), {720, 0});
        welcome_->hide();
    }

private:
    void passwordLeft()
    {
        // Only a field left empty is no try: blanks are a password, and a wrong one.
        if (rmot_->text().isEmpty())
            return;
        // A failed login leaves the window as it is, so the user can type again.
        if (!logIn(books_, rnom_->value(), rmot_->value()))
            return refuse("AVERTISSEMENT", "MOT DE PASSE INCORRECT ");
        // From here the login is settled: the fields and "X" go together, so nobody can quit or
        // log in again behind the greeting.
        showIf(false, entry_, quit_);
        welcome_->show();
        focusOn(welcome_);
        // The greeting closes by itself after 1.4 seconds, or sooner by a click on it; both end
        // with the same result.
        timer(1400, [this] { done(loggedIn); })->start();
    }

    // Built after the base class, whose `books_` it reads, and before the constructor body that
    // connects it.
    Picker* rnom_ = new Picker("rnom", books_.dz.texts(&User::nom));
    PasswordField* rmot_ = new PasswordField("rmot");
    Button* welcome_ = styled(new Button("Bienvenue", [this] { done(loggedIn); }), "welcome");
    // This and `quit_` have no value until the constructor body sets them.
    QWidget* entry_;
    Button* quit_;
};

/// Ends with a new password, typed twice, and the button that stores it.
class PasswordWindow : public Window {
protected:
    PasswordWindow(Books& books, const QString& caption, const QString& button, Frame frame)
        : Window(books, caption, frame)
    {
        // Checks again at the click, because the first password can still be edited after the
        // button was enabled. `store` is virtual, but is reached only from a click, when the
        // derived object is complete.
        confirm_ = addButton(button, Role::Confirm, [this] {
            if (!refused(checkConfirmation()))
                store(rconf_->value());
        });
        renc_->onLeave([this] { enable(rconf_); });
        rconf_->onLeave([this] { enableIf(!refused(checkConfirmation()), confirm_); });
        closePasswords();
    }

    // Called only once both entries match. It gets the confirmation as typed, not its normalised
    // form.
    virtual void store(const QString& password) = 0;

    // Derived constructors call this themselves, since their own fields do not exist yet while the
    // base constructor runs. Their rows come first, the two password rows last.
    void layOut(std::vector<FormRow> rows, const QString& passwordCaption)
    {
        rows.insert(rows.end(), {{passwordCaption, renc_}, {"CONFFIRMER MOT DE PASSE", rconf_}});
        setBody(group({}, form(rows)));
    }

    // Puts the chain back to its start: typed passwords are dropped and nothing can be confirmed
    // until a derived class enables `renc_` again. It needs `confirm_`, so the constructor calls
    // it after adding the button.
    void closePasswords()
    {
        blank(renc_, rconf_);
        disable(renc_, rconf_, confirm_);
    }

    PasswordField* renc_ = new PasswordField("renc");

private:
    Verdict checkConfirmation() const
    {
        // Both sides are normalised, so entries that differ only in what normalising evens out
        // count as equal.
        if (normalisedPassword(renc_->value()) != normalisedPassword(rconf_->value()))
            return Refusal{"AVERTISSEMENT", "CONFFIRMATION NON VALIDE::::::::"};
        return {};
    }

    PasswordField* rconf_ = new PasswordField("rconf");
    Button* confirm_;
};

class NewUserWindow : public PasswordWindow {
public:
    explicit NewUserWindow(Books& books)
        : PasswordWindow(books, "CREATION UTILISATEUR", "CREER UTILISATEUR", Frame::Border)
    {
        name_->onLeave([this] {
            // A refused name also wipes passwords typed for an earlier, accepted one.
            if (refused(checkNewUser(books_, name_->value())))
                return closePasswords();
            enable(renc_);
        });
        layOut({{"NOM UTILISATEUR", name_}}, "MOT DE PASSE");
    }

private:
    void store(const QString& password) override
    {
        // Creation can still be refused here; the form then keeps what was typed. After a success
        // it is emptied, ready for another user.
        if (refused(createUser(books_, name_->value(), password)))
            return;
        name_->clear();
        closePasswords();
        tell("FELECITATIONS", "UTILISATEUR CRE AVEC SUCCES");
    }

    TextField* name_ = new TextField("rmot", width::user);
};

// Fixed at registration, it decides the frame, whether there is a name to pick, and which
// functions check and store the password.
enum class Which { Login, Second };

/// Changes a user's login password, or the second password of whoever has the one typed.
class PasswordChangeWindow : public PasswordWindow {
public:
    PasswordChangeWindow(Books& books, Which which)
        : PasswordWindow(books, "MODIFIER MOT DE PASSE", "CHANGER LE MOT DE PASSE",
                         which == Which::Login ? Frame::Border : Frame::TitleBar),
          rnom_(which == Which::Login ? new Picker("rnom", books.dz.texts(&User::nom)) : nullptr),
          old_(new PasswordField(rnom_ ? "rmot" : "rpass"))
    {
        if (rnom_) {
            disable(old_);
            rnom_->onLeave([this] {
                // Passwords typed for the previous name say nothing about the new one, so the
                // whole chain starts again.
                old_->clear();
                enable(old_);
                closePasswords();
            });
        }
        old_->onLeave([this] { enableIf(!refused(checkOldPassword()), renc_); });
        layOut({{"NOM UTILISATEUR", rnom_}, {"ENCIEN MOT DE PASSE", old_}}, "NOUVEAU MOT DE PASSE");
    }

private:
    Verdict checkOldPassword() const
    {
        // With a name, the password must be that user's. Without one, the password itself has to
        // lead to an owner.
        if (rnom_ ? isPasswordOf(books_, rnom_->value(), old_->value())
                  : ownerOfSecondPassword(books_, old_->value()).has_value())
            return {};
        return Refusal{"AVERTISSEMENT", "MOT DE PASSE NON VALID::::::::"};
    }

    void store(const QString& password) override
    {
        // The old password may have been edited since it was checked, and without a picker it
        // alone tells whose password changes.
        if (refused(checkOldPassword()))
            return;
        if (rnom_)
            changePassword(books_, rnom_->value(), password);
        else
            changeSecondPassword(books_, old_->value(), password);
        // Cleared only now, because the change above still reads it.
        old_->clear();
        disable(old_);
        closePasswords();
        tell("FELECITATIONS", "VOTRE MOT DE PASSE EST CHANGE AVEC SUCCES");
    }

    // Null for `Which::Second`, and tested everywhere as the mode of the window. It must stay
    // declared before `old_`, whose initialiser reads it.
    Picker* rnom_;
    PasswordField* old_;
};

} // namespace

void addUserWindows(Registry& registry)
{
    registry.add<LoginWindow>("cool11");
    registry.add<NewUserWindow>("creat");
    // The extra argument goes to the constructor after the books, so one class serves two names.
    registry.add<PasswordChangeWindow>("paschange", Which::Login);
    registry.add<PasswordChangeWindow>("passcaisse", Which::Second);
}

} // namespace korvale::shell
