// A long history, written straight into the tables: a commit for each of its documents would take many minutes.

#include "bench.h"

#include <random>

namespace korvale::bench {
namespace {

constexpr int days = 3650;

struct Article {
    Card card;
    Rate rate; ///< at which the shop buys it
    // Pieces in both places together: restock adds to it, sell takes from it, and makeShop writes
    // the final figure to the stock tables.
    Whole held = 0;
};

// References to writers that makeShop holds open in nested refills, so a History must not be used
// after those callbacks end.
struct Writers {
    dbf::Writer<Line>& atf;
    dbf::Writer<CashEntry>& san;
    dbf::Writer<ClientEntry>& amr;
    dbf::Writer<SupplierEntry>& amri;
    dbf::Writer<AuditLine>& ctl;
};

// Plays the shop's life forward, one day at a time: restock, sales, expenses, then the till's
// surplus. Counters and running balances kept in members tie the tables together, so the order of
// the calls is the order of the records. The generator's fixed seed makes the same choices on
// every run.
class History {
public:
    // The parties are read once, here, so addParties must come first: pick divides by the number
    // it is given, which must not be zero.
    History(std::vector<Article>& articles, const Books& books, Writers out)
        : articles_(articles), clients_(books.cre.all()), suppliers_(books.bia.all()), out_(out)
    {}

    void write(int lines)
    {
        // Day 3650 is today and day 1 is 3,649 days earlier. With no lines asked for, the body
        // does not run and even the opening fund is left out.
        for (int day = 1; day <= days && lines > 0; ++day) {
            date_ = today().addDays(day - days);
            if (day == 1)
                cash(op::in, "Fonds de départ", Money::whole(6'000'000), box::safe);
            restock();
            // Sales go on until the day's share is reached, purchase lines included: of 500,000
            // lines, 136 by the end of day 1, 273 by day 2 and all on the last day. A sale may
            // pass the day's share by a few lines but not the total. The product is 64-bit because
            // an int would overflow from about 590,000 lines.
            while (written_ < qint64(lines) * day / days)
                sell(std::min<qint64>(1 + pick(5), lines - written_));
            cash(op::out, "Sortie de caisse    Frais du jour", Money::whole(20 + pick(150)), box::till, yes);
            // Two entries of equal amount move the surplus, so the overall balance ends where it
            // was: a till of 9,500 sends 7,500 to the safe and keeps 2,000.
            if (const Money surplus = till_ - Money::whole(2000); surplus > Money()) {
                cash(op::in, "OPERATION ENTRE CAISSE", surplus, box::safe);
                cash(op::out, "OPERATION ENTRE CAISSE", surplus, box::till);
            }
        }
    }

private:
    int pick(std::size_t count) { return int(random_() % count); }
    /// What is older than two months has been paid since.
    bool isRecent() const { return date_.daysTo(today()) < 60; }

    void cash(const QString& kind, const QString& text, Money amount, const QString& place, const QString& expense = {})
    {
        const Money change = kind == op::in ? amount : -amount;
        // till_ follows the till alone, while bal runs over both boxes: 100 spent from the safe
        // lowers bal and leaves till_ as it is.
        till_ += place == box::till ? change : Money();
        // The right side still reads the previous entry, from which the next number and balance
        // are made.
        cash_ = {cash_.num + 1, date_, kind, text, amount, cash_.bal + change, administrator, place, expense};
        out_.san.add(cash_);
    }

    // Gives the lines of one document their shared fields, writes them and adds the audit entry.
    // The caller must have advanced num_ already, and passes as paid either the whole total or
    // nothing.
    void document(std::vector<Line>& lines, Money paid, const QString& action)
    {
        const Money total = sumOf(lines, &Line::tot);
        // The remainder is at most 136, and 136 × 290 s is 10 h 57 min 20 s, so times lie between
        // 08:30:00 and 19:27:20 and do not pass midnight.
        const QTime time = QTime(8, 30).addSecs(int(written_ % 137) * 290);
        const QString stamp = time.toString("HH:mm:ss.00");
        for (Line& line : lines) {
            line.num = num_;
            line.date = date_;
            line.time = stamp;
            line.totgen = total;
            line.av = paid;
            line.reste = total - paid;
            out_.atf.add(line);
        }
        written_ += std::ssize(lines);
        out_.ctl.add({administrator, {date_, time}, date_, action});
    }

