// Three days of a small shop, whose figures the tests work out by hand.
#pragma once

#include "sales/cancellation.h"
#include "sales/returns.h"
#include "sales/sale.h"
#include "statements/windows/windows.h"
#include "support/driver.h"

namespace korvale::statements {

/// On top of `stockUp()` and of 10 BAYN EXP 30 at 6.25 %, by movement number:
///
///     1  08/03  voucher 1, ATLAS      100 JAWAL 10 at 6 %, 11 more offered at 6.25 %, 10 INWI 50 at 8 %     1400
///     2  09/03  invoice 1, ALAMI      20 + 10 JAWAL 10 from two lots, 5 JAWAL EXP 20; 5 of the 20 come back  384
///     3  09/03  invoice 2, BOUTIQUE   3 BAYN EXP 30, 1 CHARGEUR, 2 INWI 50                                   245
///     4  09/03  invoice 3, ALAMI      4 INWI 50, cancelled by movement 5                                     190
///     6  09/03  voucher 2, ATLAS      5 INWI 50, cancelled by movement 7                                     230
///     8  10/03  invoice 5, ALAMI      5 JAWAL 10                                                              48
///
/// Without rates, 2 CABLE USB are sold at 20, and a sale of 3 more is cancelled.
class History : public Shop {
protected:
    History()
    {
        stockUp();
        books.logo.replace({{.sos = "TELEBOUTIQUE AL AMAL"}});
        books.commit([this] { trade(); });
    }

    // Entries take their date and time from this clock, so the hours set in `trade()` are those
    // that the stock sheets print.
    static void at(int day, int hour) { setClock(Moment{QDate(2026, 3, day), QTime(hour, 0)}); }

    // Asks that the given lines be present; other lines and the order of the lines are not
    // checked.
    static void expectLines(const Printed& report, const QString& name, const Texts& lines)
    {
        EXPECT_EQ(report.name, name);
        for (const QString& line : lines)
            EXPECT_THAT(report, HasLine(line));
    }

    /// The one report since the last call.
    static Printed only(Driver& w)
    {
        // `at(0)` throws when there is no report, so the test fails there instead of reading past
        // the end.
        const std::vector<Printed> reports = w.reports();
        EXPECT_EQ(reports.size(), 1u);
        return reports.at(0);
    }

private:
    // Document numbers are drawn from the journal as each one is recorded. Moving a call renumbers
    // what follows, and with it the table above, the `findDocument()` calls below and the lines
    // that the tests expect.
    void trade()
    {
        using namespace sales;
        addLot(addCard("BAYN EXP", 30_dh), Place::Small, 6.25_pc, 10);
        at(8, 9);
        cash(op::in, "APPORT", 1000_dh);
        // 100 × 9.40 = 940, nothing for the offered cards and 10 × 46.00 = 460 make the 1400 that
        // is posted to the supplier's account separately.
        buy({bought("JAWAL 10", 6_pc, 100), bought("JAWAL 10", offeredRate, 11, 6.25_pc), bought("INWI 50", 8_pc, 10)});
        post(books, SupplierEntry{.bia = "ATLAS", .mont = 1400_dh, .nat = op::owed});
        post(books, SupplierEntry{.bia = "ATLAS", .mont = 400_dh, .nat = op::settled});
        cash(op::out, "PAIEMENT BON N° 1", 400_dh);

        at(9, 10);
        // 84 is paid out of 384, so ALAMI owes 300 until the return below.
        sell("ALAMI", 84_dh,
             {sold("JAWAL 10", 6_pc, 9.6_dh, 20), sold("JAWAL 10", 7_pc, 9.6_dh, 10),
              sold("JAWAL EXP 20", 6_pc, 19.2_dh, 5)});
        at(9, 11);
        // 90 + 55 + 100 = 245, of which 200 is paid: 45 stays owed under a name that is in no
        // client list.
        sell(counterClient, 200_dh,
             {sold("BAYN EXP 30", 6.25_pc, 30_dh, 3), sold("CHARGEUR", 25_pc, 55_dh, 1),
              sold("INWI 50", 8_pc, 50_dh, 2)});
        at(9, 12);
        sell("ALAMI", 0_dh, {sold("INWI 50", 8_pc, 47.5_dh, 4)});
        cancelInvoice(books, Range::Rated, findDocument(books.atf, Side::Client, 3));
        at(9, 13);
        buy({bought("INWI 50", 8_pc, 5)});
        const Document voucher = findDocument(books.atf, Side::Supplier, 2);
        // The voucher is cancelled in two steps: the counter-lines go into the journal, then the
        // five cards leave the stock.
        appendCancellation(books.atf, voucher);
        stock_.adjust(stock_.key(voucher.head()), Place::Main, -5);

        at(10, 9);
        sell("ALAMI", 48_dh, {sold("JAWAL 10", 6_pc, 9.6_dh, 5)});
        Return back(books, findDocument(books.atf, Side::Client, 1));
        // The first line of invoice 1 goes from 20 cards to 15, and 5 × 9.60 = 48 comes off the
        // debt of ALAMI: 300 - 48 = 252.
        EXPECT_FALSE(back.set(back.document().lines[0], 5));
        back.record();

        // Costs 12 and sells at 20, so the two that stay sold bring a profit of 16.
        const catalogue::LotKey cable{"CABLE USB", {}, "CABLE USB", catalogue::Cost(12_dh)};
        sell("ALAMI", 40_dh, {saleLine(cable, {}, 20_dh, 2)}, Origin::RateFree);
        sell("ALAMI", 0_dh, {saleLine(cable, {}, 20_dh, 3)}, Origin::RateFree);
        cancelInvoice(books, Range::RateFree, findDocument(books.atf10, Side::Client, 2));
        post(books, ClientEntry{.nom = reserveAccount, .mont = 100_dh, .op = op::credit});
        cash(op::out, "MISE EN RESERVE", 100_dh);
    }

