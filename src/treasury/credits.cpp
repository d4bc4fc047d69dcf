#include "treasury/credits.h"

#include "sales/document.h"
#include "treasury/cash.h"
#include "treasury/recording.h"

#include <map>
#include <set>

namespace korvale::treasury {
namespace {

template <class R> QStringList listClientsOf(Books& books, const Table<R>& table)
{
    std::set<std::string, std::less<>> seen;
    std::vector<Name> names;
    const auto meet = [&](dbf::Text name) {
        if (const std::string_view key = name.trimmed().bytes(); !key.empty() && !seen.contains(key)) {
            seen.emplace(key);
            names.push_back({name});
        }
    };
    books.nom.scan([&](const Row<Name>& row) { meet(row[&Name::nom]); });
    table.scan([&](const Row<R>& row) { meet(row[&R::nom]); });
    books.nom.replace(names);
    return books.nom.texts(&Name::nom);
}

template <class R> QString cinIn(const Table<R>& table, const QString& client)
{
    const QString name = client.trimmed();
    const auto record = table.find([&](const Row<R>& row) { return row[&R::nom].trimmed() == name; });
    return record ? record->cin : QString();
}

/// Half a dirham or less is not worth paying a supplier.
bool isWorthPaying(Side side, Money rest)
{
    return rest > Money::fromUnits(side == Side::Client ? 0 : 50);
}

/// Whether a line may be of a document that is still owed: what was returned since can only lower its rest.
bool isUnpaid(const Row<Line>& line, Side side, const QString& party)
{
    return line[sales::partyField(side)] == party && line[&Line::ann] != yes &&
           isWorthPaying(side, line[&Line::totgen] - line[&Line::av]);
}

/// The party's documents that may still be owed, with their lines, in the order in which each first line stands.
std::vector<sales::Document> openDocuments(const Books& books, Side side, const QString& party)
{
    std::vector<sales::Document> found;
    std::map<Whole, std::size_t> byNumber;
    // Every line of the other side has a blank in this party's field.
    if (party.trimmed().isEmpty())
        return found;
    books.atf.scan([&](const Row<Line>& line) {
        if (!isUnpaid(line, side, party))
            return;
        const auto [entry, isNew] = byNumber.try_emplace(line[sales::numberField(side)], found.size());
        if (isNew)
            found.push_back({side});
        found[entry->second].lines.push_back(line.record());
    });
    return found;
}

/// What may still be paid on each document: its rest once its own returns are settled, which the stored rest does not
/// know of. A return on one document may have taken its value off what the party owes in all rather than off that
/// document's rest: the oldest rests then give it up first, so that the rests never add up to more than is owed.
std::vector<Unpaid> payableOn(const Books& books, Side side, const QString& party,
                              const std::vector<sales::Document>& documents)
{
    std::vector<Unpaid> rests;
    Money owed;
    for (const sales::Document& document : documents) {
        rests.push_back({document.number(), document.amounts().total, document.amountsToReverse().rest()});
        owed += rests.back().reste;
    }
    Money excess = documents.empty() ? Money() : owed - partyBalance(books, side, party);
    for (Unpaid& rest : rests) {
        const Money taken = std::clamp(excess, Money(), std::max(rest.reste, Money()));
        rest.reste -= taken;
        excess -= taken;
    }
    return rests;
}

void lowerCredit(Books& books, const Payment& payment)
{
    if (payment.side == Side::Client)
        post(books, ClientEntry{.nom = payment.party,
                                .cin = ledgerCin(books, payment.party),
                                .date = now(),
                                .datee = today(),
                                .mont = payment.amount,
                                .op = op::debit,
                                .cre = "Paiement",
                                .obs = payment.note});
    else
        post(books, SupplierEntry{.bia = payment.party,
                                  .date = today(),
                                  .mont = payment.amount,
                                  .nat = op::settled,
                                  .obs = payment.note});
}

} // namespace

QStringList listLedgerClients(Books& books)
{
    return listClientsOf(books, books.amr);
}

QStringList listCreditClients(Books& books)
{
    return listClientsOf(books, books.cre);
}

void forgetListedClients(Books& books)
{
    books.nom.clear();
}

QString ledgerCin(const Books& books, const QString& client)
{
    return cinIn(books.amr, client);
}

QString registeredCin(const Books& books, const QString& client)
{
    return cinIn(books.cre, client);
}

std::vector<Unpaid> listUnpaid(Books& books, Side side, const QString& party)
{
    std::vector<Unpaid> documents = payableOn(books, side, party, openDocuments(books, side, party));
    std::erase_if(documents, [side](const Unpaid& document) { return !isWorthPaying(side, document.reste); });
    books.imp.replace(documents);
    return documents;
}

QString paymentNote(Side side, Whole number)
{
    return "Paiement facture n°: " + (side == Side::Client ? padded(number) : digits(number));
}

Verdict checkWithinRest(const Books& books, const Payment& payment, Money rest)
{
    return refuseIf(payment.amount > rest, "AVERTISSEMENT",
                    "MONTANT NON AUTORISE RESSAYER AVEC UN AUTRE MONTATANT IFERIEUR OU EGALE A " +
                        padded(rest.rounded()) + (payment.side == Side::Client ? "  " : "   ") + currency(books));
}

Verdict checkPaymentFunds(const Books& books, const Payment& payment)
{
    return payment.side == Side::Supplier ? checkBoxCanPay(books, payment.box, payment.amount) : Verdict();
}

Verdict recordPayment(Books& books, const Payment& payment)
{
    const std::vector<sales::Document> open = openDocuments(books, payment.side, payment.party);
    const std::vector<Unpaid> rests = payableOn(books, payment.side, payment.party, open);
    const auto paid = std::ranges::find(rests, payment.number, &Unpaid::num);
    const bool found = paid != rests.end();
    const sales::Document document = found ? open[std::size_t(paid - rests.begin())] : sales::Document{payment.side};
    const auto checks = {checkMovement(payment.box, payment.amount), checkPaymentFunds(books, payment),
                         checkWithinRest(books, payment, found ? paid->reste : Money())};
    return commitUnless(books, "le paiement", checks, [&] {
        audit(books, payment.note);
        lowerCredit(books, payment);
        for (Stored<Line> line : document.lines) {
            line.av += payment.amount;
            line.reste -= payment.amount;
            books.atf.update(line);
        }
        post(books, boxEntry(books, payment.side == Side::Client ? op::in : op::out, payment.box, payment.amount,
                             payment.note));
    });
}

std::vector<Unpaid> relistUnpaid(Books& books, const Payment& payment)
{
    // The rests listed add up to no more than the balance, and the payment lowers both alike.
    std::vector<Unpaid> documents;
    for (Unpaid document : books.imp.all()) {
        if (document.num == payment.number)
            document.reste -= payment.amount;
        if (isWorthPaying(payment.side, document.reste))
            documents.push_back(document);
    }
    books.imp.replace(documents);
    return documents;
}

void recordCarryOver(Books& books, const CarryOver& credit)
{
    books.commit("le report de crédit", [&] {
        if (credit.side == Side::Client) {
            audit(books, "Report crédit pour  : " + credit.party.trimmed());
            post(books, ClientEntry{.nom = credit.party,
                                    .cin = registeredCin(books, credit.party),
                                    .date = {today()},
                                    .mont = credit.amount,
                                    .op = op::credit,
                                    .obs = credit.note,
                                    .uti = currentUser(books)});
        } else {
            audit(books, "report credit pour  : " + credit.party.trimmed());
            post(books, SupplierEntry{.bia = credit.party,
                                      .date = today(),
                                      .mont = credit.amount,
                                      .nat = op::owed,
                                      .obs = credit.note,
                                      .uti = currentUser(books)});
        }
    });
}

} // namespace korvale::treasury
