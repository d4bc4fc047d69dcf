/*
 * Shows the recorded invoices and vouchers in windows, to print them again or to take goods back.
 * The shared base lists both sides, searches them by number, date or party, and loads the picked
 * document from the journal before handing it to `chosen`. A search started from a field first
 * calls `searching`, which lets the returns window drop the return in progress, and clears the
 * other fields. In that window the user goes from a line to a quantity, which `Return::set` tests,
 * and `VALIDER` records the result.
 */
#include "catalogue/parties.h"
#include "sales/archive.h"
#include "sales/reports/document_reports.h"
#include "sales/returns.h"
#include "sales/windows/windows.h"
#include "ui/fields.h"

namespace korvale::sales {
namespace {

/// Lists the invoices and the vouchers of a journal, and searches among them.
class DocumentsWindow : public Window {
protected:
    DocumentsWindow(Books& books, Range range, const QString& caption)
        : Window(books, caption), journal_(books.journal(range)), listed_(listDocuments(journal_))
    {
        markRange(range);
        for (const Side side : {Side::Client, Side::Supplier}) {
            // The callbacks run after the loop has ended, so they copy `side` and `range`. A row
            // stands for its document's first line only, hence the reading of the whole document
            // by its number.
            list(side)->onPick([=, this](const Line& row) {
                chosen(findDocument(books_.journal(range), side, row.*numberField(side)));
            });
            party(side)->onChoose([=, this] {
                clearSearchBut(party(side));
                search(side, {.party = party(side)->value()});
            });
        }
        rnn_->onLeave([this] {
            clearSearchBut(rnn_);
            search({.number = rnn_->value()});
            focusOnLists();
        });
        // Leaving the date empty still clears the other fields, but starts no search, so the lists
        // stay as they are.
        rd1_->onLeave([this] {
            clearSearchBut(rd1_);
            if (rd1_->hasDate())
                search({.date = rd1_->value()});
        });
        for (const Side side : {Side::Client, Side::Supplier})
            fillList(side, listed_.of(side));
    }

    /// Leaving "NUMERO" is a search, so that is not where the focus should rest.
    void focusOnLists() { focusOn(invoices_->count() > 0 ? invoices_ : vouchers_); }

    // Receives an empty document when the journal has none under the picked number, so an override
    // must cope with that.
    virtual void chosen(const Document& document) = 0;
    /// A search is about to run.
    virtual void searching() {}

    List<Line>* list(Side side) const { return side == Side::Client ? invoices_ : vouchers_; }
    Picker* party(Side side) const { return side == Side::Client ? rcli_ : rbia_; }

    QWidget* searchGroup(const Item& more)
    {
        return group("RECHERCHER PAR:",
                     across({captioned("NUMERO", rnn_), captioned(" DATE", rd1_), grow(captioned(" CLIENT", rcli_)),
                             grow(captioned("FOURNISSEUR", rbia_)), more}));
    }
    Items listGroups() { return {grow(group("FACTURE DE VENTE", invoices_)), grow(group("BON D'ACHAT", vouchers_))}; }

    void search(const Search& criteria)
    {
        search(Side::Client, criteria);
        search(Side::Supplier, criteria);
    }

private:
    void search(Side side, const Search& criteria)
    {
        fillList(side, searchDocuments(journal_, listed_, side, criteria));
    }

    /// A list holds the places of the documents' first lines, and reads only the rows in view.
    void fillList(Side side, std::vector<RecordNumber> places)
    {
        list(side)->fill({journal_, std::move(places)});
        list(side)->goToLast();
    }

    void clearSearchBut(const QWidget* kept)
    {
        searching();
        // The fields are of different types, hence the parameter pack. If `rd1_` is kept, the
        // number and both parties are cleared; `void()` only gives the other branch of the
        // conditional the same type.
        const auto clear = [kept](auto*... fields) { ((fields != kept ? fields->clear() : void()), ...); };
        clear(rnn_, rd1_, rcli_, rbia_);
    }

