/*
 * Keeps the suppliers and clients, and makes a change of name follow into the orders, entries and
 * lines that repeat it. Other tables refer to a party by its name, and for clients by CIN as well,
 * so a record left behind under an old name would lose its owner. Each add, change or removal runs
 * in one Books::commit together with its audit text. The order inside a change matters, because
 * some steps ask what still stands under the old name.
 */
#include "catalogue/parties.h"

namespace korvale::catalogue {
namespace {

/// The test that a field holds a typed name, once that is in its stored form.
template <class R> auto bears(QString R::*field, const QString& typed)
{
    // A typed " zed " finds a stored "ZED  ". The stored side is only trimmed, so it must already
    // be in upper case. The name is captured by value and the test can outlive the typed text.
    return [field, name = upper(typed.trimmed())](const Row<R>& row) { return row[field].trimmed() == name; };
}

Supplier stored(Supplier supplier)
{
    supplier.bia = upper(supplier.bia);
    supplier.col = upper(supplier.col);
    return supplier;
}

Client stored(Client client)
{
    // The pointers lead into the by-value parameter, so the caller's client is left as it was.
    for (QString* text : {&client.nom, &client.prenom, &client.cin, &client.adr})
        *text = upper(*text);
    return client;
}

auto isSupplier(const Supplier& supplier)
{
    // Number and name must both agree, so a supplier sharing just one of them is not taken for
    // this one.
    return [cd = supplier.cd, named = bears(&Supplier::bia, supplier.bia)](const Row<Supplier>& row) {
        return row[&Supplier::cd] == cd && named(row);
    };
}

auto isClient(const Client& typed)
{
    // Compares CIN, name and first name in upper case but without trimming: spaces in the given
    // client must be those of the stored record.
    return [client = stored(typed)](const Row<Client>& row) {
        return row[&Client::cin] == client.cin && row[&Client::nom] == client.nom &&
               row[&Client::prenom] == client.prenom;
    };
}

template <class R> void rename(Table<R>& table, QString R::*field, const QString& before, const QString& after)
{
    table.updateAll(bears(field, before), [&](R& record) { record.*field = after; });
}

/// An order neither executed nor deleted. Its debt is booked under its name only when it is executed.
auto isOpenOrderOf(const Supplier& supplier)
{
    return [named = bears(&PurchaseOrder::bia, supplier.bia)](const Row<PurchaseOrder>& order) {
        return named(order) && order[&PurchaseOrder::exp] != yes;
    };
}

/// Moves the records of a client to its new name and CIN. Those without a CIN follow only if `alsoUnmarked`.
template <class R>
void rename(Table<R>& table, QString R::*name, const Client& before, const Client& after, bool alsoUnmarked)
{
    const QString cin = before.cin.trimmed();
    table.updateAll(
        [&, named = bears(name, before.nom)](const Row<R>& row) {
            // With CIN "A1" before and "B2" after, a record marked "A1" gets the new name and
            // "B2". One that follows only because of `alsoUnmarked` gets the new name and keeps
            // its empty CIN.
            return named(row) && (row[&R::cin].trimmed() == cin || (alsoUnmarked && row[&R::cin].isEmpty()));
        },
        [&](R& record) {
            record.*name = after.nom;
            if (record.cin.trimmed() == cin)
                record.cin = after.cin;
        });
}

} // namespace

QString recordName(const Supplier& supplier)
{
    return "le fournisseur " + upper(supplier.bia.trimmed());
}

QString recordName(const Client& client)
{
    return "le client " + upper(client.nom.trimmed());
}

std::optional<Supplier> supplierNamed(const Books& books, const QString& name)
{
    return books.bia.find(bears(&Supplier::bia, name));
}

bool hasCredit(const Books& books, const Supplier& supplier)
{
    // Looks for a single entry that is not zero and adds nothing up: entries of 100 and -100 still
    // count as credit.
    return books.amri.any([named = bears(&SupplierEntry::bia, supplier.bia)](const Row<SupplierEntry>& entry) {
        return named(entry) && !entry[&SupplierEntry::mont].isZero();
    });
}

Verdict addSupplier(Books& books, const Supplier& typed)
{
    // The same name under another number is not a duplicate here.
    if (books.bia.any(isSupplier(typed)))
        return Refusal{"INFORMATION", "FOURNISSEUR DEJA SAISIE"};
    books.commit(recordName(typed).toStdString(), [&] {
        books.bia.append({{}, typed.cd, upper(typed.bia), {}});
        audit(books, "Ajjout fournisseur : " + typed.bia.trimmed());
    });
    return {};
}

void changeSupplier(Books& books, const Supplier& before, const Supplier& typed)
{
    const Supplier after = stored(typed);
    books.commit(recordName(typed).toStdString(), [&] {
        books.bia.updateAll(bears(&Supplier::bia, before.bia), [&](Supplier& supplier) { supplier = after; });
        // An open order left under the old name would be owed to nobody once executed. A closed one keeps the name
        // of its voucher, and has no lines left.
        books.bn.updateAll(isOpenOrderOf(before), [&](PurchaseOrder& order) { order.bia = after.bia; });
        rename(books.bcomm, &Line::bia, before.bia, after.bia);
        // Must come before the entries in `amri` are renamed, since it looks for them under the
        // old name. The return ends only the lambda, so the supplier, its open orders and its
        // order lines keep their changes.
        if (!hasCredit(books, before))
            return;
        audit(books, "Mise a jour fournisseur : " + typed.bia.trimmed());
        // With the name unchanged there is nothing to carry over to the entries, journal lines and
        // cheques.
        if (after.bia == before.bia)
            return;
        rename(books.amri, &SupplierEntry::bia, before.bia, after.bia);
        rename(books.atf, &Line::bia, before.bia, after.bia);
        rename(books.atf10, &Line::bia, before.bia, after.bia);
        rename(books.siki, &EarlierCheque::bia, before.bia, after.bia);
    });
}

Verdict checkRemoval(const Books& books, const Supplier& supplier)
{
    // An open order blocks the removal even without credit, because its debt is still to be booked
    // under this name.
    if (hasCredit(books, supplier) || books.bn.any(isOpenOrderOf(supplier)))
        return Refusal{"CONFIRMATION", "IMPOSSIBLE DE SUPPRIMER CE FOURNISSEUR  IL A DES CREDITS"};
    return {};
}

void removeSupplier(Books& books, const Supplier& supplier)
{
    books.commit("la suppression du fournisseur " + upper(supplier.bia.trimmed()).toStdString(), [&] {
        books.bia.removeFirst(isSupplier(supplier));
        audit(books, "supprission fournisseur : " + supplier.bia.trimmed());
    });
}

std::optional<Client> clientNamed(const Books& books, const QString& name)
{
    // The name is handed over as given, with no trimming or change of case, unlike in
    // supplierNamed().
    return books.cre.find(where(&Client::nom, name));
}

std::optional<Client> clientWithCin(const Books& books, const QString& cin)
{
    // Both sides are trimmed and put in upper case, so a CIN stored in lower case is found too.
    return books.cre.find(
        [&](const Row<Client>& row) { return upper(row[&Client::cin].trimmed()) == upper(cin.trimmed()); });
}

bool hasCredit(const Books& books, const Client& client)
{
    return books.amr.any([named = bears(&ClientEntry::nom, client.nom),
                          marked = bears(&ClientEntry::cin, client.cin)](const Row<ClientEntry>& entry) {
        // Name and CIN must stand on the same entry, so the credit of a namesake with another CIN
        // is not counted.
        return named(entry) && marked(entry) && !entry[&ClientEntry::mont].isZero();
    });
}

Verdict addClient(Books& books, const Client& typed)
{
    // Only name and CIN are compared: a different first name does not make a new client.
    if (books.cre.any([named = bears(&Client::nom, typed.nom), marked = bears(&Client::cin, typed.cin)](
                          const Row<Client>& row) { return named(row) && marked(row); }))
        return Refusal{"INFORMATION", "CLIENT DEJA SAISIE"};
    books.commit(recordName(typed).toStdString(), [&] {
        books.cre.append(stored(typed));
        audit(books, "Ajjout  client : " + typed.nom.trimmed());
    });
    return {};
}

void changeClient(Books& books, const Client& before, const Client& typed)
{
    const Client after = stored(typed);
    books.commit(recordName(typed).toStdString(), [&] {
        audit(books, "Mise a jour client : " + typed.nom.trimmed());
        // Must come before `sole` is worked out below. While this record still bore the old name,
        // the search for others of that name would find it, and `sole` would always be false.
        books.cre.updateFirst(isClient(before), [&](Client& client) { client = after; });
        // Entries and lines are matched by name and CIN alone, so a change of first name or
        // address ends here.
        if (after.nom == before.nom && after.cin == before.cin)
            return;
        // Returns carry no CIN. Such a record is this client's only if nobody else goes by the old name.
        const bool sole = !QStringList{"", counterClient, reserveAccount}.contains(before.nom.trimmed()) &&
                          !books.cre.any(bears(&Client::nom, before.nom));
        // If only the CIN changed, the client itself still bears the name and `sole` is false.
        // Records without a CIN are then passed over, and lose nothing, as their name is still
        // right.
        rename(books.amr, &ClientEntry::nom, before, after, sole);
        rename(books.atf, &Line::cli, before, after, sole);
        rename(books.atf10, &Line::cli, before, after, sole);
    });
}

// Removes the client's own record only; entries and lines under its name stay.
void removeClient(Books& books, const Client& client)
{
    books.commit("la suppression du client " + upper(client.nom.trimmed()).toStdString(), [&] {
        books.cre.removeFirst(isClient(client));
        audit(books, "Supprission du client : " + client.nom.trimmed());
    });
}

QStringList partyNames(const Books& books, Side side)
{
    return side == Side::Client ? books.cre.texts(&Client::nom) : books.bia.texts(&Supplier::bia);
}

Refusal noPartyYet(Side side)
{
    return side == Side::Client ? Refusal{"Clients", "ENTRER SVP VOS CLIENTS............"}
                                : Refusal{"Fournisseurs", "ENTRER SVP VOS FOURNISSEURS............"};
}

} // namespace korvale::catalogue
