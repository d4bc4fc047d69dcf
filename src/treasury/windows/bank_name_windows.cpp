/*
 * Edits the list of bank names, in a plain form and in one that searches while the user types.
 * "NOUVEAU" opens the name box, and leaving it opens "ENREGISTRER"; picking a name in the list
 * opens "SUPRIMER" instead. Both actions work on the text in the name box, then read the list
 * again. The null or non-null `rdd1_` is what tells the two forms apart after construction.
 */
#include "treasury/cheques.h"
#include "treasury/windows/entry_window.h"
#include "treasury/windows/windows.h"

namespace korvale::treasury {
namespace {

class BankNamesWindow : public Window {
public:
    /// With `Search`, the list narrows to the names that begin with what the name box holds.
    enum Kind { Plain, Search };

    BankNamesWindow(Books& books, Kind kind)
        : Window(books, chequesCaption), name_(new TextField(kind == Search ? "rdd" : "rbank", width::bank)),
          rdd1_(kind == Search ? readOnly(new TextField("rdd1", width::bank)) : nullptr)
    {
        setHeading("Mise à jour des banques");
        addButton("NOUVEAU", Role::Start, [this] {
            blank(name_);
            disable(remove_);
            startAt(name_);
        });
        name_->onLeave([this] { nameTyped(); });
        if (kind == Search) {
            rdd1_->set("0");
            // Qt emits `textEdited` for the user's own edits, not for text set by code, so picking
            // a name does not narrow the list to it.
            connect(name_, &QLineEdit::textEdited, this, [this] { guarded([this] { nameTyped(); }); });
        }
        banks_->onPick([this](const Bank& bank) {
            name_->set(bank.bank);
            enable(remove_);
        });
        banks_->setAside();
        banks_->setRowsWanted(10);
        setBody(down({group({}, form({{"BANQUE", name_}, {"RECHERCHE", rdd1_}})), grow(group({}, banks_))}), {560, 0});
        disable(name_, save_, remove_);
        relist();
    }

private:
    void relist(const QString& start = {}) { banks_->fill(banksStartingWith(books_, start)); }

    void nameTyped()
    {
        enable(save_);
        // The text may no longer be the name that was picked, so removal stays closed until
        // another pick.
        disable(remove_);
        if (rdd1_) {
            rdd1_->set(name_->value());
            relist(name_->value());
        }
    }

    TextField* name_;
    TextField* rdd1_; ///< the text searched for; null without a search
    List<Bank>* banks_ = new List<Bank>("bank", {{"BANQUE", &Bank::bank}});
    Button* save_ = addButton("ENREGISTRER", Role::Confirm, [this] {
        addBank(books_, name_->value());
        disable(name_, save_, remove_);
        afterRecording(bankName(name_->value()) + " est enregistrée.", listNotRead, [this] { relist(); });
    });
    Button* remove_ = addButton("SUPRIMER", Role::Plain, [this] {
        // Worded before the name box is blanked below, since the message takes the name from it.
        const QString removed = "la suppression de " + bankName(name_->value()) + " est enregistrée.";
        removeBank(books_, name_->value());
        disable(remove_);
        blank(name_);
        afterRecording(removed, listNotRead, [this] { relist(); });
    });
};

} // namespace

void addBankNameWindows(Registry& registry)
{
    registry.add<BankNamesWindow>("bank", BankNamesWindow::Plain);
    registry.add<BankNamesWindow>("sssss", BankNamesWindow::Search);
}

} // namespace korvale::treasury
