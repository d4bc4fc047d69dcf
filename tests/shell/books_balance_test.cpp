// Random trade through the recording rules. KORVALE_SEED plays another story.

#include "catalogue/parties.h"
#include "counter/allotments.h"
#include "counter/orders.h"
#include "purchasing/cancellation.h"
#include "purchasing/order.h"
#include "purchasing/voucher.h"
#include "sales/cancellation.h"
#include "sales/returns.h"
#include "support/balance.h"
#include "support/shop.h"
#include "treasury/cash.h"
#include "treasury/credits.h"

#include <random>
#include <set>

namespace korvale {
namespace {

using catalogue::Stock;
using sales::Document;

/// Each operation answers whether it was recorded; many are rightly refused.
class Trader {
public:
    // Every choice draws from this one generator, so a seed fixes the whole story; one draw added
    // or removed anywhere changes all that follows it.
    Trader(Books& books, unsigned seed) : books_(books), random_(seed) {}

    // Gives 0 up to bound - 1, and 0 for a bound of zero or less, where the remainder would
    // otherwise divide by zero. Used as a condition, below(2) is a coin toss and below(4) is true
    // three times in four.
    Whole below(Whole bound) { return Whole(random_() % unsigned(std::max<Whole>(1, bound))); }

    bool purchase()
    {
        // The range is drawn once and shared by the origin and both lines, so that the voucher
        // never mixes the two stocks.
        const Range range = anyRange();
        const auto origin = range == Range::Rated ? purchasing::Origin::Voucher : purchasing::Origin::RateFree;
        purchasing::Voucher voucher{origin, today(), party(Side::Supplier), {purchaseLine(range), purchaseLine(range)}};
        voucher.paid = partOf(voucher.amounts().total);
        return !recordVoucher(books_, voucher);
    }

    bool purchaseOrder()
    {
        // With no order open, or on half of the other turns, a line is added to the next order
        // number; otherwise an open order is changed and executed.
        const std::vector<PurchaseOrder> open = purchasing::openOrders(books_);
        if (open.empty() || below(2))
            return !purchasing::addToOrder(books_,
                                           {purchasing::nextOrderNumber(books_), today(), {}, party(Side::Supplier)},
                                           purchaseLine(Range::Rated));
        const PurchaseOrder order = among(open);
        // A refused quantity stops the execution. The order was copied out before the change, so
        // the payment is drawn from its earlier amount.
        return !purchasing::setOrderedQuantity(books_, order.num, 0, below(40)) &&
               !purchasing::executeOrder(books_, order, partOf(order.mont));
    }

    bool transfer()
    {
        const Range range = anyRange();
        Stock stock(books_, range);
        catalogue::Transfer move = stock.startTransfer(anyLot(range, Place::Main));
        // The quantity runs from -10 to 49, so negative, zero and excessive moves are tried as
        // well. Nothing reaches the books before record().
        if (move.move(below(60) - 10))
            return false;
        stock.record(move);
        return true;
    }

    bool invoice()
    {
        const Range range = anyRange();
        const NextDocument next = nextDocument(books_.journal(range));
        sales::Sale sale{range == Range::Rated ? sales::Origin::Invoice : sales::Origin::RateFree, next.num, next.numf,
                         today()};
        // The assignment is meant: one toss decides both that the sale may owe and that it names a
        // client.
        if ((sale.mayOwe = below(2))) {
            const Client client = among(books_.cre.all());
            sale.cli = client.nom;
            sale.cin = client.cin;
        }
        sale.lines = {saleLine(range), saleLine(range)};
        // The lines must be in place first, since the payment is a share of their total.
        sale.paid = partOf(sale.amounts().total);
        return !recordSale(books_, sale);
    }

    bool remoteOrder()
    {
        counter::addOrderLine(books_, among(books_.cat.all()), 3_pc, 2, "Kiosque");
        counter::sendOrder(books_);
        // The order is read back from the books after it is sent, so the invoice starts from what
        // was recorded rather than from what was asked.
        const counter::PendingOrder order = counter::pendingOrder(books_);
        sales::Sale sale = counter::startInvoice(books_, order);
        // The invoice sells a card of the order, as its window does.
        const Stock stock(books_, Range::Rated);
        sale.lines = {saleLine(Range::Rated, lotOf(stock, *stock.card(among(order.lines).nom), Place::Small))};
        sale.paid = partOf(sale.amounts().total);
        return !counter::invoiceOrder(books_, order, sale);
    }

    bool allot() { return !anyCounter().allot(today(), "Nadia", saleLine(Range::Rated)); }