    void cash(const QString& op, const QString& text, Money amount)
    {
        post(books, CashEntry{.date = today(), .op = op, .des = text, .mont = amount, .caisse = box::safe});
    }

    // The lot's rate gives the cost, while the line's own rate is worked back from the price. One
    // invoice can thus sell the same card from two lots, as it does with JAWAL 10 at 6 % and at 7
    // %.
    Line sold(const QString& name, Rate lot, Money price, Whole quantity) const
    {
        const Card card = stock_.card(name).value();
        return sales::saleLine(stock_.key(card, catalogue::Cost(lot)), rateOf(card.cat, price), price, quantity);
    }

    void sell(const QString& client, Money paid, const std::vector<Line>& lines,
              sales::Origin origin = sales::Origin::Invoice)
    {
        // Read just before recording, so that the sale takes the numbers that come next in the
        // journal of its own origin.
        const NextDocument next = nextDocument(books.journal(sales::Sale{origin}.range()));
        EXPECT_FALSE(sales::recordSale(books, {origin, next.num, next.numf, today(), client, {}, true, lines, paid}));
    }

    // Only builds the line. The lines of one `buy()` share their numbers because the journal does
    // not change until they are all built. `nominal` keeps a rate for offered cards, whose price
    // is zero: the 11 JAWAL 10 are still valued at 11 × 9.375 = 103.125 in the financial position.
    Line bought(const QString& name, Rate rate, Whole quantity, Rate nominal = {}) const
    {
        const Card card = stock_.card(name).value();
        const NextDocument next = nextDocument(books.atf);
        return {.num = next.num,
                .date = today(),
                .op = op::purchase,
                .numb = next.numb,
                .nom = name,
                .cat = card.cat,
                .type = card.type,
                .qte = quantity,
                .pach = priceAt(card.cat, rate),
                .taux = rate,
                .tauxx = nominal,
                .tot = priceAt(card.cat, rate) * quantity,
                .bia = "ATLAS"};
    }

    void buy(const std::vector<Line>& lines)
    {
        // The document's total is the sum of its lines. The journal comes first, then each line
        // enters the stock.
        sales::appendDocument(books.atf, lines, {sumOf(lines, &Line::tot), {}});
        for (const Line& line : lines)
            stock_.receive(line);
    }

    // Built before the constructor's body runs, so over books that `stockUp()` has not filled yet.
    catalogue::Stock stock_{books, Range::Rated};
};

} // namespace korvale::statements
