/*
 * Runs the entry cycle common to the windows that move money. NOUVEAU resets the entry and opens
 * its first field, leaving the note opens saving, and ANNULER closes everything again. Derived
 * windows supply their own steps through clearOwnFields(), start() and record().
 */
#include "treasury/windows/entry_window.h"

#include "treasury/cash.h"
#include "treasury/credits.h"

namespace korvale::treasury {

Picker* boxPicker(const QString& name)
{
    auto* picker = new Picker(name, box::both, 12);
    picker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return picker;
}

void opensAfterCashDate(const Books& books, DateField* date, QWidget* next)
{
    date->onLeave([&books, date, next] {
        // The date rule runs only once a date is present; otherwise the next field keeps its
        // state.
        if (date->hasDate() && date->takes(checkOperationDate(books, date->value())))
            enable(next);
    });
}

EntryWindow::EntryWindow(Books& books, const QString& caption) : Window(books, caption)
{
    addButton("NOUVEAU", Role::Start, [this] {
        cancel();
        start();
    });
    addButton("ANNULER", Role::Cancel, [this] { cancel(); });
    robs_->onLeave([this] { enable(save_); });
}

void EntryWindow::cancel()
{
    blank(rmont_, robs_);
    disable(rmont_, robs_, save_);
    clearOwnFields();
}

void EntryWindow::openNoteUnless(const Verdict& verdict)
{
    if (!refused(verdict))
        return enable(robs_);
    // The amount stays open, since focus returns to it.
    disable(robs_, save_);
    focusOn(rmont_);
}

void EntryWindow::forgetClientsOnClose()
{
    connect(this, &QDialog::accepted, this, [this] { guarded([this] { forgetListedClients(books_); }); });
}

} // namespace korvale::treasury