    bool counterInvoice()
    {
        counter::Counter desk = anyCounter();
        // Today or yesterday, so that the invoice can also cover allotments made before the clock
        // last moved.
        const QDate day = today().addDays(-below(2));
        return !desk.invoice(day, partOf(desk.proposal(day).amounts().total)).refusal;
    }

    bool payment()
    {
        const Side side = anySide();
        const QString name = party(side);
        const std::vector<Unpaid> unpaid = treasury::listUnpaid(books_, side, name);
        if (unpaid.empty())
            return false;
        // The empty list has to be turned away above, because among() needs at least one element.
        const Unpaid document = among(unpaid);
        return !treasury::recordPayment(books_,
                                        {side, name, document.num, partOf(document.reste), anyBox(), "Paiement"});
    }

    bool giveBack()
    {
        const Document document = recentDocument(Range::Rated, anySide());
        sales::Return goods(books_, document);
        if (goods.checkOpen())
            return false;
        for (const Stored<Line>& line : document.lines)
            goods.set(line, below(line.qte + 2));
        // All the draws may have been 0, which leaves nothing to record.
        if (goods.lines().empty())
            return false;
        goods.record();
        return true;
    }

    bool cancelInvoice()
    {
        const Range range = anyRange();
        const Document invoice = recentDocument(range, Side::Client);
        if (!canBeCancelled(invoice))
            return false;
        // One rated invoice in four is cancelled through the path that can refuse. The plain
        // cancellation below gives no answer to test, hence the check made beforehand.
        if (range == Range::Rated && below(4) == 0)
            return !cancelInvoiceInto(books_, invoice, among(books_.han.all()));
        sales::cancelInvoice(books_, range, invoice);
        return true;
    }

    bool cancelVoucher()
    {
        const Range range = anyRange();
        const Document voucher = recentDocument(range, Side::Supplier);
        // One rated voucher in four goes through recordReturn with a random quantity instead of
        // being cancelled whole.
        if (range == Range::Rated && below(4) == 0)
            return !purchasing::recordReturn(books_, {voucher.head(), below(30), partOf(20_dh)});
        return !purchasing::cancelVoucher(books_, range, voucher);
    }

