/*
 * Checks and records cash moved by hand. Each recording function collects its verdicts in a list,
 * then gives commitUnless that list and a lambda that writes the audit line and the ledger
 * entries. The verdicts are computed while the list is built, so a later check runs even when an
 * earlier one refuses, and no check may assume that the ones before it passed. A transfer posts
 * two opposite entries within one commit, so that both sides carry the same amount.
 */
#include "treasury/cash.h"

#include "treasury/recording.h"

namespace korvale::treasury {
namespace {

Verdict checkAmount(Money amount)
{
    return refuseIf(amount <= Money(), "AVERTISSEMENT", "ENTRER SVP UN MONTANT");
}

Verdict checkNote(const QString& note)
{
    // A note made of blanks alone counts as missing.
    return refuseIf(note.trimmed().isEmpty(), "AVERTISSEMENT", "ENTRER SVP UNE OBSERVATION");
}

QString takingsText(Money amount)
{
    return "Recette de  : " + padded(amount.rounded());
}

QString withNote(const QString& words, const QString& note)
{
    return words + "    " + note;
}

} // namespace

Verdict checkOperationDate(const Books& books, QDate date)
{
    // Both verdicts are computed before firstOf sees them, so checkCashDate is also called with an
    // invalid date.
    return firstOf({refuseIf(!date.isValid(), "AVERTISSEMENT", "ENTRER SVP UNE DATE"), checkCashDate(books, date)});
}

Verdict checkMovement(const QString& box, Money amount)
{
    return firstOf(
        {checkAmount(amount), refuseIf(!box::both.contains(box), "AVERTISSEMENT", "CHOISIR SVP UNE CAISSE")});
}

Verdict checkBoxCanPay(const Books& books, const QString& box, Money amount)
{
    // The comparison is strict, so a box may be emptied: one that holds 200 can pay 200 but not
    // 201.
    return refuseIf(amount > boxBalance(books, box), "AVERTISSEMENT",
                    "AVOIR INSUFISANT A LA CAISSE. ALIMENTEZ VOTRE CAISEE");
}

Verdict recordCashEntry(Books& books, const CashOperation& entry)
{
    const auto checks = {checkOperationDate(books, entry.date), checkMovement(entry.box, entry.amount)};
    return commitUnless(books, "l'entrée de caisse", checks, [&] {
        audit(books, takingsText(entry.amount));
        post(books, boxEntry(books, op::in, entry.box, entry.amount, entry.note));
    });
}

Verdict checkExpense(const Books& books, const QString& box, Money amount)
{
    return refuseIf(amount > boxBalance(books, box), "Attention", "AVOIR INSUFFISANT A CETTE CAISSE............");
}

Verdict recordExpense(Books& books, const CashOperation& expense)
{
    const auto checks = {checkOperationDate(books, expense.date), checkMovement(expense.box, expense.amount),
                         checkExpense(books, expense.box, expense.amount), checkNote(expense.note)};
    return commitUnless(books, "la sortie de caisse", checks, [&] {
        audit(books, "SORTIE DE CAISSE : " + digits(expense.amount.rounded()));
        CashEntry entry =
            boxEntry(books, op::out, expense.box, expense.amount, withNote("Sortie de caisse", expense.note));
        // Marks the entry as an expense. Other money that leaves a box, as in transferToSafe, does
        // not set this field.
        entry.charg = yes;
        post(books, entry);
    });
}

Verdict Boxes::checkTransfer(Money amount) const
{
    // Only the till is compared, because this transfer always goes from the till to the safe. With
    // 500 in the till and 100 in the safe, moving 500 passes and afterTransfer gives 0 and 600.
    return refuseIf(amount > till, "Attention", "Avoir insuffisant à la caisse de sortie");
}

Boxes boxBalances(const Books& books)
{
    return {boxBalance(books, box::till), boxBalance(books, box::safe)};
}

Verdict transferToSafe(Books& books, Money amount)
{
    const auto checks = {checkAmount(amount), boxBalances(books).checkTransfer(amount)};
    return commitUnless(books, "le versement de la caisse au coffre", checks, [&] {
        const QString text = "OPERATION ENTRE CAISSE";
        audit(books, takingsText(amount));
        // This entry and the next must keep the same amount, or the two boxes together would gain
        // or lose money.
        post(books, boxEntry(books, op::in, box::safe, amount, text));
        post(books, boxEntry(books, op::out, box::till, amount, text));
    });
}

Verdict checkBankFunds(const Books& books, const BankTransfer& transfer)
{
    // FromCash is limited by the cash ledger `san`, the other direction by the bank ledger `banq`.
    const Money held = transfer.direction == Direction::FromCash ? books.san.last().bal : books.banq.last().bal;
    return refuseIf(transfer.amount > held, "Attention", "AVOIR INSUFFISANT............");
}

Verdict recordBankTransfer(Books& books, const BankTransfer& transfer)
{
    const auto checks = {checkOperationDate(books, transfer.date), checkAmount(transfer.amount),
                         checkBankFunds(books, transfer), checkNote(transfer.note)};
    return commitUnless(books, "le virement", checks, [&] {
        const bool deposit = transfer.direction == Direction::FromCash;
        const QString words = deposit ? "TRANSFERT VERS LA BANQUE" : "TRANSFERT DE LA BANQUE";
        // Only the transfer to the bank writes its amount without blanks.
        const Whole amount = transfer.amount.rounded();
        audit(books, words + ": " + (deposit ? digits(amount) : padded(amount)));
        // The two entries mirror each other: a deposit is `out` here and `in` at the bank. Their
        // dates may differ, since the bank entry keeps the date typed.
        post(books, CashEntry{.date = today(),
                              .op = deposit ? op::out : op::in,
                              .des = withNote(words, transfer.note),
                              .mont = transfer.amount});
        post(books, BankEntry{.date = transfer.date,
                              .mont = transfer.amount,
                              .obs = transfer.note,
                              .op = deposit ? op::in : op::out});
    });
}

Verdict checkReserveFunds(const Books& books, const ReserveTransfer& transfer)
{
    // Money coming back from the reserve gets an empty verdict, which refuses nothing.
    return transfer.direction == Direction::FromCash ? checkBoxCanPay(books, transfer.box, transfer.amount) : Verdict();
}

Verdict recordReserveTransfer(Books& books, const ReserveTransfer& transfer)
{
    // A ReserveTransfer has no date of its own, so there is none to check and both entries bear
    // today's.
    const auto checks = {checkMovement(transfer.box, transfer.amount), checkReserveFunds(books, transfer)};
    return commitUnless(books, reserveTransferName, checks, [&] {
        const bool deposit = transfer.direction == Direction::FromCash;
        audit(books, "Crédit avec lumo vosk  : ");
        // The reserve is kept as a client account: money that leaves the box is a credit on it,
        // and money that returns is a debit.
        post(books, ClientEntry{.nom = reserveAccount,
                                .date = {today()},
                                .mont = transfer.amount,
                                .op = deposit ? op::credit : op::debit,
                                .obs = transfer.note});
        // The user is named only when the money leaves the box; otherwise `uti` stays empty.
        post(books, CashEntry{.date = today(),
                              .op = deposit ? op::out : op::in,
                              .des = deposit ? "PAIEMENT PAR LUMO VOSK" : "PAIEMENT CREDIT POUR LUMO VOSK",
                              .mont = transfer.amount,
                              .uti = deposit ? currentUser(books) : QString(),
                              .caisse = transfer.box});
    });
}

ReserveStanding reserveStanding(const Books& books)
{
    // The sign is turned into words: a balance of -300 gives a difference of 300 with the last
    // text, 300 gives the same difference with the middle one, and zero has a text of its own.
    const Money balance = partyBalance(books, Side::Client, reserveAccount);
    return {balance.abs(), balance.isZero()    ? "RIEN A PAYER"
                           : balance > Money() ? "MONTANT DE LA CAISSE "
                                               : "MONTANT DE LUMO VOSK"};
}

} // namespace korvale::treasury
