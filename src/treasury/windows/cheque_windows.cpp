/*
 * Builds the cheque windows: a register for each side, the renewal of a client's cheque, and an
 * archive showing both registers. In a register, "NOUVEAU" starts a chain of fields that ends with
 * "ENREGISTRER", whereas picking a listed cheque leads through "DEBITER" to the debit date. The
 * lists keep each cheque with its place in the table, and that place is what a debit is recorded
 * against. After each recording the lists are read again, and the choice of date they show changes
 * with the action.
 */
#include "treasury/cheques.h"
#include "treasury/windows/entry_window.h"
#include "treasury/windows/windows.h"

#include <QTimer>

namespace korvale::treasury {
namespace {

QString registerTitle(Side side)
{
    return side == Side::Client ? "Chèques des autres chez moi" : "Mes chèques chez les autres";
}

/// Cheques of one register, each with one of its dates.
class ChequeList : public List<Stored<Cheque>> {
public:
    // The date column looks through `date_` each time it is asked, so the one column can show
    // either date of a cheque without being rebuilt.
    ChequeList(const QString& name, Books& books, Side side)
        : List(name, {{"NUMERO", &Cheque::nch, 12},
                      {"MONTANT", &Cheque::montc},
                      {"DATE", [this](const Cheque& cheque) { return dateOf(cheque); }},
                      {side == Side::Client ? "CLIENT" : "FOURNISSEUR", &Cheque::nom, 22}}),
          register_(chequeRegister(books, side))
    {}

    template <class Test> void list(Test test, QDate Cheque::*date)
    {
        // Set before `fill`, so that the new rows are shown with the date asked for and not with
        // the previous one.
        date_ = date;
        fill({register_, register_.select(test)});
    }

    QDate dateOf(const Cheque& cheque) const { return cheque.*date_; }

private:
    const Table<Cheque>& register_;
    QDate Cheque::*date_ = &Cheque::datd;
};

/// A window with the fields that describe a cheque.
class ChequeWindow : public Window {
protected:
    ChequeWindow(Books& books, const QString& heading) : Window(books, chequesCaption) { setHeading(heading); }

    // Leaves `rdatd_` alone, because the two windows use that field for different things.
    void showCheque(const Cheque& cheque)
    {
        rnch_->set(cheque.nch);
        rdate_->set(cheque.date);
        rnom_->set(cheque.nom);
        rmontc_->set(cheque.montc);
    }

    const QString rdev_ = currency(books_);
    TextField* const rnch_ = new TextField("rnch", 40);
    DateField* const rdate_ = new DateField("rdate");
    TextField* const rnom_ = new TextField("rnom", 40);
    MoneyField* const rmontc_ = new MoneyField("rmontc", 6);
    // In the registers, the day the debit is expected; in the renewal window, the day of the
    // operation.
    DateField* const rdatd_ = new DateField("rdatd");
};

class RegisterWindow : public ChequeWindow {
public:
    RegisterWindow(Books& books, Side side) : ChequeWindow(books, registerTitle(side)), side_(side)
    {
        // Null for the suppliers, so the owner's name leads straight to the amount. `rbank_`
        // itself exists on both sides, because other methods blank, disable and read it; giving it
        // the window as parent ensures that Qt deletes it even when the form does not take it.
        Picker* const bank = side == Side::Client ? rbank_ : nullptr;
        // The suppliers' register has no bank: there the drop-down stays empty and hidden.
        rbank_->setParent(this);
        if (bank)
            bank->setItems(books.bank.texts(&Bank::bank));
        else
            rbank_->hide();

        rnch_->onLeave([this] { enable(rdate_); });
        rdate_->onLeave([this] { enable(rnom_); });
        // `bank` is a local of the constructor, so it is captured by copy; the function runs long
        // after the constructor has ended.
        rnom_->onLeave([=, this] { bank ? enable(bank) : enable(rmontc_); });
        rbank_->onLeave([this] { enable(rmontc_); });
        rmontc_->onLeave([this] { enable(rdatd_); });
        rdatd_->onLeave([this] {
            if (rdatd_->hasDate())
                enable(save_);
        });
        rdatdd_->onLeave([this] { debitDateLeft(); });
        pending_->onPick([this](const Stored<Cheque>& cheque) { load(cheque, pending_->dateOf(cheque)); });
        // A client's cheque picked here shows its own date, whichever date the list displays. A
        // supplier's shows the listed date, as with a pick from the pending list.
        due_->onPick([this](const Stored<Cheque>& cheque) {
            load(cheque, side_ == Side::Client ? cheque.date : due_->dateOf(cheque));
        });
        addButton("ANNULER", Role::Cancel, [this] { cancel(); });

        pending_->setAside();
        due_->setAside();
        due_->setRowsWanted(4);
        banner_->setObjectName("alert");
        banner_->setAlignment(Qt::AlignCenter);
        setBody(across({down({grow(group("Chèque", form({{"N°", rnch_},
                                                         {"DATE", rdate_},
                                                         {"PROPRIETAIRE", rnom_},
                                                         {"BANQUE", bank},
                                                         {"MONTANT", rmontc_, rdev_},
                                                         {"DATE DEBIT PREVU", rdatd_}}))),
                              group("Débit", form({{"DATE DEBIT ", rdatdd_}}))}),
                        grow(down({grow(group("Chèques en attente",
                                              down({grow(pending_), hint("Dbl click sur le chèque à débiter")}))),
                                   alert_}))}),
                {1040, 480});
        cancel();
        blink();
        timer(1200, [this] { blink(); })->start();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        // Qt sends this event both when the window gains and when it loses activation, hence the
        // second test. Coming back to the window reads the due cheques again, since the registers
        // may have changed meanwhile; the pending list is left as it was.
        if (event->type() == QEvent::ActivationChange && isActiveWindow())
            guardedOnce(this, [this] { setAlert(); });
        ChequeWindow::changeEvent(event);
    }

private:
    void blink()
    {
        onBlack_ = !onBlack_;
        banner_->setStyleSheet(
            QString("color: %1; background: %2; font-weight: bold; padding: 6px; border-radius: 4px;")
                .arg(onBlack_ ? "#ff5a4a" : "black", onBlack_ ? "black" : "#ff5a4a"));
    }

