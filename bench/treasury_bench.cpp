/*
 * Times the listing of a party's unpaid documents and the payment of one of them, up to the
 * receipt, for clients and then for suppliers. Both measures share one window, and the listing
 * comes first because the payment picks from the rows it leaves.
 */
#include "bench.h"
#include "sales/document.h"
#include "shell/windows/windows.h"

namespace korvale::bench {
namespace {

void measurePayments(const Shops& shops, Side side)
{
    const bool client = side == Side::Client;
    const QString document = client ? "invoice" : "voucher";
    // One line with something left to pay supplies the party; without any, value throws in the
    // listing.
    const auto unpaid = shops.big.atf.find(
        [&](const Row<Line>& line) { return line[&Line::op] == sales::opOf(side) && !line[&Line::reste].isZero(); });
    Driver w(shell::addWindows, client ? "credit" : "creditfour", shops.big);
    const auto listing = [&] {
        w.press("NOUVEAU");
        w.choose(client ? "rnom" : "rbia", unpaid.value().*sales::partyField(side));
        return once([&] { w.type("\n"); });
    };
    ratio("listing a party's unpaid " + document + 's', best(listing), "R", shops.read, 3);

    const auto payment = [&] {
        w.pick("imp", w.rows("imp").last());
        // So small a payment barely touches the debt, which lets the measure be repeated.
        w.type("0.01\n");
        w.select("rcaisse", box::safe);
        w.type("\n");
        return untilPreview([&] { w.type("\n"); });
    };
    ratio("paying one " + document + ", up to the receipt", best(payment), "R", shops.read, 3);
}

const Group treasury(7, "treasury", [](const Shops& shops) {
    measurePayments(shops, Side::Client);
    measurePayments(shops, Side::Supplier);
});

} // namespace
} // namespace korvale::bench
