#include "bench.h"
#include "shell/windows/windows.h"

namespace korvale::bench {
namespace {

void measurePayments(const Shops& shops, const QString& window, const QString& documents)
{
    Driver w(shell::addWindows, window, shops.big);
    const auto listing = [&] {
        w.press("NOUVEAU");
        w.type("A");
        return once([&] { w.type("\n"); });
    };
    ratio("listing a party's unpaid " + documents + 's', best(listing), "R", shops.read, 3);

    const auto payment = [&] {
        w.pick("imp", w.rows("imp").last());
        w.type("0.01\n");
        w.select("rcaisse", box::safe);
        w.type("\n");
        return untilPreview([&] { w.type("\n"); });
    };
    ratio("paying one " + documents + ", up to the receipt", best(payment), "R", shops.read, 3);
}

const Group treasury(7, "treasury", [](const Shops& shops) {
    measurePayments(shops, "credit", "invoice");
    measurePayments(shops, "creditfour", "voucher");
});

} // namespace
} // namespace korvale::bench
