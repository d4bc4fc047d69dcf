/*
 * Presses the recording button of one window after another while two calls fail, and checks what
 * the user is then told against what the tables hold. The fixture records an invoice, a cash entry
 * and a voucher; the table in the test gives each window its keys, its button and the words that
 * name the operation. The loop hands a row to pressWithTwoFailingCalls together with state(),
 * which reads the folder afresh.
 */
#include "catalogue/stock.h"
#include "purchasing/voucher.h"
#include "sales/sale.h"
#include "shell/windows/windows.h"
#include "support/presses.h"

namespace korvale::shell {
namespace {

/// A shop that has sold an invoice and bought a voucher today, both of 10 JAWAL 10 and part paid.
class Recordings : public Shop {
protected:
    Recordings()
    {
        stockUp();
        // The optional is dereferenced below without a test, so JAWAL 10 has to be in the
        // catalogue at this point.
        const std::optional<Card> jawal = books.cat.find(where(&Card::nom, "JAWAL 10"));
        // Ten cards at 9.60 dh come to 96 dh; the 40 dh paid with the sale leave 56 dh owed.
        const Line sold = sales::saleLine(catalogue::Stock::key(*jawal, catalogue::Cost(6_pc)), 4_pc, 9.60_dh, 10);
        // Taken from the journal before the sale is written. The rows that cancel or return the
        // invoice type 1 and expect N° 1, so they rely on this being the first document.
        const NextDocument next = nextDocument(books.atf);
        EXPECT_FALSE(sales::recordSale(
            books, {sales::Origin::Invoice, next.num, next.numf, today(), "ALAMI", "AB1234", true, {sold}, 40_dh}));
        post(books, CashEntry{.date = today(), .op = op::in, .des = "APPORT", .mont = 100_dh, .caisse = box::safe});
        EXPECT_FALSE(purchasing::recordVoucher(
            books, {purchasing::Origin::Voucher, today(), "ATLAS", {purchasing::lineAtRate(*jawal, 6_pc, 10)}, 50_dh}));
    }

