/*
 * Follows an order from the customer's window to the shop's invoice, by typing keys and then
 * reading the tables. The two windows share the table adis: an unsent line has dem 0 and supp 0,
 * sending sets dem to 1, withdrawing sets supp to 1, and invoicing leaves dem 0 and supp 1. The
 * shop's window works from the lines read when it opened, so some tests change the table behind it
 * to see what it then marks or books. Two tests make file calls fail along the way.
 */
#include "counter/counter_shop.h"
#include "counter/orders.h"
#include "support/presses.h"

namespace korvale::counter {
namespace {

const QString waiting = "Attention: Impossible commande encours d'exploitation...";

class Orders : public CounterShop {
protected:
    Texts flags() const { return dump(books.adis, &OrderLine::nom, &OrderLine::dem, &OrderLine::supp); }

    // The price is derived from the face value and the rate. The closing 1 and 0 are dem and supp,
    // the state of a line that is sent and not yet dealt with.
    void pending(const QString& card, Money face, Rate rate, Whole quantity, const QString& client = "Kiosque Salam")
    {
        books.adis.append({card, face, rate, priceAt(face, rate), quantity, client, 1, 0});
    }
};

TEST_F(Orders, TheCustomerComposesWithdrawsAndSends)
{
    books.cat11.append({.cat = 20_dh, .type = "JAWAL EXP", .nom = "JAWAL EXP 20"});
    Driver w(addOrderTakingWindow, "commande", books);
    EXPECT_FALSE(w.isEnabled("ENVOYER"));
    w.type("Kiosque Salam\n\n");
    EXPECT_EQ(w.rows("cards").last(), "JAWAL EXP 20|JAWAL EXP");
    w.type("\n4.55\n10\n\n\n3\n");
    w.press("INWI");
    w.pick("cards", "INWI 50");
    EXPECT_FALSE(w.isEnabled("rqte"));
    w.type("5\n2\n");
    EXPECT_EQ(w.rows("lines"), Texts({"JAWAL 10|10", "JAWAL 10|3", "INWI 50|2"}));
    // 10.00 less 4.55 % is 9.545, kept as 9.55. The total is 10 × 9.55 + 3 × 9.55 + 2 × 47.50 =
    // 219.15.
    EXPECT_EQ(w.texts({"rtot", "rnom", "rtaux", "rqte"}), Texts({"219.15", "", "5.00", "0"}));
    w.pick("cards", "INWI 20");
    w.type("\n");
    w.snapshot();
    w.type("1");
    w.press("ENVOYER");
    EXPECT_EQ(w.rows("cards"), Texts());
    EXPECT_EQ(dump(books.adis, &OrderLine::cat, &OrderLine::taux, &OrderLine::pv, &OrderLine::client)[0],
              "10.00|4.55|9.55|Kiosque Salam");

    w.pick("lines", "JAWAL 10|3");
    // Picking one JAWAL 10 line withdraws both, as lines go by the name of their card. What
    // remains is 2 × 47.50 + 1 × 19.00 = 114.00.
    EXPECT_EQ(flags(), Texts({"JAWAL 10|1|1", "JAWAL 10|1|1", "INWI 50|1|0", "INWI 20|1|0"}));
    EXPECT_EQ(w.text("rtot"), "114.00");
    w.press("BAYN");
    w.type("\n");
    EXPECT_EQ(w.messages(), Texts({waiting}));
    // A new line was refused while sent ones were pending. Once the last of them are withdrawn,
    // the window accepts a card again.
    w.pick("lines", "INWI 50");
    w.pick("lines", "INWI 20");
    w.pick("cards", "BAYN 10");
    EXPECT_EQ(w.focus(), "rtaux");

    // The shipped list bears the catalogue's names, by which the shop finds the cards.
    w.press("TELE-CARTE");
    EXPECT_EQ(w.rows("cards"),
              Texts({"TELE-CARTE 10|TELE-CARTE", "TELE-CARTE 20|TELE-CARTE", "TELE-CARTE 50|TELE-CARTE",
                     "TELE-CARTE 100|TELE-CARTE", "TELE-CARTE 200|TELE-CARTE"}));
    EXPECT_EQ(dump(books.cat11, &Card::nom).filter(" 200").size(), 6);
    EXPECT_EQ(dump(books.cat11, &Card::nom).size(), 31);
}

TEST_F(Orders, UnsentLinesAreDiscardedAtTheStartAndAtTheEnd)
{
    books.adis.append({.nom = "INWI 20"});
    pending("INWI 50", 50_dh, 5_pc, 1);
    Driver w(addOrderTakingWindow, "commande", books);
    // Opening the window discards the line that was left at dem 0 and keeps the sent one.
    EXPECT_EQ(flags(), Texts({"INWI 20|0|1", "INWI 50|1|0"}));
    EXPECT_EQ(w.rows("lines"), Texts());

    // A sent line still pending would keep the window from taking new ones.
    withdrawCard(books, "INWI 50");
    w.type("\n\n\n4\n1\n\n\n7");
    w.answer(false);
    w.press("QUITTER");
    // Answering no leaves the window open and the new line as it was; answering yes marks the line
    // withdrawn before closing. The two older lines are skipped by mid(2).
    EXPECT_EQ(flags().mid(2), Texts({"JAWAL 10|0|0"}));
    w.answer(true);
    w.press("QUITTER");
    EXPECT_EQ(flags().mid(2), Texts({"JAWAL 10|0|1"}));
    EXPECT_EQ(w.messages().size(), 2);
    EXPECT_FALSE(w.isOpen());
}

TEST_F(Orders, TheInvoicePricesFromTheOrdersFaceValueAndSparesLaterLines)
{
    books.adis.append({.nom = "BAYN 10", .client = "Parti", .dem = 1, .supp = 1});
    // The customer's list gave this card a face value of 12, which the catalogue does not.
    pending("JAWAL 10", 12_dh, 4_pc, 5);
    pending("JAWAL 10", 10_dh, 3_pc, 9, "Autre");
    pending("BAYN 20", 20_dh, 4_pc, 1);
    pending("INWI 50", 50_dh, 5_pc, 11);
    Driver w(addWindows, "adis", books);
    books.adis.append({.nom = "INWI 20", .dem = 1});

    w.pick("order", "BAYN 20");
    EXPECT_EQ(w.messages(), Texts({"AVERTISSEMENT.........: CET ARTICLE NON FIGURE PAS DANS VOTRE STOCK"}));
    w.pick("order", "JAWAL 10|3");
    EXPECT_EQ(w.texts({"rcli", "rtaux", "rqte"}), Texts({"Kiosque Salam", "4.00", "5"}));
    EXPECT_FALSE(w.isEnabled("rtaux"));
    w.type("\n\n\n\n");
    w.pick("order", "INWI 50");
    w.type("\n\n\n");
    EXPECT_EQ(w.messages(),
              Texts({"ATTENTION: QUANTITE  INSSUFISANTE DANS LE STOCK N° 2, LE STOCK CONTIENT 10 UNITE"}));
    w.type("10\n");
    w.snapshot();
    // Owing 532.60 − 522.00 = 10.60 is refused to this client, whereas the 0.50 left by 532.10 is
    // accepted below and entered as credit in the ledger.
    w.type("\n522\n\n");
    EXPECT_EQ(w.messages(),
              Texts({"AVERTISSEMENT: CE CLIENT N'AYANT PAS DROIT AU CREDIT IF FAUT PAYER TOUS LE MONTANT"}));
    EXPECT_EQ(pendingOrder(books).lines.size(), 5u);

    // The invoice closes the whole order as it was read, including BAYN 20, which is not in stock,
    // and the second JAWAL 10, but not INWI 20, which was appended after the window opened.
    const Texts marked = {"BAYN 10|0|1", "JAWAL 10|0|1", "JAWAL 10|0|1", "BAYN 20|0|1", "INWI 50|0|1", "INWI 20|1|0"};
    w.inNextWindow([&](Hands&) { EXPECT_EQ(flags(), marked) << "before the ticket"; });
    w.type("532.1\n\n");
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(auditLog(), Texts(2, "Facture n° :          1"));
    EXPECT_EQ(ledger(), Texts({"Kiosque Salam||10/03/2026|CREDIT|0.50|1|RESTE SUR FACTURE N° 1"}));
    EXPECT_EQ(cash(), Texts({"10/03/2026|ENTREE|532.10|CAISSE|ADMINISTRATEUR|PAIEMENT FACTURE N° 1"}));
    // 12.00 less 4 % is 11.52, and 5 × 11.52 + 10 × 47.50 = 532.60.
    EXPECT_EQ(journal(),
              Texts({"1|10/03/2026|Kiosque Salam|JAWAL 10|PETIT STOCK|6.00|4.00|11.52|5|532.60|532.10|0.50",
                     "1|10/03/2026|Kiosque Salam|INWI 50|PETIT STOCK|8.00|5.00|47.50|10|532.60|532.10|0.50"}));
    // The journal keeps the catalogue's face value of 10.00, though the price came from the
    // order's 12.00.
    EXPECT_EQ(dump(books.atf, &Line::cat), Texts({"10.00", "50.00"}));
    EXPECT_EQ(totals()[2], "INWI|50.00|40");
    EXPECT_THAT(w.reports().at(0).text().toStdString(), testing::HasSubstr("JAWAL 10\n5 11.52 57.60"));
}

TEST_F(Orders, AnOrderLineThatNoEntryCouldGiveIsRefusedAndNothingIsBooked)
{
    const QString refusal = "ATTENTION: La ligne de JAWAL 10 lue dans la table des commandes adis ne peut pas être "
                            "facturée : ";
    // The last case has an acceptable rate and quantity, but 999 999 × 9 999 999.99 comes to more
    // than 9 999 000 000 000, beyond what an invoice can hold. Its own face value replaces the
    // default of 10 dirhams.
    const struct {
        Whole quantity;
        Rate rate;
        QString why;
        Money face = 10_dh;
    } cases[] = {
        {-3, 4_pc, "sa quantité, -3, n'est pas un nombre entier d'au moins 1."},
        {0, 4_pc, "sa quantité, 0, n'est pas un nombre entier d'au moins 1."},
        {5, -50_pc, "son taux n'est pas compris entre 0 et 100 %."},
        {5, 150_pc, "son taux n'est pas compris entre 0 et 100 %."},
        {999999, 0_pc, "ses montants sont trop grands pour être enregistrés.", 9999999.99_dh},
    };
    const Texts stock = lots() + totals();
    for (const auto& line : cases) {
        books.adis.replace({});
        pending("JAWAL 10", line.face, line.rate, line.quantity);
        Driver w(addWindows, "adis", books);
        w.type("\n");
        EXPECT_EQ(w.messages(), Texts({refusal + line.why})) << line.quantity;
        EXPECT_EQ(w.texts({"rnom1", "rtaux", "rqte"}), Texts({"JAWAL 10", "0.00", "0"}));
        EXPECT_EQ(w.rows("smallLots"), Texts());
        // The keys that would take its lot, its rate and its quantity, add it, pay and validate only refuse it again.
        w.pick("order", "JAWAL 10");
        w.type("\n\n\n\n\n\n");
        // One refusal for the pick and one for each of the six Enter keys. Reading the messages
        // empties their list, so the first refusal is not counted again.
        EXPECT_EQ(w.messages(), Texts(7, refusal + line.why));
        EXPECT_EQ(w.rows("lines"), Texts());
        EXPECT_EQ(journal() + cash() + ledger() + auditLog(), Texts());
        EXPECT_EQ(lots() + totals(), stock);
        EXPECT_EQ(flags(), Texts({"JAWAL 10|1|0"}));
    }
}

TEST_F(Orders, LinesAreReplacedAndRemovedAndTheSmallStockIsFed)
{
    post(books, ClientEntry{.nom = "ALAMI", .mont = 30_dh, .op = op::credit});
    pending("JAWAL 10", 10_dh, 4_pc, 5);
    Driver w(addWindows, "adis", books);
    w.select("rnom", "ALAMI");
    EXPECT_EQ(w.texts({"rcli", "rmont1"}), Texts({"ALAMI", "30.00"}));
    // The third round takes lot 6.00 again and replaces its quantity of 5 with 2 instead of adding
    // a line, hence (2 + 1) × 9.60 = 28.80.
    for (const auto& [lot, quantity] : {std::pair{"6.00", "5"}, {"7.00", "1"}, {"6.00", "2"}}) {
        w.pick("order", "JAWAL 10");
        w.pick("smallLots", lot);
        w.type(QString("\n") + quantity + "\n\n");
    }
    EXPECT_EQ(w.messages().size(), 2);
    EXPECT_EQ(w.rows("lines"), Texts({"JAWAL 10|2|JAWAL|10.00", "JAWAL 10|1|JAWAL|10.00"}));
    EXPECT_EQ(w.text("rtotgen"), "28.80");
    // Removing one line removes both of this card. The payment field keeps 28.80, so the balance
    // turns to −28.80 and the invoice cannot be validated.
    w.pick("lines", "JAWAL 10|1");
    EXPECT_EQ(w.texts({"rtotgen", "rav", "rmont"}), Texts({"0.00", "28.80", "-28.80"}));
    EXPECT_FALSE(w.isEnabled("VALIDER LA FACTURE"));

    for (const char* keys : {"-51\n", "30\n\n"}) {
        w.pick("order", "JAWAL 10");
        w.answer(true);
        w.pick("mainLots", "6.00");
        w.snapshot("-transfer");
        w.type(keys);
    }
    EXPECT_EQ(w.messages().value(1), "ATTENTION: QUANTITE NON VALIDE..............");
    w.type("\n\n80\n\n\n\n");
    // The small lot held 50: 50 + 30 transferred − 80 sold = 0, and the 80 are sold at 9.60 for
    // 768.00.
    EXPECT_EQ(lots().mid(0, 2), Texts({"JAWAL 10|1|6.00|70", "JAWAL 10|2|6.00|0"}));
    EXPECT_EQ(dump(books.atf, &Line::cli, &Line::cin, &Line::tot), Texts({"ALAMI|AB1234|768.00"}));
}

TEST_F(Orders, AnAbandonedInvoiceLeavesTheOrderPending)
{
    pending("JAWAL 10", 10_dh, 4_pc, 5);
    Driver w(addWindows, "adis", books);
    w.type("\n\n\n\n\n\n");
    w.press("ANNULER");
    EXPECT_FALSE(w.isEnabled("VALIDER LA FACTURE"));
    EXPECT_EQ(w.rows("order"), Texts());
    w.type("\n");
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(flags() + journal() + auditLog(), Texts({"JAWAL 10|1|0"}));
}

TEST_F(Orders, TwoFailingCallsAtEachStepOfAnOrderMakeOneInvoiceAtMostAndTellTheCustomer)
{
    // Opens the folder with new Books for each reading, as a restarted program would, so that the
    // result comes from the files and not from tables already open.
    const auto restarted = [&](auto read) { return read(Books(folder.path())); };
    const auto sent = [&] {
        return restarted([](const Books& b) { return dump(b.adis, &OrderLine::dem, &OrderLine::supp); });
    };
    const auto invoiced = [&] {
        return sent() + restarted([](const Books& b) { return dump(b.atf, &Line::numf, &Line::nom, &Line::qte); });
    };
    const auto compose = [](Driver& w) { w.type("Kiosque Salam\n\n\n4\n5\n"); };
    const auto take = [](Driver& w) { w.type("\n\n\n\n\n\n"); };
    const Press send{addOrderTakingWindow, "commande", compose, "ENVOYER", "l'envoi de la commande"};
    const Press invoice{addWindows, "adis", take, "VALIDER LA FACTURE", "la facture N° 1"};

    const Outcomes customer = pressWithTwoFailingCalls(folder.path(), send, sent);
    EXPECT_EQ(customer.after, Texts({"1|0"}));
    {
        Driver w(addOrderTakingWindow, "commande", books);
        compose(w);
        w.press("ENVOYER");
    }
    const Outcomes shop = pressWithTwoFailingCalls(folder.path(), invoice, invoiced);
    EXPECT_EQ(shop.after, Texts({"0|1", "1|JAWAL 10|5"}));
    EXPECT_THAT(shop.failedAfterCommit.join(QChar(10)).toStdString(),
                testing::HasSubstr("La table facture du dossier "));
}

TEST_F(Orders, AnInvoiceBooksOnlyLinesThatAreStillPending)
{
    // Both changes happen while the window is open and already holds the line: in one it is
    // invoiced elsewhere, in the other the customer withdraws it.
    const std::function<void(Books&)> changes[] = {
        [](Books& shop) {
            const PendingOrder order = pendingOrder(shop);
            sales::Sale sale = startInvoice(shop, order);
            sale.lines = {sales::saleLine({"JAWAL 10", 10_dh, "JAWAL", catalogue::Cost(6_pc)}, 4_pc, 9.6_dh, 5)};
            sale.paid = 48_dh;
            ASSERT_FALSE(invoiceOrder(shop, order, sale));
        },
        [](Books& customer) { withdrawCard(customer, "JAWAL 10"); },
    };
    for (const auto& change : changes) {
        books.atf.clear();
        books.adis.clear();
        pending("JAWAL 10", 10_dh, 4_pc, 5);
        // In the withdrawal case this line is still pending at validation, so a mark set on it
        // despite the refusal would show in the comparison.
        pending("INWI 50", 50_dh, 5_pc, 1);
        Driver w(addWindows, "adis", books);
        w.type("\n\n\n\n\n\n");
        change(books);
        const Texts before = flags() + journal();
        w.press("VALIDER LA FACTURE");
        EXPECT_EQ(w.messages(),
                  Texts({"Attention: La recharge JAWAL 10 n'est plus en attente dans cette commande : "
                         "elle a déjà été facturée, ou le client l'a retirée. Rien n'a été enregistré."}));
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(flags() + journal(), before);
    }
}

TEST_F(Orders, TheInvoiceAndTheMarksLandTogether)
{
    pending("JAWAL 10", 10_dh, 4_pc, 5);
    const PendingOrder order = pendingOrder(books);
    sales::Sale sale = startInvoice(books, order);
    sale.lines = {sales::saleLine({"JAWAL 10", 10_dh, "JAWAL", catalogue::Cost(6_pc)}, 4_pc, 9.6_dh, 5)};
    sale.paid = 48_dh;
    // The state joins the marks, the invoice lines and the cash entry, so a failure between any
    // two of these writes shows.
    expectAllOrNothing([&] { invoiceOrder(books, order, sale); }, [&] { return flags() + journal() + cash(); });
}

} // namespace
} // namespace korvale::counter
