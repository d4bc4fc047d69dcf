#include "counter/top_up.h"

#include <QHash>

namespace korvale::counter {
namespace {

// The accounting program's two tables. Fields are found by name, so the widths given here do not matter.

struct Product {
    static constexpr auto file = "produit.DBF";

    QString prod;  ///< name
    Whole res = 0; ///< reserve level
    QString type;

    static dbf::Columns<Product> columns()
    {
        return {{"prod", &Product::prod, 1}, {"res", &Product::res, 1}, {"type", &Product::type, 1}};
    }
};

/// A part of a product's stock.
struct Holding {
    static constexpr auto file = "stk.DBF";

    QString prod;
    Whole qte = 0;

    static dbf::Columns<Holding> columns() { return {{"prod", &Holding::prod, 1}, {"qte", &Holding::qte, 1}}; }
};

const QString rechargeCard = "CARTE DE RECHARGE";

dbf::Path entryOf(const dbf::Path& folder, const char* name)
{
    return dbf::findEntry(folder, name).value_or(folder / name);
}

void copyAccountingFiles(const dbf::Path& working)
{
    const dbf::Path source = entryOf(dbf::driveRoot(working, 'D'), "compta");
    // Were the shop run from that very folder, the earlier copies would be the originals.
    if (std::error_code absent; std::filesystem::equivalent(source, working, absent))
        return;
    for (const char* name : {Product::file, Holding::file})
        dbf::disk().remove(entryOf(working, name));
    for (const char* name : {Product::file, Holding::file})
        dbf::copyFile(entryOf(source, name), working / name);
}

} // namespace

TopUp::TopUp(Books& books) : books_(books)
{
    books.bou1.clear();
    keep({});
}

void TopUp::fetch()
{
    copyAccountingFiles(books_.path());
    QHash<QString, Whole> stock;
    dbf::scanFile<Holding>(entryOf(books_.path(), Holding::file),
                           [&](const Row<Holding>& row) { stock[row[&Holding::prod]] += row[&Holding::qte]; });
    std::vector<Shortfall> found;
    dbf::scanFile<Product>(entryOf(books_.path(), Product::file), [&](const Row<Product>& row) {
        if (row[&Product::type] != rechargeCard)
            return;
        const Product product = row.record();
        if (const Whole missing = product.res - stock.value(product.prod); missing > 0)
            found.push_back({product.prod, missing});
    });
    keep(std::move(found));
}

void TopUp::strike(const QString& product)
{
    std::vector<Shortfall> others = shortfalls_;
    std::erase_if(others, [&](const Shortfall& shortfall) { return shortfall.nom == product; });
    keep(std::move(others));
}

void TopUp::keep(std::vector<Shortfall> shortfalls)
{
    // A product's name may be longer than any card's.
    books_.art.refill([&](dbf::Writer<Line>& out) {
        for (const Shortfall& shortfall : shortfalls)
            out.add({.nom = shortfall.nom.left(width::card), .qte = shortfall.qte});
    });
    shortfalls_ = std::move(shortfalls);
}

} // namespace korvale::counter
