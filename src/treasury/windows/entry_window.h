// What the windows that move money share: their fields open one after the other, each when the one before is left.
#pragma once

#include "ui/fields.h"
#include "ui/window.h"

namespace korvale::treasury {

/// The caption of the windows of cheques and of their banks.
inline const QString chequesCaption = "REGULARISATION CHEQUES CLIENTS";

Picker* boxPicker(const QString& name = "rcaisse");

/// Leaving the date opens the next field, unless the cash journal has gone past that date, or the user does not
/// confirm a date after today.
void opensAfterCashDate(const Books& books, DateField* date, QWidget* next);

/// An entry of an amount and a note, under "NOUVEAU", "ENREGISTRER" and "ANNULER".
class EntryWindow : public Window {
protected:
    EntryWindow(Books& books, const QString& caption);

    /// Empties and closes the entry.
    void cancel();
    /// Does the same to the fields that the window adds.
    virtual void clearOwnFields() = 0;
    /// Opens the first field of an empty entry.
    virtual void start() = 0;
    virtual void record() = 0;

    /// Opens the note when the rule agrees; otherwise closes the rest of the entry and goes back to the amount.
    void openNoteUnless(const Verdict& verdict);
    /// For a window that has filled the work list of clients.
    void forgetClientsOnClose();

    const QString rdev_ = currency(books_);
    MoneyField* const rmont_ = new MoneyField("rmont");
    TextField* const robs_ = new TextField("robs", 60);
    Button* const save_ = addButton("ENREGISTRER", Role::Confirm, [this] { record(); });
};

} // namespace korvale::treasury
