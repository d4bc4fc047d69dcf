// Suppliers and clients entitled to credit. They come as typed, and are stored and sought in upper case.
#pragma once

#include "data/ledger.h"

namespace korvale::catalogue {

/// What the messages call a party while it is recorded: "le client ALAMI", "le fournisseur ATLAS".
QString recordName(const Supplier& supplier);
QString recordName(const Client& client);

std::optional<Supplier> supplierNamed(const Books& books, const QString& name);
/// Whether the supplier has a ledger entry of an amount other than 0.
bool hasCredit(const Books& books, const Supplier& supplier);
/// A new supplier has no rates yet.
Verdict addSupplier(Books& books, const Supplier& typed);
/// The new name reaches the supplier's open orders and, when it has credit, its ledger entries, journal lines and
/// earlier cheques.
void changeSupplier(Books& books, const Supplier& before, const Supplier& typed);
/// A supplier stays while it has credit or an open order, whose debt would otherwise be owed to nobody.
Verdict checkRemoval(const Books& books, const Supplier& supplier);
void removeSupplier(Books& books, const Supplier& supplier);

std::optional<Client> clientNamed(const Books& books, const QString& name);
std::optional<Client> clientWithCin(const Books& books, const QString& cin);
bool hasCredit(const Books& books, const Client& client);
Verdict addClient(Books& books, const Client& typed);
/// The new name and CIN also reach the client's ledger entries and journal lines.
void changeClient(Books& books, const Client& before, const Client& typed);
void removeClient(Books& books, const Client& client);

/// The names that a drop-down offers.
QStringList partyNames(const Books& books, Side side);
/// What a drop-down says when it has no name to offer.
Refusal noPartyYet(Side side);

} // namespace korvale::catalogue
