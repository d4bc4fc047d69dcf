/*
 * Keeps the brands, references and depots, and carries a new name over to the records that repeat
 * it. Small tests select the records of a brand, reference or depot, and are shared by the
 * searches and by the changes made inside Books::commit. The lots in frrk decide how far a change
 * goes: with stock it reaches lots and journal lines, without stock it stays in the lists.
 */
#include "catalogue/legacy.h"

namespace korvale::catalogue {
namespace {

QString storedForm(const QString& typed)
{
    return upper(typed.trimmed());
}

// 1050 units give "10.50", 1005 give "10.05" and 1000 give "10". The padding keeps 5 centimes from
// reading like 50.
QString categoryOf(Money face)
{
    const qint64 centimes = face.units() % 100;
    return digits(face.units() / 100) + (centimes ? '.' + digits(centimes).rightJustified(2, '0') : QString());
}

// With this overload carries(Reference) can compare a category held as text as well as one held as
// money.
QString categoryOf(dbf::Text text)
{
    return text.trimmed();
}

// The tests that a record of any table carries a brand, a reference or a depot.

auto carries(const Brand& brand)
{
    // Fits any record type that has a field `nou`. Only the typed name is put in upper case here;
    // the stored one is just trimmed, so it must already be in upper case to match.
    return [name = storedForm(brand.nou)]<class R>(const Row<R>& row) { return row[&R::nou].trimmed() == name; };
}

auto carries(const Reference& reference)
{
    // Brand, reference and category must all agree. Case does not matter for the reference, as
    // both sides are normalised. The category is compared as text, so a face value of 1050 units
    // matches "10.50".
    return [=, branded = carries(Brand{reference.nou})]<class R>(const Row<R>& row) {
        return branded(row) && storedForm(row[&R::ism]) == storedForm(reference.ism) &&
               categoryOf(row[&R::cat]) == reference.cat.trimmed();
    };
}

auto carries(const Depot& depot)
{
    // Matches by number alone, whatever depot name the record holds; isDepot() also wants the
    // name.
    return [cd = depot.cd]<class R>(const Row<R>& row) { return row[&R::cd] == cd; };
}

template <class Test> bool anyInStock(const Books& books, Test test)
{
    // A lot emptied to 0 does not count as stock, while one with a negative quantity does.
    return books.frrk.any([&](const Row<Lot>& lot) { return test(lot) && lot[&Lot::qte] != 0; });
}

auto isDepot(const Depot& depot)
{
    return [=](const Row<Depot>& row) {
        return row[&Depot::cd] == depot.cd && row[&Depot::han].trimmed() == storedForm(depot.han);
    };
}

} // namespace

QString recordName(const Brand& brand)
{
    return "la marque " + upper(brand.nou.trimmed());
}

QString recordName(const Reference& reference)
{
    return "la référence " + upper(reference.ism.trimmed());
}

QString recordName(const Depot& depot)
{
    return "le dépôt " + upper(depot.han.trimmed());
}

std::optional<Brand> findBrand(const Books& books, const Brand& brand)
{
    return books.nou.find(carries(brand));
}

bool isInStock(const Books& books, const Brand& brand)
{
    return anyInStock(books, carries(brand));
}

// Appends without looking for a duplicate; findBrand() answers that question.
void add(Books& books, const Brand& brand)
{
    books.commit(recordName(brand).toStdString(), [&] { books.nou.append({upper(brand.nou)}); });
}

void change(Books& books, const Brand& before, const Brand& after)
{
    // Generic, so that one lambda serves the different record types that have a field `nou`.
    const auto rename = [&](auto& record) { record.nou = upper(after.nou); };
    books.commit(recordName(after).toStdString(), [&] {
        books.nou.updateAll(carries(before), rename);
        // Has to be asked before the lots are renamed below, since it looks for them under the old
        // name.
        if (!isInStock(books, before))
            return void(books.ism.updateFirst(carries(before), rename));
        books.ism.updateAll(carries(before), rename);
        books.chhal.updateAll(carries(before), rename);
        books.atf.updateAll(carries(before), rename);
        books.frrk.updateAll(carries(before), rename);
    });
}

void remove(Books& books, const Brand& brand)
{
    books.commit("la suppression de la marque " + brand.nou.trimmed().toStdString(),
                 [&] { books.nou.removeFirst(carries(brand)); });
}

QStringList categories(const Books& books)
{
    QStringList values;
    books.cat.scan([&](const Row<Card>& card) { values.push_back(categoryOf(card[&Card::cat])); });
    // Several cards can share a face value. The first of each is kept, so the values stay in
    // catalogue order.
    values.removeDuplicates();
    return values;
}

std::optional<Reference> findReference(const Books& books, const Reference& reference)
{
    return books.ism.find(carries(reference));
}

bool isInStock(const Books& books, const Reference& reference)
{
    return anyInStock(books, carries(reference));
}

void add(Books& books, const Reference& reference)
{
    books.commit(recordName(reference).toStdString(), [&] {
        books.ism.append({upper(reference.cat), upper(reference.nou), upper(reference.ism)});
    });
}

void change(Books& books, const Reference& before, const Reference& after)
{
    const auto rename = [&](auto& record) { record.ism = after.ism; };
    books.commit(recordName(after).toStdString(), [&] {
        books.ism.updateFirst(carries(before), [&](Reference& reference) { reference.ism = upper(after.ism); });
        // Asked while the lots still bear the old reference. The return leaves only the lambda, so
        // the change already made to the list stands.
        if (!isInStock(books, before))
            return;
        books.chhal.updateAll(carries(before), rename);
        books.atf.updateAll(carries(before), rename);
        books.frrk.updateAll(carries(before), rename);
    });
}

void remove(Books& books, const Reference& reference)
{
    books.commit("la suppression de la référence " + reference.ism.trimmed().toStdString(),
                 [&] { books.ism.removeFirst(carries(reference)); });
}

std::optional<Depot> depotNumbered(const Books& books, Whole number)
{
    return books.han.find(where(&Depot::cd, number));
}

std::optional<Depot> depotNamed(const Books& books, const QString& name)
{
    return books.han.find([&](const Row<Depot>& row) { return row[&Depot::han].trimmed() == storedForm(name); });
}

QStringList depotNumbers(const Books& books)
{
    QStringList numbers;
    books.han.scan([&](const Row<Depot>& depot) { numbers.push_back(digits(depot[&Depot::cd])); });
    return numbers;
}

bool isInStock(const Books& books, const Depot& depot)
{
    return anyInStock(books, carries(depot));
}

Verdict checkFixedDepot(const Depot& before, const std::optional<Depot>& after)
{
    const auto isFixed = [](const Depot& depot) {
        return depot.cd == numberOf(Place::Main) || depot.cd == numberOf(Place::Small);
    };
    // Same number and same name: at most the location differs, and that is allowed even for the
    // two fixed depots.
    if (after && after->cd == before.cd && upper(after->han) == before.han)
        return {};
    // Both sides are tested, so a fixed depot cannot be altered and no other depot can take its
    // number. For a removal `after` is empty and only `before` counts.
    if (isFixed(before) || (after && isFixed(*after)))
        return Refusal{"AVERTISSEMENT",
                       "LE GRAND STOCK ET LE PETIT STOCK NE PEUVENT ETRE NI RENOMMES, NI RENUMEROTES, NI SUPPRIMES"};
    return {};
}

Verdict add(Books& books, const Depot& depot)
{
    // A duplicate is a record with both the same number and the same name.
    if (books.han.any(isDepot(depot)))
        return Refusal{"INFORMATION", "DEPOT DEJA SAISIE"};
    books.commit(recordName(depot).toStdString(), [&] {
        books.han.append({depot.cd, upper(depot.han), upper(depot.loc)});
    });
    return {};
}

void change(Books& books, const Depot& before, const Depot& after)
{
    const auto rename = [&](auto& record) { record.han = upper(after.han); };
    books.commit(recordName(after).toStdString(), [&] {
        // The record keeps its number, which is how carries() finds the depot's lots and journal
        // lines afterwards.
        books.han.updateFirst(isDepot(before), [&](Depot& depot) {
            depot = {depot.cd, upper(after.han), upper(after.loc)};
        });
        // Lots and journal lines are given only the name, so a new location alone ends here.
        if (upper(after.han) == before.han || !isInStock(books, before))
            return;
        books.frrk.updateAll(carries(before), rename);
        books.atf.updateAll(carries(before), rename);
    });
}

// Takes only the depot's own record away and does not ask isInStock(); lots that carry its number
// stay.
void remove(Books& books, const Depot& depot)
{
    books.commit("la suppression du dépôt " + depot.han.trimmed().toStdString(),
                 [&] { books.han.removeFirst(isDepot(depot)); });
}

} // namespace korvale::catalogue