    /// What a new start finds of what the windows below record; the audit log is left out, since a refusal writes it.
    Texts state() const
    {
        // Opens the folder anew instead of asking the fixture's books, so that only what reached
        // the disk counts. A window that records in a further table needs that table added here,
        // or a half-written record would go unseen.
        const Books b(folder.path());
        return dump(b.atf, &Line::num, &Line::op, &Line::nom, &Line::qte, &Line::av, &Line::ann, &Line::dateann) +
               dump(b.san, &CashEntry::op, &CashEntry::mont, &CashEntry::caisse) +
               dump(b.amr, &ClientEntry::op, &ClientEntry::mont) + dump(b.amri, &SupplierEntry::mont) +
               dump(b.frrk, &Lot::nom, &Lot::cd, &Lot::taux, &Lot::qte) + dump(b.chhal, &CardTotal::qte) +
               dump(b.banq, &BankEntry::mont) + dump(b.bank, &Bank::bank) + dump(b.cat, &Card::nom, &Card::se) +
               dump(b.cre, &Client::nom, &Client::cin) + dump(b.bia, &Supplier::cd, &Supplier::bia) +
               dump(b.nou, &Brand::nou);
    }
};

/// A window that records, and what a failure after its commit must name, if anything there touches the disk.
struct Recording {
    // Filled in order: the windows, the window's name, the keys that prepare it, the button under
    // test, the words for the operation and, where the window asks first, its question.
    Press press;
    // Null skips the check in the loop below.
    const char* afterCommit = nullptr;
};

TEST_F(Recordings, TwoFailingCallsAfterAnyCommitAreToldAsWhatTheTablesHold)
{
    // Shared by recette and depenses, which differ in the amount. It is captured by copy because
    // the returned function outlives this call.
    const auto cash = [](const char* amount) {
        return [=](Driver& w) {
            w.type("\n\n");
            w.select("rcaisse", box::till);
            w.type(QString(amount) + "\nApport\n");
        };
    };
    // Stops short of ENREGISTRER: for one row below that button is the press under test, while the
    // other presses it as preparation.
    const auto newArticle = [](Driver& w) {
        w.press("NOUVEAU");
        w.press("AUTRES");
        w.type("etui\n15\n");
    };
    const Recording recordings[] = {
        {{addWindows, "facture",
          [](Driver& w) {
              w.press("rann");
              w.type("1\n10032026\n");
          },
          "ANNULER LA FACTURE", "l'annulation de la facture N° 1",
          "ATTENTION: VOULEZ VOUS VRAIMENT ANNUMER CETE FACTURE, LES INFORMATIONS DE CETE FACTURE SERONT SUPPRIMEES  "
          "?"},
         "La table art du dossier"},
        {{addWindows, "achat",
          [](Driver& w) {
              w.press("rann");
              w.type("1\n10032026\n");
          },
          "ANNULER LE BON ", "l'annulation du bon d'achat N° 1",
          "ATTENTION: VOULEZ VOUS VRAIMENT ANNUMER CE BON, LES INFORMATIONS DE CE BON SERONT SUPPRIMEES  ?"},
         "La table art du dossier"},
        {{addWindows, "recette", cash("250"), "ENREGISTRER", "l'entrée de caisse"}},
        {{addWindows, "depenses", cash("30"), "ENREGISTRER", "la sortie de caisse"}},
        {{addWindows, "intercaisse",
          [](Driver& w) {
              w.type("\n");
              w.select("rcaisse", box::till);
              w.type("20\n");
          },
          "VALIDER", "le versement de la caisse au coffre"}},
        {{addWindows, "vosk",
          [](Driver& w) {
              w.press("CAISSE>>>>LUMO VOSK");
              w.type("20\n");
              w.select("rcaisse", box::till);
              w.type("Dépôt\n");
          },
          "ENREGISTRER", "le transfert du compte de réserve"}},
        {{addWindows, "credit",
          [](Driver& w) {
              w.type("\nA\n\n20\n");
              w.select("rcaisse", box::till);
              w.type("\n");
          },
          "ENREGISTRER", "le paiement"}},
        {{addWindows, "affect", [](Driver& w) { w.type("\n\n\n4\n"); }, "VALIDER", "la répartition du stock"}},
        {{addWindows, "bank", [](Driver& w) { w.type("\nposte\n"); }, "ENREGISTRER", "la banque POSTE"}},
        {{addWindows, "nou", newArticle, "ENREGISTRER", "la recharge ETUI"}},
        {{addWindows, "nou",
          [&](Driver& w) {
              // The article has to exist before SUPPRIMER, the press under test, can remove it.
              newArticle(w);
              w.press("ENREGISTRER");
          },
          "SUPPRIMER", "la suppression de la recharge ETUI",
          "CONFIRMATION: VOUS VOULEZ VRAIMENT SUPPRIMER CET ARTICLE  ?"}},
        {{addWindows, "client", [](Driver& w) { w.type("\nk9\nKarim\n\n\n\n\n\n\nFès\n"); }, "ENREGISTRER",
          "le client KARIM"}},
        {{addWindows, "four", [](Driver& w) { w.type("\n7\nSouss\n"); }, "ENREGISTRER", "le fournisseur SOUSS"}},
        {{addWindows, "marque", [](Driver& w) { w.type("\nzed\n"); }, "ENREGISTRER", "la marque ZED"}},
        {{addWindows, "retour",
          [](Driver& w) {
              // Invoice and line come from the fixture; 2 of its 10 cards are returned.
              w.pick("invoices", "1|ALAMI");
              w.pick("lines", "JAWAL 10|");
              w.type("2\n\n");
          },
          "VALIDER", "le retour sur la facture N° 1"}},
    };
    for (const Recording& recording : recordings) {
        // Both nou rows leave the same trace, so the window's name alone does not tell creation
        // from deletion.
        SCOPED_TRACE(recording.press.window.toStdString());
        const Outcomes outcomes = pressWithTwoFailingCalls(folder.path(), recording.press, [&] { return state(); });
        // Set for the two cancellations only. EXPECT, unlike ASSERT, lets the remaining windows
        // run after a mismatch.
        if (recording.afterCommit) {
            EXPECT_THAT(outcomes.failedAfterCommit.join('\n').toStdString(), testing::HasSubstr(recording.afterCommit));
        }
    }
}

} // namespace
} // namespace korvale::shell
