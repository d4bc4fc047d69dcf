#pragma once

#include "ui/fields.h"
#include "ui/window.h"

namespace korvale::catalogue {

/// A window that adds, changes and removes the records of one small table, which it lists beside their entry.
template <class R> class RecordWindow : public Window {
protected:
    RecordWindow(Books& books, const Table<R>& table, const QString& caption, Columns<R> columns, Frame frame)
        : Window(books, caption, frame), table_(table), list_(new List<R>("list", std::move(columns)))
    {
        addButton("NOUVEAU", Role::Start, [this] {
            reset();
            start();
        });
        modify_ = addButton("MODIFIER", Role::Plain, [this] { modifyPressed(); });
        remove_ = addButton("SUPPRIMER", Role::Plain, [this] {
            if (!remove(*held_))
                return;
            reset();
            refill();
        });
        save_ = addButton("ENREGISTRER", Role::Confirm, [this] { savePressed(); });
        addButton("ANNULER", Role::Cancel, [this] { reset(); });
        list_->setAside();
        list_->onPick([this](const R& record) { hold(record); });
        refill();
    }

    /// Puts a record into the fields, and disables them.
    virtual void display(const R& record) = 0;
    /// Opens the first field of a new record.
    virtual void start() = 0;
    /// Opens the fields that a modification can change.
    virtual void edit() = 0;
    /// Records what is typed. Answers the record to show afterwards, or nothing to stay in the entry.
    virtual std::optional<R> save() = 0;
    /// False when the removal is refused or declined.
    virtual bool remove(const R& record) = 0;

    virtual void modifyPressed()
    {
        display(*held_);
        modifying_ = true;
        edit();
    }

    void savePressed()
    {
        if (const std::optional<R> saved = save()) {
            hold(*saved);
            refill();
        }
    }

    void layOut(const QString& entryTitle, const Item& entry, const QString& listTitle, const QString& advice = {})
    {
        setBody(across({group(entryTitle, entry),
                        grow(group(listTitle, down({grow(list_), advice.isEmpty() ? nullptr : hint(advice)})))}),
                {0, 420});
        reset();
    }

    /// Shows a stored record, which ends any entry or modification.
    void hold(const R& record)
    {
        held_ = record;
        modifying_ = false;
        display(record);
        modify_->setText("MODIFIER");
        disable(save_);
        enable(modify_, remove_);
    }

    /// The question that a removal asks, unless the record is in use.
    static bool mayRemove(bool inUse, const Refusal& refusal, const QString& question)
    {
        return inUse ? !refused(refusal) : ask("CONFIRMATION", question);
    }

    std::optional<R> held_; ///< the stored record shown
    bool modifying_ = false;
    Button* save_;
    Button* modify_;
    Button* remove_;

private:
    void refill() { list_->fill(table_.all()); }

    void reset()
    {
        hold({});
        held_.reset();
        disable(modify_, remove_);
    }

    const Table<R>& table_;
    List<R>* list_;
};

} // namespace korvale::catalogue