    void setAlert()
    {
        // Uses the date last given to `relist`, so both lists show the same one even when this
        // runs alone on activation. With no cheque due, the whole alert disappears, banner
        // included.
        due_->list(isDue, listedDate_);
        showIf(due_->count() > 0, alert_);
    }

    void relist(QDate Cheque::*date)
    {
        // Must be stored before `setAlert` runs, because that is where it reads the date to show.
        listedDate_ = date;
        pending_->list(isPending, date);
        setAlert();
    }

    void clearFields()
    {
        blank(rnch_, rdate_, rnom_, rbank_, rmontc_, rdatd_, rdatdd_);
        // Closing both debit controls puts `loaded_` out of reach, so a cheque picked earlier
        // cannot be debited once its fields are cleared.
        disable(rdatdd_, debit_);
    }

    void cancel()
    {
        clearFields();
        disable(rnch_, rdate_, rnom_, rbank_, rmontc_, rdatd_, save_);
        relist(&Cheque::datd);
    }

    void record()
    {
        recordCheque(
            books_, side_,
            {rnch_->value(), rmontc_->value(), rdate_->value(), rnom_->value(), rbank_->value(), rdatd_->value()});
        // The two sides end differently. A client's cheque clears the whole form once recorded; a
        // supplier's stays on screen with its buttons closed, and only the lists are read again.
        if (side_ != Side::Client)
            disable(save_, debit_);
        afterRecording(QString(chequeName) + " est enregistré.", listNotRead, [this] {
            if (side_ == Side::Client)
                return cancel();
            relist(&Cheque::datd);
        });
    }

    void load(const Stored<Cheque>& cheque, QDate date)
    {
        // The place identifies the cheque for the debit; the fields filled in below are for
        // display and are not used to find it again.
        loaded_ = cheque.place;
        showCheque(cheque);
        // Has to follow `showCheque`, which has just put the cheque's own date in this field.
        rdate_->set(date);
        rbank_->set(cheque.bank);
        rdatd_->set(cheque.datd);
        startAt(debit_);
    }

    void debitDateLeft()
    {
        // Leaving the field empty asks nothing and debits nothing.
        if (!rdatdd_->hasDate())
            return;
        if (!ask("Fermeture", "VOUS ETES SUR DE VOULOIR DEBITER CE CHEQUE  ?"))
            return focusOn(rdatdd_);
        // Reads the debit date before the field is blanked on the next line. The debit is recorded
        // when the date is left and confirmed; the "DEBITER" button merely opens the field.
        debitCheque(books_, side_, loaded_, rdatdd_->value());
        blank(rdatdd_);
        disable(rdatdd_, save_, new_, debit_);
        // From here the lists show the cheques' own dates instead of the expected debit dates,
        // until a cancel or a new recording switches them back.
        afterRecording(QString(debitName) + " est enregistré.", listNotRead, [this] { relist(&Cheque::date); });
        focusOn(pending_);
    }

    // Members are initialised in the order they are declared, and both lists read `side_` in their
    // initialisers, so it must stay above them. For the same reason `banner_` and `due_` must stay
    // above `alert_`.
    const Side side_;
    RecordNumber loaded_ = 0; ///< meaningful while "DEBITER" or the debit date is enabled
    QDate Cheque::*listedDate_ = &Cheque::datd;
    bool onBlack_ = false;

