// The brands, references and depots of the earlier catalogue. Texts come as typed and are stored in upper case.
#pragma once

#include "data/ledger.h"

namespace korvale::catalogue {

/// What the messages call a record while it is recorded: "la marque ZED", "la référence R1", "le dépôt CENTRE".
QString recordName(const Brand& brand);
QString recordName(const Reference& reference);
QString recordName(const Depot& depot);

std::optional<Brand> findBrand(const Books& books, const Brand& brand);
bool isInStock(const Books& books, const Brand& brand);
void add(Books& books, const Brand& brand);
/// A brand in stock is renamed wherever it stands; another only in the two lists.
void change(Books& books, const Brand& before, const Brand& after);
void remove(Books& books, const Brand& brand);

/// A reference's category is a face value of the catalogue, as text.
QStringList categories(const Books& books);
std::optional<Reference> findReference(const Books& books, const Reference& reference);
bool isInStock(const Books& books, const Reference& reference);
void add(Books& books, const Reference& reference);
void change(Books& books, const Reference& before, const Reference& after);
void remove(Books& books, const Reference& reference);

std::optional<Depot> depotNumbered(const Books& books, Whole number);
std::optional<Depot> depotNamed(const Books& books, const QString& name);
QStringList depotNumbers(const Books& books);
bool isInStock(const Books& books, const Depot& depot);
/// The two stocks can be given a location, and nothing else; `after` is empty for a removal.
Verdict checkFixedDepot(const Depot& before, const std::optional<Depot>& after);
Verdict add(Books& books, const Depot& depot);
/// The new name of a depot in stock reaches its lots and journal lines.
void change(Books& books, const Depot& before, const Depot& after);
void remove(Books& books, const Depot& depot);

} // namespace korvale::catalogue
