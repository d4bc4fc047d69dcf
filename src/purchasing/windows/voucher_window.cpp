/*
 * Enters purchase vouchers, for either range, and cancels recorded ones. Lines wait in draft_, a
 * work table, and go to recordVoucher() together at validation. A voucher found by the search is
 * loaded into the same draft and shown in the same fields, then handed to cancelVoucher() if the
 * user confirms. Both paths end in finish(), which empties the window and the draft.
 */
#include "purchasing/cancellation.h"
#include "purchasing/voucher.h"
#include "purchasing/windows/purchase_window.h"
#include "purchasing/windows/windows.h"
#include "sales/cancellation.h"

namespace korvale::purchasing {
namespace {

using sales::Document;

constexpr auto linesLeft = "Ses lignes restent dans la table de travail, qui sera vidée au prochain NOUVEAU BON.";

class VoucherWindow final : public PurchaseWindow {
public:
    VoucherWindow(Books& books, Range range) : PurchaseWindow(books, "B O N   D ' A C H A T", range)
    {
        markRange(range);
        lines_->onPick([this](const Line& line) { removeCard(line.nom); });
        search_->opened = [this] { reset(); };
        search_->found = [this](const Document& voucher) { return display(voucher); };
        search_->cancel = [this](const Document& voucher) { cancel(voucher); };
        layOut("BON D'ACHAT N°", down({grow(group("ARTICLES DU PRESENT BON ", lines_)), payment_, search_}));
    }

private:
    std::vector<Line> lines() const override { return draft_.lines(); }
    // reset() leaves the draft alone, so the lines of an abandoned voucher stay in the work table
    // until the next one starts or finish() runs.
    void started() override { draft_.clear(); }

    void reset() override
    {
        PurchaseWindow::reset();
        search_->clear();
    }

    void dated(const NextDocument& next, bool) override
    {
        // Has no field on screen, and is kept to be stamped on the lines along with the number
        // shown.
        rnum_ = next.num;
        rnumb_->set(next.numb);
    }

    void addLine(const Line& line) override
    {
        // A stored line that `replaces` matches with this one is overwritten; otherwise the line
        // is appended.
        draft_.put(stamped(line, rnum_, rnumb_->value(), rdate_->value(), rbia_->value()), replaces);
        lineAdded();
        search_->clear();
        startAt(payment_->rav);
    }

    void removeCard(const QString& card)
    {
        // While the search is ticked the list may show a recorded voucher, and a pick must not
        // take lines out of it.
        if (search_->isTicked())
            return;
        draft_.remove(card);
        listLines();
        entry_.clear();
        entry_.resume();
        // The total has changed, so the advance must be left again, and so checked again, before
        // validation. With no line remaining, the advance is closed too.
        disable(validate_);
        enableIf(!draft_.isEmpty(), payment_->rav);
    }

    void validate() override
    {
        const Origin origin = range_ == Range::Rated ? Origin::Voucher : Origin::RateFree;
        // The voucher takes the number shown, since no other program writes the journal while this one runs.
        const QString recorded = voucherName(rnumb_->value()) + " est enregistré.";
        // A refusal skips finish(), so the window and the draft keep what was entered.
        if (!refused(recordVoucher(books_, {origin, rdate_->value(), rbia_->value(), lines(), payment_->rav->value()})))
            afterRecording(recorded, linesLeft, [this] { finish(); });
    }

    bool display(const Document& voucher)
    {
        draft_.load(voucher);
        lines_->fill(voucher.records());
        showHead(voucher.number(), voucher.head().date, voucher.party());
        // What the cancellation will book, so that the money shown is the money taken back.
        payment_->set(voucher.amountsToReverse());
        return bool(voucher);
    }

    void cancel(const Document& voucher)
    {
        // The order of the two tests matters: cancelVoucher() runs only after a yes. A no and a
        // refusal both clear the window.
        if (!ask("ATTENTION",
                 sales::cancellationQuestion(
                     books_, range_, voucher,
                     "VOULEZ VOUS VRAIMENT ANNUMER CE BON, LES INFORMATIONS DE CE BON SERONT SUPPRIMEES  ?")) ||
            refused(cancelVoucher(books_, range_, voucher)))
            return finish();
        afterRecording(sales::cancellationName(voucher) + " est enregistrée.", linesLeft, [this] { finish(); });
    }

    void finish()
    {
        reset();
        draft_.clear();
    }

    sales::Draft draft_{books_};
    Whole rnum_ = 0;
    sales::CancellationSearch* search_ = new sales::CancellationSearch(books_, range_, Side::Supplier);
};

} // namespace

void addVoucherWindows(Registry& registry)
{
    // One class serves both windows; the range selects the columns, the journal and the origin
    // recorded.
    registry.add<VoucherWindow>("achat", Range::Rated);
    registry.add<VoucherWindow>("achat10", Range::RateFree);
}

} // namespace korvale::purchasing