    static Line lineOf(const Article& article, Place place, Whole quantity)
    {
        return {.nom = article.card.nom,
                .cat = article.card.cat,
                .type = article.card.type,
                .qte = quantity,
                .cd = numberOf(place),
                .han = nameOf(place)};
    }

    void restock()
    {
        const QString supplier = suppliers_[std::size_t(pick(suppliers_.size()))].bia;
        std::vector<Line> lines;
        for (Article& article : articles_) {
            // Stock is topped up by 600 once it falls below 400: an article at 399 goes to 999,
            // one at 400 waits.
            if (article.held >= 400)
                continue;
            Line line = lineOf(article, Place::Main, 600);
            line.op = op::purchase;
            line.numb = numb_ + 1;
            line.bia = supplier;
            line.taux = article.rate;
            line.pach = priceAt(line.cat, line.taux);
            line.tot = line.pach * line.qte;
            article.held += line.qte;
            lines.push_back(line);
        }
        if (lines.empty())
            return;
        // The numbers advance only when something is bought, so a day without a purchase leaves no
        // gap. The lines above already carry the value that numb_ takes here.
        ++num_, ++numb_;
        const Money total = sumOf(lines, &Line::tot);
        // Of the purchases made in the last 60 days, about one in four stays owed; the others are
        // paid from the safe at once.
        const bool owed = isRecent() && pick(4) == 0;
        document(lines, owed ? Money() : total, "Facture de vente n°: " + padded(numb_));
        if (owed) {
            // The text shows the purchase number numb_, but the numb field holds num_, the number
            // that the journal lines carry in num.
            owed_ = {.num = owed_.num + 1,
                     .bia = supplier,
                     .date = date_,
                     .mont = total,
                     .nat = op::owed,
                     .obs = "Reste sur la facture N° " + digits(numb_),
                     .bal = owed_.bal + total,
                     .numb = num_};
            out_.amri.add(owed_);
        } else {
            cash(op::out, "PAIEMENT FACTURE N° " + digits(numb_) + '\'' + supplier + '\'', total, box::safe);
        }
    }

    void sell(qint64 count)
    {
        ++num_, ++numf_;
        const bool onCredit = pick(4) == 0;
        const Client client = onCredit ? clients_[std::size_t(pick(clients_.size()))] : Client{};
        std::vector<Line> lines;
        // Takes neighbouring articles from a random start and wraps at the end: of ten articles, a
        // start at 9 and three lines give 9, 0 and 1. No article comes twice while the count does
        // not exceed the number of articles.
        for (std::size_t rank = std::size_t(pick(articles_.size())); std::ssize(lines) < count; ++rank) {
            Article& article = articles_[rank % articles_.size()];
            Line line = lineOf(article, Place::Small, 1 + pick(20));
            line.op = op::sale;
            line.numf = numf_;
            line.cli = client.nom;
            line.cin = client.cin;
            line.pach = Money(article.rate);
            line.taux = onCredit ? client.rateFor(line.type) : Rate::whole(3);
            line.pv = priceAt(line.cat, line.taux);
            line.tot = line.pv * line.qte;
            article.held -= line.qte;
            lines.push_back(line);
        }
        const Money total = sumOf(lines, &Line::tot);
        // An older credit sale is written as settled from the start: its journal lines show
        // nothing left to pay, and the client ledger gets a credit and a debit of the same day
        // that cancel out.
        const bool paid = !onCredit || !isRecent();
        document(lines, paid ? total : Money(), "Facture n° : " + padded(num_));
        const auto book = [&](const QString& kind, const QString& note) {
            // Builds on the last entry: from a balance of 100, a credit of 40 gives 140 and the
            // debit that follows gives 100 again. A debit names no document, so its numf is 0.
            credit_ = {.num = credit_.num + 1,
                       .nom = client.nom,
                       .cin = client.cin,
                       .date = {date_},
                       .datee = date_,
                       .mont = total,
                       .op = kind,
                       .obs = note,
                       .bal = kind == op::credit ? credit_.bal + total : credit_.bal - total,
                       .numf = kind == op::credit ? num_ : 0};
            out_.amr.add(credit_);
        };
        if (onCredit)
            book(op::credit, "RESTE SUR FACTURE N° " + digits(numf_));
        if (onCredit && paid)
            book(op::debit, "Paiement facture n°: " + padded(numf_));
        if (paid)
            cash(op::in, "PAIEMENT FACTURE N° " + digits(numf_) + '\'' + client.nom + '\'', total, box::till);
    }

