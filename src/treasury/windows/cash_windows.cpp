/*
 * Builds the windows that move money between boxes, the bank and the reserve account. Each opens
 * its fields step by step: leaving one with a usable value enables the next, and funds are checked
 * before the last step opens. Checks and recordings answer a `Verdict`; when `refused` says so,
 * the window stops there and keeps what was typed. Three windows share the note, amount and
 * buttons of `EntryWindow`, filling in `clearOwnFields`, `start` and `record`. The till-to-safe
 * window manages its own fields and works from a snapshot of the two balances.
 */
#include "treasury/cash.h"
#include "treasury/reports/treasury_reports.h"
#include "treasury/windows/entry_window.h"
#include "treasury/windows/windows.h"

namespace korvale::treasury {
namespace {

/// An entry that starts from a date and stays on the screen once recorded. Only a written note opens "ENREGISTRER".
class DatedEntryWindow : public EntryWindow {
protected:
    DatedEntryWindow(Books& books, const QString& caption) : EntryWindow(books, caption)
    {
        robs_->onLeave([this] {
            if (!robs_->isBlank())
                enable(save_);
        });
    }

    void startToday()
    {
        rdate_->set(today());
        startAt(rdate_);
    }

    DateField* const rdate_ = new DateField("rdate");
};

/// Cash put into a box, or an expense paid out of one.
class BoxWindow : public DatedEntryWindow {
public:
    enum Kind { Entry, Expense };

    BoxWindow(Books& books, Kind kind)
        : DatedEntryWindow(books, kind == Entry ? "ALIMENTER LA CAISSE" : "CHARGES"), kind_(kind)
    {
        // Sets up the chain of fields: the date leads to the box, a chosen box to the amount, and
        // the amount to the note.
        opensAfterCashDate(books, rdate_, rcaisse_);
        rcaisse_->onLeave([this] { enableIf(rcaisse_->isChosen(), rmont_); });
        rmont_->onLeave([this] { amountLeft(); });
        setBody(group(kind == Entry ? "Entrée de caisse" : "Sortie de caisse",
                      form({{"DATE", rdate_}, {"CAISSE", rcaisse_}, {"MONTANT", rmont_, rdev_}, {"OBS", robs_}})),
                {620, 0});
        // Called here and not in a base constructor, where a virtual call would not reach this
        // class's overrides and its own fields would not exist yet.
        cancel();
    }

private:
    void clearOwnFields() override
    {
        blank(rdate_, rcaisse_);
        disable(rdate_, rcaisse_);
    }

    void start() override { startToday(); }

    void amountLeft()
    {
        // A zero amount opens nothing further, and no refusal is shown for it.
        if (rmont_->isZero())
            return;
        // For cash put in, the note is optional, so "ENREGISTRER" opens along with it. An expense
        // first has to pass the check on its box, and then needs a written note.
        if (kind_ == Entry)
            enable(robs_, save_);
        else
            openNoteUnless(checkExpense(books_, rcaisse_->value(), rmont_->value()));
    }

    void record() override
    {
        // The balance may have changed since the amount was left; a new amount is what the user types next.
        if (kind_ == Expense && refused(checkExpense(books_, rcaisse_->value(), rmont_->value())))
            return focusOn(rmont_);
        const CashOperation operation{rdate_->value(), rcaisse_->value(), rmont_->value(), robs_->value()};
        // After a success the values stay on screen but can no longer be changed or recorded
        // twice. After a refusal the fields stay open for correction.
        if (!refused(kind_ == Entry ? recordCashEntry(books_, operation) : recordExpense(books_, operation)))
            disable(rdate_, rcaisse_, rmont_, robs_, save_);
    }

