/*
 * Gives the counter tests a stocked shop, readings of its client, cash and invoice tables as lines
 * of text, and a check that a failed action leaves no trace. A reading fetches the table anew, so
 * one taken before an action can be compared with one taken after it.
 */
#pragma once

#include "counter/windows/windows.h"
#include "support/driver.h"
#include "support/failing_disk.h"

namespace korvale::counter {

inline const QString deficit = "ATTENTION: ATTENTION VOUS ETRES DEFICITAIRES VOUS VOULES CONTINEUZ ?";

class CounterShop : public Shop {
protected:
    CounterShop() { stockUp(); }

    Texts ledger() const
    {
        using E = ClientEntry;
        return dump(books.amr, &E::nom, &E::cin, &E::datee, &E::op, &E::mont, &E::numf, &E::obs);
    }
    Texts cash() const
    {
        using E = CashEntry;
        return dump(books.san, &E::date, &E::op, &E::mont, &E::caisse, &E::uti, &E::des);
    }
    Texts journal() const
    {
        return dump(books.atf, &Line::numf, &Line::date, &Line::cli, &Line::nom, &Line::han, &Line::pach, &Line::taux,
                    &Line::pv, &Line::qte, &Line::totgen, &Line::av, &Line::reste);
    }

    /// Makes each file call of `action` fail in turn. After each failure `state` must read as it did at the start.
    void expectAllOrNothing(const Action& action, const std::function<Texts()>& state)
    {
        const Texts before = state();
        // Ends once the call number exceeds the file calls of the action, which then runs through.
        for (int call = 0;; ++call) {
            try {
                const FailingDisk disk(folder.path(), call, FailingDisk::Fault::OneCall);
                action();
                break;
            } catch (const dbf::Error&) {
                ASSERT_EQ(state(), before) << "call " << call;
            }
        }
        // Without this, an action that writes nothing would pass.
        EXPECT_NE(state(), before);
    }
};

} // namespace korvale::counter