    std::vector<Article>& articles_;
    const std::vector<Client> clients_;
    const std::vector<Supplier> suppliers_;
    Writers out_;
    std::mt19937 random_{7};
    QDate date_;
    qint64 written_ = 0;
    // num_ counts all documents, numf_ the sales and numb_ the purchases: one purchase and two
    // sales give 3, 2 and 1.
    Whole num_ = 0, numf_ = 0, numb_ = 0;
    Money till_;
    // The last entry written to each ledger, kept for its number and balance.
    CashEntry cash_;
    ClientEntry credit_;
    SupplierEntry owed_;
};

void addParties(Books& books)
{
    const auto rates = [](int hundredths) {
        Rates all;
        for (Rate Rates::*rate : Rates::each)
            all.*rate = Rate::fromUnits(hundredths);
        return all;
    };
    int rank = 0;
    // rank is raised before each client is added, so it runs from 1 to 50 and the rates go round
    // 425, 450 and 400 hundredths.
    for (const QString name :
         {"ALAMI", "BENNANI", "CHRAIBI", "DAOUDI", "FASSI", "IDRISSI", "KABBAJ", "LAHLOU", "SQALLI", "TAZI"})
        for (const QString trade : {"", " EPICERIE", " KIOSQUE", " TABAC", " TELEBOUTIQUE"})
            ++rank, books.cre.append({rates(400 + rank % 3 * 25), name + trade, "KARIM",
                                      "C" + digits(410'000 + rank * 37), digits(rank) + " RUE DES ORANGERS"});
    // rank stands at 50 after ten names with five trades each, so the suppliers are numbered 1, 2
    // and 3.
    for (const QString name : {"ATLAS DISTRIBUTION", "COMPTOIR DU RIF", "SOUSS NEGOCE"})
        books.bia.append({rates(650), rank++ - 49, name});
}

} // namespace

// Creates the books, then fills them in a single commit: parties first, because the history draws
// on them, and stock last, because the history decides it. With no lines, each article simply
// starts with 600 pieces.
void makeShop(const dbf::Path& folder, int lines, const QString& hashedPassword)
{
    createBooks(folder, hashedPassword, {});
    Books books(folder);
    std::vector<Article> articles;
    const auto offer = [&](const QString& type, int value, int rate, const QString& name = {}) {
        const Money face = Money::whole(value);
        articles.push_back({{face, type, familyOf(type), 50, name.isEmpty() ? cardName(type, face) : name},
                            Rate::fromUnits(rate),
                            lines ? 0 : 600});
    };
    for (const QString& type : operators) {
        for (const int value : {5, 10, 20, 30, 50, 100, 200})
            offer(type, value, 650);
        offer(type + expressSuffix, 20, 650);
    }
    offer(otherArticles, 60, 2500, "CHARGEUR");
    offer(otherArticles, 40, 3000, "ECOUTEURS");

    books.commit([&] {
        books.uti.replace({{administrator}});
        books.logo.append({"12, avenue des Palmiers – Merci de votre confiance", "RECHARGES DE L'ATLAS", "FES"});
        addParties(books);
        // A writer is lent for the length of its callback, so the refills are nested to have all
        // five open at once: a single sale can add to four of these tables.
        books.atf.refill([&](auto& atf) {
            books.san.refill([&](auto& san) {
                books.amr.refill([&](auto& amr) {
                    books.amri.refill([&](auto& amri) {
                        books.ctl.refill([&](auto& ctl) {
                            History(articles, books, {atf, san, amr, amri, ctl}).write(lines);
                        });
                    });
                });
            });
        });
        // held has its final value only now that the history has been written.
        for (const auto& [card, rate, held] : articles) {
            books.cat.append(card);
            books.chhal.append({card.cat, card.type, held});
            // The main place gets a third, rounded down, and the small one the rest, so that both
            // add up to held: 700 gives 233 and 467.
            for (const Place place : {Place::Main, Place::Small})
                books.frrk.append({card.nom, card.cat, card.type, numberOf(place), nameOf(place), rate,
                                   priceAt(card.cat, rate), place == Place::Main ? held / 3 : held - held / 3});
        }
    });
}

} // namespace korvale::bench