    // Must stay declared before `listed_`, which is built from it.
    const Table<Line>& journal_;
    /// The documents as the journal held them when the window opened.
    const Listed listed_;
    WholeField* rnn_ = new WholeField("rnn", 8);
    DateField* rd1_ = new DateField("rd1");
    Picker* rcli_ = new Picker("rcli", catalogue::partyNames(books_, Side::Client));
    Picker* rbia_ = new Picker("rbia", catalogue::partyNames(books_, Side::Supplier));
    List<Line>* invoices_ = new List<Line>("invoices", {{"NUMERO", &Line::numf}, {"CLIENT", &Line::cli, 28}});
    List<Line>* vouchers_ = new List<Line>("vouchers", {{"NUMERO", &Line::numb}, {"FOURNISSEUR", &Line::bia, 28}});
};

class ArchiveWindow : public DocumentsWindow {
public:
    ArchiveWindow(Books& books, Range range) : DocumentsWindow(books, range, "SOUCHES BONS ET FACTURES")
    {
        const bool rated = range == Range::Rated;
        a4_ = addButton("A4", Role::Confirm, [=, this] { reprint(rated ? "facture" : "facture10"); });
        a5_ = addButton("A5", Role::Confirm, [this] { reprint("facturep"); });
        // After printing, the voucher button goes off until a voucher is picked again; A4 and A5
        // stay on, so an invoice can be printed twice in a row.
        voucher_ = addButton("Visualiser", Role::Confirm, [=, this] {
            reprint(rated ? "FACTURE11" : "FACTURE1110");
            disable(voucher_);
            focusOn(list(Side::Supplier));
        });
        // Nothing is chosen yet, and a report needs at least one line; the buttons come on only in
        // `chosen`, for a document that was found.
        disable(a4_, a5_, voucher_);
        setBody(down({searchGroup(nothing), grow(across(listGroups())),
                      group("Document choisi", across({captioned("DATE", rdate_), captioned("NUMERO", rnum_), slack,
                                                       captioned("TOTAL GENERAL", rtt1_), captioned("AVANCE", rtt2_),
                                                       captioned("CREDIT", rtt3_)}))}),
                {920, 620});
        focusOnLists();
    }

private:
    void chosen(const Document& document) override
    {
        // The choice outlives a new search, because this window does not override `searching`.
        document_ = document;
        rdate_->set(document.head().date);
        rnum_->set(document.head().num);
        rtt1_->set(document.amounts().total);
        rtt2_->set(document.amounts().paid);
        rtt3_->set(document.amounts().rest());
        enableIf(document && document.side == Side::Client, a4_, a5_);
        enableIf(document && document.side == Side::Supplier, voucher_);
        focusOn(document.side == Side::Client ? a4_ : voucher_);
    }

    void reprint(const QString& layout) { previewAndPrint(documentReport(books_, layout, document_)); }

    Document document_;
    DateField* rdate_ = readOnly(new DateField("rdate"));
    WholeField* rnum_ = readOnly(new WholeField("rnum", 8));
    MoneyField* rtt1_ = readOnly(new MoneyField("rtt1", 10));
    MoneyField* rtt2_ = readOnly(new MoneyField("rtt2", 10));
    MoneyField* rtt3_ = readOnly(new MoneyField("rtt3", 10));
    Button* a4_;
    Button* a5_;
    Button* voucher_;
};

/// The card, a quantity, the rate, the type and the face value.
template <class T, class R> Columns<T> returnColumns(Whole R::*quantity)
{
    // `T` is the row type of the list and `R` the type that owns the fields. They differ for a
    // stored line: `&Line::qte` makes `R` a `Line`, while the rows are `Stored<Line>`.
    return {{"Nom", &R::nom, 17}, {"QTE", quantity}, {"TAUX", &R::taux}, {"Type", &R::type, 14}, {"Cat", &R::cat, 8}};
}

class ReturnsWindow : public DocumentsWindow {
public:
    explicit ReturnsWindow(Books& books) : DocumentsWindow(books, Range::Rated, "RETOUR ARTICLES")
    {
        validate_ = addButton("VALIDER", Role::Confirm, [this] {
            // The name has to be taken now, since `searching` destroys the return it comes from.
            const QString recorded = return_->name() + " est enregistré.";
            return_->record();
            searching();
            afterRecording(recorded, listNotRead, [this] { showAll(); });
        });
        lines_->onPick([this](const Stored<Line>& line) {
            // The copy keeps the line's place in the journal, by which `Return::set` tells lines
            // apart. `ADD` waits until the quantity field has been left.
            line_ = line;
            rqter_->clear();
            disable(add_);
            startAt(rqter_);
        });
        rqter_->onLeave([this] { startAt(add_); });
        returned_->setAside();
        lines_->setRowsWanted(3);
        returned_->setRowsWanted(3);
        QWidget* document =
            group("Document choisi",
                  down({across({grow(kind_), label("N°"), number_, label("N° OP."), rnum_, label("DU"), rdate_}),
                        grow(lines_), across({label("QUANTITE RETOURNEE"), rqter_, add_, slack})}));
        QLayout* amounts = across({form({{"PRIX DES ARTICLE RETOURNES", rrout_}, {"CREDIT", rtot_}}), slack,
                                   form({{"NOUVEAU RESTE", rrest_}, {"MONTANT A RETOURNER", rtest_}})});
        setBody(down({searchGroup(down({slack, new Button("Tous", [this] { showAll(); })})),
                      grow(across({down(listGroups()),
                                   grow(down({grow(document), grow(group("Articles retournés",
                                                                         down({grow(returned_), amounts})))}))}))}),
                {1160, 680});
        // Comes after the buttons are made, because it disables `validate_`, which has no value
        // before that.
        searching();
        focusOnLists();
    }

private:
    void searching() override
    {
        // Every route to another document passes here, so quantities entered for one cannot be
        // recorded against the next.
        return_.reset();
        blank(kind_, number_, rnum_, rdate_, lines_, rqter_, returned_, rrout_, rtot_, rrest_, rtest_);
        disable(rqter_, add_, validate_);
    }

