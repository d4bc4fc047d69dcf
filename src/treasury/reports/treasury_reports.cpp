/*
 * Turns ledger extracts into printable reports. Each function gathers its rows and totals first,
 * then sets the heading, the facts above the table, the table itself and the closing figures.
 * Tables are given a ledger with the places of the chosen rows, so an extract must be paired with
 * the ledger it was taken from. Receipts and party accounts start from the sales letterhead, the
 * others from `statement`. `cashListReport` works differently: it fills the work table `rec` and
 * prints from there.
 */
#include "treasury/reports/treasury_reports.h"

#include "sales/reports/document_reports.h"

namespace korvale::treasury {
namespace {

Report statement(const Books& books, const QString& name, const QString& title, const QString& subtitle)
{
    return {.name = name, .title = title, .subtitle = subtitle, .shop = books.logo.first().sos};
}

Figure figure(const Books& books, const QString& label, Money amount, bool strong = false)
{
    return {label, shown(amount) + ' ' + currency(books), strong};
}

/// The amounts of the entries of one kind.
template <class Entry>
Column<Entry> amountsOf(const QString& title, QString Entry::*kind, const QString& wanted, Money total)
{
    // Captures by value, because the column keeps this function after `amountsOf` has returned. An
    // entry of the other kind yields no value instead of a zero, which lets two such columns split
    // one ledger into entries and exits.
    const auto amount = [=](const Entry& entry) {
        return entry.*kind == wanted ? std::optional(entry.mont) : std::nullopt;
    };
    // The total is the one the extract already summed, so it has to come from the same rows and
    // the same kind as the column.
    return Column<Entry>(title, amount, 13).totalling(total);
}

Column<CashEntry> entriesOf(const Extract& cash)
{
    return amountsOf("Entrées", &CashEntry::op, op::in, cash.up);
}

Column<CashEntry> exitsOf(const Extract& cash)
{
    return amountsOf("Sorties", &CashEntry::op, op::out, cash.down);
}

/// The movements of the cash journal: what tells each from the others, then the columns given.
void setCashTable(Report& report, const Books& books, const Extract& cash, const Columns<CashEntry>& more)
{
    Columns<CashEntry> columns = {
        {"Date", &CashEntry::date}, {"N°", &CashEntry::num, 6}, {"Désignation", &CashEntry::des, 48}};
    columns.insert(columns.end(), more.begin(), more.end());
    // The places are row numbers in `books.san`; those of another ledger would point at unrelated
    // movements.
    report.setTable(columns, {books.san, cash.places});
}

const Column<CashEntry> boxColumn{"Caisse", &CashEntry::caisse, 12};

std::vector<Figure> cashTotals(const Books& books, const Extract& cash)
{
    return {figure(books, "Total des entrées", cash.up), figure(books, "Total des sorties", cash.down)};
}

std::vector<Figure> partyFacts(const Books& books, Side side, const QString& party)
{
    // Suppliers have no C.I.N. line, so the ledger is searched for one only on the clients' side.
    if (side == Side::Supplier)
        return {{"Fournisseur", party.trimmed(), true}};
    return {{"Client", party.trimmed(), true}, {"C.I.N", ledgerCin(books, party)}};
}

} // namespace

Report receiptReport(const Books& books, const Payment& payment, Money restBefore, const std::vector<Unpaid>& unpaid)
{
    const bool client = payment.side == Side::Client;
    // The payment is already in the books here, so this is the balance after it. The old balance
    // is rebuilt further down by adding the amount back: 300 now, after a payment of 200, gives
    // 500 before. The document's rest goes the other way, since `restBefore` was taken before the
    // payment: 450 becomes 450 - 200 = 250.
    const Money balance = partyBalance(books, payment.side, payment.party);
    Report report = sales::letterheadReport(books, "RECU", Paper::A5, "REÇU DE PAIEMENT", today());
    report.facts = partyFacts(books, payment.side, payment.party);
    report.facts.insert(report.facts.end(), {{client ? "Facture" : "Bon d'achat", "N° " + digits(payment.number)},
                                             {"Objet", payment.note.simplified()},
                                             {"Caisse", payment.box},
                                             figure(books, "Reste avant paiement", restBefore),
                                             figure(books, "Montant payé", payment.amount, true),
                                             figure(books, "Reste après paiement", restBefore - payment.amount)});
    // Without unpaid documents the receipt has no table at all, rather than an empty one.
    if (!unpaid.empty()) {
        const auto number = [](const Unpaid& document) { return "N° " + digits(document.num); };
        report.setTable<Unpaid>({{client ? "Factures impayées" : "Bons impayés", number},
                                 {"Total", &Unpaid::tot},
                                 Column<Unpaid>("Reste", &Unpaid::reste).summed()},
                                unpaid);
    }
    report.closing = {figure(books, "Ancien solde", balance + payment.amount),
                      figure(books, "Nouveau solde", balance, true)};
    report.remark = sales::totalInWords("Arrêté le présent reçu", payment.amount);
    return report;
}

Report accountReport(const Books& books, Side side, const QString& party)
{
    const Extract account = accountOf(books, side, party);
    Report report = sales::letterheadReport(books, side == Side::Client ? "credit" : "creditf", Paper::A4,
                                            "ETAT DETAILLE DU COMPTE", today());
    report.facts = partyFacts(books, side, party);
    // The two ledgers have different entry types and name their kind field differently, so the
    // columns are built twice. In both, the first amount column raises the balance and the second
    // lowers it, matching `up` and `down` of the extract.
    if (side == Side::Client) {
        using E = ClientEntry;
        report.setTable<E>({{"Date", [](const E& entry) { return entry.date.date; }},
                            {"Observation", &E::obs, 46},
                            amountsOf("Crédit", &E::op, op::credit, account.up),
                            amountsOf("Débit", &E::op, op::debit, account.down)},
                           {books.amr, account.places});
    } else {
        using E = SupplierEntry;
        report.setTable<E>({{"Date", &E::date},
                            {"Observation", &E::obs, 46},
                            amountsOf("Contre", &E::nat, op::owed, account.up),
                            amountsOf("Pour", &E::nat, op::settled, account.down)},
                           {books.amri, account.places});
    }
    // The balance is worked out from the listed entries, not read from a stored one: 500 up and
    // 300 down give 200.
    report.closing = {figure(books, "Solde", account.net(), true)};
    return report;
}

Report bankReport(const Books& books)
{
    const Extract bank = bankLedger(books);
    Report report = statement(books, "banq", "MOUVEMENTS DE LA BANQUE", "Au " + shown(today()));
    report.setTable<BankEntry>({{"Date", &BankEntry::date},
                                {"Observation", &BankEntry::obs, 44},
                                amountsOf("Entrées", &BankEntry::op, op::in, bank.up),
                                amountsOf("Sorties", &BankEntry::op, op::out, bank.down),
                                {"Solde", &BankEntry::bal, 13}},
                               {books.banq, bank.places});
    // Unlike the account report, this takes the running balance of the last bank row, not the
    // difference of the two sums.
    report.closing = {figure(books, "Solde en banque", books.banq.last().bal, true)};
    return report;
}

Report journalReport(const Books& books, Period period)
{
    // With just a period given, the box and the operation stay blank and expenses are not singled
    // out, so all movements of the period are listed and summed.
    const CashExtract cash = cashExtract(books, {period});
    const Money opening = openingBalance(books, period.from);
    Report report = statement(books, "RJ1", "REGISTRE JOURNAL", shown(period));
    report.paper = Paper::A4Landscape;
    // The opening balance leaves out the first day of the period, hence the date of the day before
    // in its label.
    report.facts = {figure(books, "Solde au " + shown(period.from.addDays(-1)), opening, true)};
    setCashTable(report, books, cash, {boxColumn, entriesOf(cash), exitsOf(cash)});
    report.closing = cashTotals(books, cash);
    report.closing.insert(report.closing.begin(), figure(books, "Solde d'ouverture", opening));
    // Holds because the opening balance stops where the period starts: 1000 at the opening, 400 in
    // and 150 out close at 1250.
    report.closing.push_back(figure(books, "Solde de clôture", opening + cash.net(), true));
    return report;
}

Report cashDetailsReport(const Books& books, const CashFilter& filter)
{
    // `filter.op` decides which movements are listed, but the sums cover both directions. That is
    // why the closing figures can show both totals and their difference under a table of entries
    // alone.
    const CashExtract cash = cashExtract(books, filter);
    // Whatever is not `op::in`, a blank operation included, is titled and laid out as exits.
    const bool entries = filter.op == op::in;
    const bool whole = filter.box.isEmpty();
    Report report = statement(books, whole ? "jour1" : "jour", entries ? "DETAILS DES ENTREES" : "DETAILS DES SORTIES",
                              shown(filter.period));
    report.facts = {{"Caisse", filter.box, true}};
    const Column<CashEntry> amounts = entries ? entriesOf(cash) : exitsOf(cash);
    // The box column appears only for the whole journal; for a single box it would hold the same
    // name on each row, and the facts already give it.
    setCashTable(report, books, cash, whole ? Columns<CashEntry>{boxColumn, amounts} : Columns<CashEntry>{amounts});
    report.closing = cashTotals(books, cash);
    report.closing.push_back(figure(books, "Balance", cash.net(), true));
    // Counts all dates, so it generally differs from the balance above, which stops at the period.
    report.closing.push_back(figure(books, whole ? "Avoir général" : "Avoir de la caisse", cash.held));
    return report;
}

Report expensesReport(const Books& books, Period period)
{
    // `op::out` keeps the list to exits. One plain amount column is therefore enough below, and
    // `cash.down` is exactly the sum of the rows listed.
    const CashExtract cash = cashExtract(books, {.period = period, .op = op::out, .expensesOnly = true});
    Report report = statement(books, "RJ", "REGISTRE DES FRAIS", shown(period));
    setCashTable(report, books, cash, {boxColumn, {"Montant", &CashEntry::mont}});
    report.closing = {figure(books, "Total des frais", cash.down, true)};
    return report;
}

Report tillDayReport(const Books& books, QDate day)
{
    // A period that starts and ends on the same day. The operation stays blank so that both
    // directions are listed.
    const CashExtract cash = cashExtract(books, {{day, day}, box::till});
    Report report = statement(books, "RJ100", "RAPPORT DE LA CAISSE", "Journée du " + shown(day));
    setCashTable(report, books, cash, {entriesOf(cash), exitsOf(cash)});
    report.closing = {figure(books, "Net de la journée", cash.net(), true)};
    return report;
}

Report cashListReport(Books& books, Period period, const QString& op)
{
    // Must come first, because everything below reads what it leaves in `rec`. `count` leaves out
    // the heading and the total, which are printed as the opening and closing rows instead.
    const int count = listCash(books, period, op);
    Report report = statement(books, "TOTV", "OPERATIONS DE CAISSE", shown(period));
    // The row function keeps a reference to the books and reads `rec` at each call, so `rec` must
    // stay as `listCash` left it until the rows have been read.
    report.setTable<CashListLine>(
        {{"Date", &CashListLine::date}, {"Désignation", &CashListLine::cli, 60}, {"Montant", &CashListLine::av, 14}},
        {count, [&books](int rank) -> CashListLine { return books.rec.at(RecordNumber(rank + 1)); }});
    const CashListLine total = books.rec.last();
    report.openingRows = {{books.rec.first().cli}};
    // The empty middle cell stands under the description column's neighbour, so that the total
    // falls in the amount column.
    report.closingRows = {{total.cli, {}, shown(total.av)}};
    return report;
}

Report auditReport(const Books& books, Period period)
{
    Report report = statement(books, "ctl", "CONTROLE DES OPERATIONS", shown(period));
    // Lines are chosen by `date1`, while the column shows `date`.
    report.setTable<AuditLine>(
        {{"Date et heure", &AuditLine::date}, {"Utilisateur", &AuditLine::nom, 16}, {"Opération", &AuditLine::op, 52}},
        {books.ctl, auditLines(books, period)});
    return report;
}

} // namespace korvale::treasury
