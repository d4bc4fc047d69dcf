/*
 * Follows cheques from their recording to their debit or renewal, and keeps the list of banks. Two
 * dates carry a cheque's state: `datdd` is set when it is debited and `datd` is the planned date.
 * The predicates only read these dates, while debitCheque and renewCheque write them inside a
 * commit.
 */
#include "treasury/cheques.h"

#include "treasury/cash.h"
#include "treasury/recording.h"

namespace korvale::treasury {

bool isPending(const Row<Cheque>& cheque)
{
    return !cheque[&Cheque::datdd].isValid();
}

bool isDue(const Row<Cheque>& cheque)
{
    const QDate planned = cheque[&Cheque::datd];
    // Overdue cheques count too: on the 10th, one planned for the 13th or earlier is due, one for
    // the 14th is not. The isValid test is needed because a null QDate sorts before every valid
    // one.
    return isPending(cheque) && planned.isValid() && planned <= today().addDays(3);
}

bool isRenewable(const Row<Cheque>& cheque)
{
    return !cheque[&Cheque::datd].isValid();
}

void recordCheque(Books& books, Side side, const Cheque& cheque)
{
    books.commit(chequeName, [&] {
        audit(books, "Ajjout chèque de  : " + cheque.nom.trimmed());
        chequeRegister(books, side).append(cheque);
    });
}

void debitCheque(Books& books, Side side, RecordNumber place, QDate date)
{
    Table<Cheque>& cheques = chequeRegister(books, side);
    books.commit(debitName, [&] {
        // The stored copy keeps its place in the register, so update() rewrites this record.
        Stored<Cheque> cheque = cheques.at(place);
        audit(books, "Débit chèque de  : " + cheque.nom.trimmed());
        cheque.datdd = date;
        cheques.update(cheque);
    });
}

Verdict checkRenewalAmount(const Books& books, const Renewal& renewal)
{
    // For a cheque of 1000, paying 900 leaves 100 and passes; paying 1000 leaves nothing and is
    // refused.
    return refuseIf(renewal.rest() <= Money(), "AVERTISSEMENT",
                    "MONTANT NON AUTORISE RESSAYER AVEC UN AUTRE MONTATANT IFERIEUR  A " +
                        padded(renewal.old.montc.rounded()) + "  " + currency(books));
}

Verdict renewCheque(Books& books, const Renewal& renewal)
{
    const auto checks = {checkOperationDate(books, renewal.date), checkRenewalAmount(books, renewal)};
    return commitUnless(books, renewalName, checks, [&] {
        Stored<Cheque> old = renewal.old;
        // Filling this date stops isRenewable from accepting the old cheque again. The new cheque
        // gets no planned date, so it can be renewed in turn.
        old.datd = renewal.date;
        books.sik.update(old);
        post(books, CashEntry{.date = today(),
                              .op = op::in,
                              .des = "RENOUVELEMENT CHEQUE N°  " + old.nch.trimmed(),
                              .mont = renewal.paid});
        books.sik.append({.nch = renewal.number,
                          .montc = renewal.rest(),
                          .date = renewal.date,
                          .nom = old.nom,
                          .cin = old.cin,
                          .obs = "RENOUVELEMENT CHEQUE  N° " + old.nch.trimmed()});
    });
}

std::vector<Bank> banksStartingWith(const Books& books, const QString& start)
{
    // addBank stores names in upper case, so the typed text is raised once before the comparison.
    return books.bank.all([start = upper(start)](const Row<Bank>& row) { return row[&Bank::bank].startsWith(start); });
}

QString bankName(const QString& name)
{
    return "la banque " + upper(name.trimmed());
}

void addBank(Books& books, const QString& name)
{
    books.commit(bankName(name).toStdString(), [&] { books.bank.append({upper(name)}); });
}

void removeBank(Books& books, const QString& name)
{
    books.commit("la suppression de " + bankName(name).toStdString(),
                 [&] { books.bank.removeAll(where(&Bank::bank, name)); });
}

} // namespace korvale::treasury