    Kind kind_;
    Picker* rcaisse_ = boxPicker();
};

class BankTransferWindow : public DatedEntryWindow {
public:
    explicit BankTransferWindow(Books& books) : DatedEntryWindow(books, "CHARGES")
    {
        setHeading("VIRSEMENT CAISSE-BANQUE");
        // The funds check depends on the direction, so a new choice wipes the amount and the note,
        // closes "ENREGISTRER" and starts again from today's date.
        rchoix_->onChoose([this] {
            blank(rmont_, robs_);
            disable(rmont_, robs_, save_);
            startToday();
        });
        opensAfterCashDate(books, rdate_, rmont_);
        rmont_->onLeave([this] {
            if (!rmont_->isZero())
                openNoteUnless(checkBankFunds(books_, transfer()));
        });
        addButton("ETAT DETAILLEE", Role::Plain, [this] { previewAndPrint(bankReport(books_)); });
        setBody(down({group("Sens", rchoix_),
                      group("Virement", form({{"DATE", rdate_}, {"MONTANT PAYE", rmont_, rdev_}, {"OBS", robs_}}))}),
                {680, 0});
        cancel();
        // `clearOwnFields` blanks the choice without closing it, so it is closed here and waits
        // for `start`.
        disable(rchoix_);
    }

private:
    BankTransfer transfer() const
    {
        // The choice's value is cast straight to `Direction`, so the captions of `rchoix_` and the
        // enumerators must stay in step. The reserve window depends on the same match for `rch_`.
        return {Direction(rchoix_->value()), rdate_->value(), rmont_->value(), robs_->value()};
    }

    void clearOwnFields() override
    {
        blank(rchoix_, rdate_);
        disable(rdate_);
    }

    void start() override { startAt(rchoix_); }

    void record() override
    {
        // The books may have changed since the amount was left, so a refusal can still come here;
        // the fields then stay open.
        if (!refused(recordBankTransfer(books_, transfer())))
            disable(rdate_, rmont_, robs_, save_);
    }

    Choice* rchoix_ = new Choice("rchoix", {"CAISSE>>>BANQUE", "BANQUE>>>CAISSE"});
};

// Moves money between a box and the reserve account, and shows how that account stands. The order
// is direction, amount, box, note. Unlike the dated entries, it clears itself after a recording.
class ReserveWindow : public EntryWindow {
public:
    explicit ReserveWindow(Books& books) : EntryWindow(books, "COMPTE DE RESERVE " + reserveAccount)
    {
        rch_->onChoose([this] { enable(rmont_); });
        rmont_->onLeave([this] {
            if (!rmont_->isZero())
                enable(rcaisse_);
        });
        // The check waits for the box because it needs all three values: direction, amount and
        // box.
        rcaisse_->onLeave([this] {
            if (rcaisse_->isChosen())
                openNoteUnless(checkReserveFunds(books_, transfer()));
        });
        setBody(down({group("Sens", rch_),
                      group("Transfert", form({{"MONTANT..............................", rmont_, rdev_},
                                               {"CAISSE.........................................", rcaisse_},
                                               {"OBS.........................................", robs_}})),
                      group("Situation", across({label("DIFFERENCE.............................."), rdif_, label(rdev_),
                                                 grow(rtxt_)}))}),
                {660, 0});
        listCreditClients(books);
        forgetClientsOnClose();
        cancel();
        showStanding();
        focusOn(rch_);
    }

private:
    ReserveTransfer transfer() const
    {
        return {Direction(rch_->value()), rcaisse_->value(), rmont_->value(), robs_->value()};
    }

    void showStanding()
    {
        const ReserveStanding standing = reserveStanding(books_);
        rdif_->set(standing.difference);
        rtxt_->set(standing.side);
    }

    void clearOwnFields() override
    {
        blank(rcaisse_);
        disable(rcaisse_);
    }

    void start() override { focusOn(rch_); }

    void record() override
    {
        if (refused(recordReserveTransfer(books_, transfer())))
            return;
        // The form is cleared before the standing is read again. By then the transfer is recorded,
        // so a failed reading has its own message and does not pass for a failed transfer.
        cancel();
        afterRecording(QString(reserveTransferName) + " est enregistré.", "La différence n'a pas pu être relue.",
                       [this] { showStanding(); });
    }