    bool moveCash()
    {
        using namespace treasury;
        const Money amount = Money::fromUnits(below(200'000));
        // The two directions are numbered 1 and 2, so the draw of 0 or 1 is shifted by one.
        const auto direction = Direction(1 + below(2));
        switch (below(6)) {
        case 0:
            return !recordExpense(books_, {today(), anyBox(), amount, "Frais"});
        case 1:
            return !transferToSafe(books_, amount);
        case 2:
            return !recordBankTransfer(books_, {direction, today(), amount, "Virement"});
        case 3:
            return !recordReserveTransfer(books_, {direction, anyBox(), amount, "Réserve"});
        // Draws 4 and 5 both land here, so cash comes in twice as often as any single case above,
        // and four times as large, which helps the boxes bear what the other operations take out.
        default:
            return !recordCashEntry(books_, {today(), anyBox(), amount * 4, "Apport"});
        }
    }

    /// A party keeps its balance under its new name.
    bool rename()
    {
        const Side side = anySide();
        const QString before = party(side);
        // The counter is raised before use, so no two renames give the same name: the third gives
        // "NOM 3", and "C3" to a client.
        const QString after = "NOM " + digits(++renames_);
        // The balance has to be read under the old name before the change, to be compared with the
        // one under the new name.
        const Money balance = partyBalance(books_, side, before);
        if (side == Side::Client) {
            const Client client = *catalogue::clientNamed(books_, before);
            catalogue::changeClient(books_, client, {client, after, client.prenom, "C" + digits(renames_)});
        } else {
            const Supplier supplier = *catalogue::supplierNamed(books_, before);
            catalogue::changeSupplier(books_, supplier, {supplier, supplier.cd, after});
        }
        EXPECT_EQ(partyBalance(books_, side, after), balance);
        return true;
    }

private:
    // The list must not be empty: below(0) is 0, and element 0 would not exist. The element is
    // returned by value, so a temporary list can be passed.
    template <class List> typename List::value_type among(const List& list) { return list[below(std::ssize(list))]; }
    Range anyRange() { return below(4) ? Range::Rated : Range::RateFree; }
    Side anySide() { return below(2) ? Side::Client : Side::Supplier; }
    QString anyBox() { return among(box::both); }
    QString party(Side side) { return among(catalogue::partyNames(books_, side)); }
    counter::Counter anyCounter() { return {books_, counter::Desk(below(3))}; }

    /// Nothing, all of it, or anything up to a little more.
    Money partOf(Money amount)
    {
        // Half the draws take the whole amount, a quarter nothing, and a quarter anything below
        // eleven tenths: for 100 units, 0 to 109. The excess tries the refusals of overpayment.
        return among(std::vector{Money(), amount, amount, Money::fromUnits(below(amount.units() * 11 / 10))});
    }

    catalogue::LotKey anyLot(Range range, Place place)
    {
        const Stock stock(books_, range);
        return lotOf(stock, among(stock.cards()), place);
    }

    catalogue::LotKey lotOf(const Stock& stock, const Card& card, Place place)
    {
        const std::vector<Lot> lots = stock.lots(card.nom, place);
        // A card without a lot in that place gets the default cost, so the operation is still
        // attempted, on goods that are not there.
        return Stock::key(card, lots.empty() ? catalogue::Cost() : stock.costOf(among(lots)));
    }

    Line saleLine(Range range) { return saleLine(range, anyLot(range, Place::Small)); }

    Line saleLine(Range range, const catalogue::LotKey& lot)
    {
        // Rate-free goods carry a zero rate and one fixed price; rated ones get a price worked out
        // from the card's value and the drawn rate.
        const Rate rate = range == Range::Rated ? Rate::fromUnits(below(700)) : Rate();
        return sales::saleLine(lot, rate, range == Range::Rated ? priceAt(lot.cat, rate) : 19.99_dh, 1 + below(6));
    }

    Line purchaseLine(Range range)
    {
        const Card card = among(Stock(books_, range).cards());
        const Whole quantity = 1 + below(50);
        // These goods are bought at a price, all others at a rate. With two values for each,
        // repeated purchases of a card often meet at the same cost.
        if (range == Range::RateFree || card.type == otherArticles)
            return purchasing::lineAtPrice(range, card, below(2) ? 12_dh : 33.33_dh, quantity);
        const Line line = purchasing::lineAtRate(card, below(2) ? 6_pc : 7.25_pc, quantity);
        // One rated line in eight is turned into an offered one.
        return below(8) ? line : purchasing::offered(line);
    }

    Document recentDocument(Range range, Side side)
    {
        const Table<Line>& journal = books_.journal(range);
        // Looks up to 24 numbers back from the newest line, whichever side that line belongs to.
        // The number may fit no document of the side asked for, which the operations leave to
        // their own checks.
        return sales::findLive(journal, side, journal.last().num - below(25), {});
    }

    Books& books_;
    std::mt19937 random_;
    int renames_ = 0;
};

using RandomTrade = Shop;

TEST_F(RandomTrade, TheBooksBalanceAfterEveryOperation)
{
    stockUp();
    books.cre.append({{}, "TAZI", "", "T1"});
    books.bia.append({{}, 2, "RIF"});
    // Unset or not a number, the variable reads as 0, so the usual run always plays the same
    // story.
    const int seed = qEnvironmentVariableIntValue("KORVALE_SEED");
    Trader trader(books, unsigned(seed));
    using T = Trader;
    // Transfers and invoices stand twice and are drawn twice as often. Each entry has its own
    // count below, so both entries of a pair must reach the minimum.
    const std::vector operations = {&T::purchase, &T::purchaseOrder, &T::transfer,      &T::transfer,       &T::invoice,
                                    &T::invoice,  &T::remoteOrder,   &T::allot,         &T::counterInvoice, &T::payment,
                                    &T::giveBack, &T::cancelInvoice, &T::cancelVoucher, &T::moveCash,       &T::rename};
    std::vector<int> recorded(operations.size());
    for (int step = 1; step <= 2500; ++step) {
        // A new day every 40 steps, 62 in all, so that documents, allotments and cancellations
        // fall on different dates.
        if (step % 40 == 0)
            setClock(Moment{today().addDays(1)});
        const auto kind = std::size_t(trader.below(std::ssize(operations)));
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step << ", operation " << kind);
        recorded[kind] += (trader.*operations[kind])();
        // Checked after refusals too, since a refused operation must not leave half its writes
        // behind. The run stops at the first imbalance, because later steps would only build on
        // it.
        ASSERT_EQ(unbalanced(books), QString());
    }
    // A story in which some operation was nearly always refused would prove little about it, so
    // each must have been recorded at least 16 times.
    EXPECT_THAT(recorded, testing::Each(testing::Gt(15))) << "seed " << seed;
}

} // namespace
} // namespace korvale
