/*
 * Provides the shop that the treasury tests share: stocked books, a movable clock, and helpers
 * that make movements and sales or turn records and reports into comparable text. A test builds
 * its history with `setDay()`, `move()` and `sell()`, the last two dated by the clock that the
 * first one sets. It then works a window and reads the outcome from the ledgers or through
 * `previewed()` and `printed()`.
 */
#pragma once

#include "sales/sale.h"
#include "support/driver.h"
#include "treasury/windows/windows.h"

namespace korvale::treasury {

inline const QString lateDate = "AVERTISSEMENT: date non valide des opération effectuées après cette date";
inline QString later(const QString& date)
{
    return "CONFIRMATION: LA DATE " + date + " EST POSTERIEURE A AUJOURD'HUI, CONFIRMEZ VOUS ?";
}
inline const QString emptyBox = "AVERTISSEMENT: AVOIR INSUFISANT A LA CAISSE. ALIMENTEZ VOTRE CAISEE";

class TreasuryShop : public Shop {
protected:
    TreasuryShop()
    {
        stockUp();
        books.logo.replace({{"12 avenue des Palmiers", "TELEBOUTIQUE DU CENTRE", "RABAT"}});
    }

    static QDate march(int day) { return {2026, 3, day}; }
    static void setDay(int day) { setClock(Moment{march(day), QTime(10, 30)}); }

    /// A movement of today; a negative amount goes out.
    void move(const QString& box, Money amount, const QString& text = "FONDS")
    {
        // The sign chooses the direction and the journal stores the size: -200.00 becomes an exit
        // of 200.00, and zero would be an entry.
        post(books, CashEntry{.date = today(),
                              .op = amount < Money() ? op::out : op::in,
                              .des = text,
                              .mont = amount.abs(),
                              .caisse = box});
    }

    /// An invoice of today, with one card at each price.
    void sell(const std::vector<Money>& prices, Money paid, const QString& client = "ALAMI")
    {
        const NextDocument next = nextDocument(books.atf);
        sales::Sale sale{sales::Origin::Invoice, next.num, next.numf, today(), client, "AB1234", true, {}, paid};
        // A price becomes a line of quantity 1, so prices of 100.00 and 70.40 with 20.00 paid
        // leave 150.40 owed.
        for (const Money price : prices)
            sale.lines.push_back(sales::saleLine({"JAWAL 10", 10_dh, "JAWAL", catalogue::Cost(6_pc)}, {}, price, 1));
        // A failed `ASSERT` returns from `sell()` alone; the test that called it goes on.
        ASSERT_FALSE(recordSale(books, sale));
    }

    /// The cash journal, without its first records.
    Texts cash(int skipped = 0) const
    {
        using E = CashEntry;
        return dump(books.san, &E::num, &E::date, &E::op, &E::mont, &E::bal, &E::caisse, &E::uti, &E::charg, &E::des)
            .mid(skipped);
    }

    Texts clientLedger(int skipped = 0) const
    {
        using E = ClientEntry;
        return dump(books.amr, &E::num, &E::nom, &E::cin, &E::datee, &E::op, &E::mont, &E::bal, &E::numf, &E::cre,
                    &E::uti, &E::obs)
            .mid(skipped);
    }

    static void expectLines(const Printed& report, const Texts& lines)
    {
        // Lines are looked for one by one, so their order in the report is not checked.
        for (const QString& line : lines)
            EXPECT_THAT(report, HasLine(line));
    }

    /// The one report shown since the last call, which was not also printed.
    static Printed previewed(Driver& w, const QString& name)
    {
        // Taking the reports uses them up, so a test must keep the result if it checks it twice.
        // With no report, `at(0)` throws, which fails the test instead of reading past the end.
        const std::vector<Printed> reports = w.reports();
        EXPECT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports.at(0).name, name);
        return reports.at(0);
    }

    /// The same for a report that goes to the printer after its preview.
    static Printed printed(Driver& w, const QString& name)
    {
        // The preview comes first and the paper copy second; the paper copy is the one returned.
        const std::vector<Printed> reports = w.reports();
        EXPECT_EQ(reports.size(), 2u);
        EXPECT_EQ(reports.at(0).name, name);
        EXPECT_TRUE(reports.at(1).onPaper);
        return reports.at(1);
    }
};

} // namespace korvale::treasury