    Choice* rch_ = new Choice("rch", {"CAISSE>>>>LUMO VOSK", "LUMO VOSK>>>>CAISSE"});
    Picker* rcaisse_ = boxPicker();
    MoneyField* rdif_ = prominent(new MoneyField("rdif", 10));
    TextField* rtxt_ = readOnly(new TextField("rtxt", 24));
};

// Moves cash one way, from the till to the safe, previewing both balances before anything is
// written. Leaving the source box takes the snapshot, leaving the amount tries it against that
// snapshot, and "VALIDER" records it.
class TillToSafeWindow : public Window {
public:
    explicit TillToSafeWindow(Books& books) : Window(books, "OPERATION ENTRE CAISSES")
    {
        rdate_->set(today());
        rdate_->onLeave([this] {
            if (rdate_->hasDate())
                enable(rcaisse_);
        });
        rcaisse_->onLeave([this] { sourceLeft(); });
        rentree_->onLeave([this] { amountLeft(); });
        const QString rdev = currency(books);
        setBody(
            down({group({}, form({{"DU:", rdate_}})),
                  across({grow(group("Sortie", form({{"CAISSE DE SORTIE", rcaisse_}, {"AVOIR ", ravoir_, rdev}}))),
                          grow(group("Entrée", form({{"CAISSE D'ENTREE", rcaisse1_}, {"AVOIR ", ravoir1_, rdev}})))}),
                  group({}, form({{"MONTANT VERSE", rentree_, rdev}}))}));
        reset();
    }

private:
    void reset()
    {
        // The date is left as it is, so several transfers can follow one another without typing it
        // again.
        blank(rcaisse_, rcaisse1_, rentree_, ravoir_, ravoir1_);
        disable(rcaisse_, rcaisse1_, rentree_, validate_);
        focusOn(rdate_);
    }

    void showBalances(Boxes boxes)
    {
        ravoir_->set(boxes.till);
        ravoir1_->set(boxes.safe);
    }

    void sourceLeft()
    {
        // Nothing leaves the safe this way.
        if (rcaisse_->value() != box::till)
            return disable(rentree_, validate_);
        // The destination is filled in by the window, not picked by the user.
        rcaisse1_->set(box::safe);
        before_ = boxBalances(books_);
        showBalances(before_);
        enable(rentree_);
    }

    void amountLeft()
    {
        const Money amount = rentree_->value();
        // Zero is tested first, so an empty amount brings up no refusal. The preview starts from
        // `before_` each time: an amount of 200 corrected to 50 shows the effect of 50, not of
        // 250.
        const bool accepted = !amount.isZero() && !refused(before_.checkTransfer(amount));
        showBalances(accepted ? before_.afterTransfer(amount) : before_);
        enableIf(accepted, validate_);
    }

    // Balances as read when the till was chosen. `sourceLeft` sets them before it opens the
    // amount, so `amountLeft` finds them filled.
    Boxes before_;
    DateField* rdate_ = new DateField("rdate");
    Picker* rcaisse_ = boxPicker();
    Picker* rcaisse1_ = boxPicker("rcaisse1");
    MoneyField* rentree_ = new MoneyField("rentree");
    MoneyField* ravoir_ = readOnly(new MoneyField("ravoir", 10));
    MoneyField* ravoir1_ = readOnly(new MoneyField("ravoir1", 10));
    Button* validate_ = addButton("VALIDER", Role::Confirm, [this] {
        // Only the amount is handed over, not the previewed balances, and a refusal leaves the
        // form as typed.
        if (!refused(transferToSafe(books_, rentree_->value())))
            reset();
    });
};

} // namespace

void addCashWindows(Registry& registry)
{
    // The argument after the key goes to the window's constructor, so one class serves both
    // entries and expenses.
    registry.add<BoxWindow>("recette", BoxWindow::Entry);
    registry.add<BoxWindow>("depenses", BoxWindow::Expense);
    registry.add<TillToSafeWindow>("intercaisse");
    registry.add<BankTransferWindow>("banq");
    registry.add<ReserveWindow>("vosk");
}

} // namespace korvale::treasury