    Picker* rbank_ = new Picker("rbank");
    DateField* rdatdd_ = new DateField("rdatdd");
    ChequeList* pending_ = new ChequeList("pending", books_, side_);
    ChequeList* due_ = new ChequeList("due", books_, side_);
    QLabel* banner_ = label("Chèques a débiter dans 3 Jours");
    QWidget* alert_ = group({}, down({banner_, due_}));
    Button* new_ = addButton("NOUVEAU", Role::Start, [this] {
        clearFields();
        startAt(rnch_);
    });
    Button* save_ = addButton("ENREGISTRER", Role::Confirm, [this] { record(); });
    Button* debit_ = addButton("DEBITER", Role::Plain, [this] {
        disable(debit_);
        startAt(rdatdd_);
    });
};

// Replaces a client's cheque by a new one after a part is paid in cash. A picked cheque opens the
// date, then come the amount and the new number, which opens "RENOUVELER". The amount of the new
// cheque is computed, not typed.
class RenewalWindow : public ChequeWindow {
public:
    explicit RenewalWindow(Books& books) : ChequeWindow(books, "Renouvellement d'un chèque")
    {
        open_->onPick([this](const Stored<Cheque>& cheque) {
            showCheque(old_ = cheque);
            // An open number field means that an amount was already accepted. Picking another
            // cheque then changes what is left, so the new cheque's amount is worked out again at
            // once.
            if (rnchn_->isEnabled())
                rmontcF_->set(renewal().rest());
            startAt(rdatd_);
        });
        opensAfterCashDate(books, rdatd_, rmontcn_);
        rmontcn_->onLeave([this] {
            // A refused amount stops here, before the remainder is updated or the number field
            // opened.
            if (refused(checkRenewalAmount(books_, renewal())))
                return;
            rmontcF_->set(renewal().rest());
            enable(rnchn_);
        });
        rnchn_->onLeave([this] { enable(renew_); });
        rmontc_->setMinimumWidth(rmontcF_->sizeHint().width());
        addButton("ANNULER", Role::Cancel, [this] { cancel(); });
        setBody(across({grow(group("Chèques", down({grow(open_), hint("Dbl click sur le chèque à renouveler")}))),
                        down({group("Ancien chèque", form({{"N°", readOnly(rnch_)},
                                                           {"DATE", readOnly(rdate_)},
                                                           {"PROPRIETAIRE", readOnly(rnom_)},
                                                           {"MONTANT", readOnly(rmontc_), rdev_}})),
                              group("Renouvellement", form({{"DATE D'OPERATION", rdatd_},
                                                            {"MONTANT PAYE", rmontcn_, rdev_},
                                                            {"N° DE NOUVEAU CHEQUE", rnchn_},
                                                            {"AVEC UN MONTANT DE", rmontcF_, rdev_}}))})}));
        cancel();
        relist();
    }

private:
    // Built afresh from the fields at each call, so the check, the remainder and the recording all
    // see the current values. During the first two the new number may still be blank.
    Renewal renewal() const { return {old_, rdatd_->value(), rmontcn_->value(), rnchn_->value()}; }
    // Shows the cheque's own date, where the registers start with the expected debit date.
    void relist() { open_->list(isRenewable, &Cheque::date); }

    void cancel()
    {
        // Resets `old_` along with the fields, so a later `renewal()` does not carry the cheque of
        // an abandoned one.
        showCheque(old_ = {});
        blank(rdatd_, rmontcn_, rnchn_, rmontcF_);
        disable(rdatd_, rmontcn_, rnchn_, renew_);
    }

    Stored<Cheque> old_;
    ChequeList* open_ = new ChequeList("open", books_, Side::Client);
    MoneyField* rmontcn_ = new MoneyField("rmontcn", 6);        ///< paid in cash
    TextField* rnchn_ = new TextField("rnchn", 40);             ///< the new cheque's number
    MoneyField* rmontcF_ = readOnly(new MoneyField("rmontcF")); ///< and its amount
    Button* renew_ = addButton("RENOUVELER", Role::Confirm, [this] {
        // The amount was checked when it was left, but it or the cheque may have changed since. A
        // refusal here keeps the form and its button open.
        if (refused(renewCheque(books_, renewal())))
            return;
        disable(renew_);
        afterRecording(QString(renewalName) + " est enregistré.", listNotRead, [this] {
            cancel();
            relist();
        });
    });
};

// Shows both registers in full, side by side, whatever the state of the cheques. The lists have no
// pick action and are filled once, when the window is built.
class ChequeArchiveWindow : public Window {
public:
    explicit ChequeArchiveWindow(Books& books) : Window(books, chequesCaption)
    {
        setHeading("Archives chèques");
        auto* received = new ChequeList("sik", books, Side::Client);
        auto* given = new ChequeList("sika", books, Side::Supplier);
        setBody(across({grow(group(registerTitle(Side::Client), received)),
                        grow(group(registerTitle(Side::Supplier), given))}),
                {1120, 500});
        for (ChequeList* cheques : {received, given})
            cheques->list(dbf::everyRow, &Cheque::datd);
    }
};

} // namespace

void addChequeWindows(Registry& registry)
{
    registry.add<RegisterWindow>("sik", Side::Client);
    registry.add<RegisterWindow>("sika", Side::Supplier);
    registry.add<ChequeArchiveWindow>("arch1");
    registry.add<RenewalWindow>("ren");
}

} // namespace korvale::treasury