    void showAll()
    {
        searching();
        search({});
        focusOnLists();
    }

    void chosen(const Document& document) override
    {
        searching();
        // A refused document leaves the fields blank and `validate_` disabled; its `Return` stays
        // until the next call of `searching`.
        if (refused(return_.emplace(books_, document).checkOpen()))
            return;
        const bool invoice = document.side == Side::Client;
        // The other side's list stays empty until a new search or the `Tous` button fills it
        // again.
        list(invoice ? Side::Supplier : Side::Client)->clear();
        party(document.side)->set(document.party());
        kind_->set(invoice ? "FACTURE DE VENTE" : "FACTURE D'ACHAT");
        number_->set(document.number());
        rnum_->set(document.head().num);
        rdate_->set(document.head().date);
        rtot_->set(return_->balanceBefore());
        Columns<Stored<Line>> columns = returnColumns<Stored<Line>>(&Line::qte);
        if (invoice)
            columns.push_back({"Pach", &Line::pach, 7});
        // The columns are set for each document, or a voucher would keep the extra one of an
        // invoice shown before.
        lines_->setColumns(columns);
        lines_->fill(document.lines);
        focusOn(lines_);
    }

    void add()
    {
        // A refusal changes nothing in the return, so what was accepted before stays on show.
        if (refused(return_->set(line_, rqter_->value())))
            return focusOn(rqter_);
        returned_->fill(return_->lines());
        // These figures cover all the lines set so far. With a balance of 300 and goods worth 350,
        // the new balance shows -50 and the cash to hand over 50.
        rrout_->set(return_->value());
        rrest_->set(return_->balanceAfter());
        rtest_->set(return_->cash());
        // Another quantity can be entered only after a line is picked again.
        disable(rqter_, add_);
        startAt(validate_);
    }

    // `Return` holds a reference and cannot be assigned, so it is built with `emplace` and dropped
    // with `reset`.
    std::optional<Return> return_;
    Stored<Line> line_;
    TextField* kind_ = readOnly(new TextField("kind", 18));
    WholeField* number_ = readOnly(new WholeField("number"));
    WholeField* rnum_ = readOnly(new WholeField("rnum"));
    DateField* rdate_ = readOnly(new DateField("rdate"));
    List<Stored<Line>>* lines_ = new List<Stored<Line>>("lines", returnColumns<Stored<Line>>(&Line::qte));
    WholeField* rqter_ = new WholeField("rqter");
    Button* add_ = new Button(
        "ADD", [this] { add(); }, Role::Confirm);
    List<ReturnLine>* returned_ = new List<ReturnLine>("returned", returnColumns<ReturnLine>(&ReturnLine::qter));
    MoneyField* rrout_ = readOnly(new MoneyField("rrout"));
    MoneyField* rtot_ = readOnly(new MoneyField("rtot"));
    MoneyField* rrest_ = readOnly(new MoneyField("rrest"));
    MoneyField* rtest_ = readOnly(new MoneyField("rtest"));
    Button* validate_;
};

} // namespace

void addArchiveWindows(Registry& registry)
{
    registry.add<ArchiveWindow>("editfact", Range::Rated);
    registry.add<ArchiveWindow>("editfact10", Range::RateFree);
    // Registered for the rated journal alone, since `Return` works on the rated stock.
    registry.add<ReturnsWindow>("retour");
}

} // namespace korvale::sales
