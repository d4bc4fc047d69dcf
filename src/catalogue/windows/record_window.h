#pragma once

#include "ui/fields.h"
#include "ui/messages.h"
#include "ui/window.h"

namespace korvale::catalogue {

/// What a failure after the commit of `name` ("le client ALAMI") says first.
inline QString recorded(const QString& name)
{
    return name + (name.startsWith("la ") ? " est enregistrée." : " est enregistré.");
}

/// What a failure after the removal of `name` says first: "la suppression du client ALAMI est enregistrée."
inline QString removed(const QString& name)
{
    return recorded(name.startsWith("le ") ? "la suppression du " + name.mid(3) : "la suppression de " + name);
}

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
            const R record = *held_;
            if (!remove(record))
                return;
            reset();
            afterRecording(removed(name(record)), listNotRead, [this] { refill(); });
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
    /// What a save did: what it recorded, if anything, and how to find the record to show afterwards.
    struct Saved {
        std::optional<R> recorded; ///< as typed; none when nothing was written
        std::function<std::optional<R>()> shown;
    };
    /// Records what is typed, and reads nothing after that. Answers nothing to stay in the entry.
    virtual std::optional<Saved> save() = 0;
    /// False when the removal is refused or declined.
    virtual bool remove(const R& record) = 0;
    /// What the messages call the record while it is recorded: "le client ALAMI".
    virtual QString name(const R& record) const = 0;

    /// What a save answers when it wrote nothing and the record in hand stays.
    Saved unchanged() const
    {
        return {{}, [held = held_] { return held; }};
    }

    virtual void modifyPressed()
    {
        display(*held_);
        modifying_ = true;
        edit();
    }

    void savePressed()
    {
        const std::optional<Saved> saved = save();
        if (!saved)
            return;
        const auto show = [&] {
            if (const std::optional<R> shown = saved->shown()) {
                hold(*shown);
                refill();
            }
        };
        if (!saved->recorded)
            return show();
        // The entry ends with its commit, so that nothing can record it twice should the reading fail.
        reset();
        afterRecording(recorded(name(*saved->recorded)), listNotRead, show);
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
