/*
 * Forks a seller that records sales without end, kills it at a random moment and reopens the same
 * folder to compare the books with the last sale the seller reported through a pipe. Stock, cash
 * and debt must all match one whole number of sales, and the next round carries on from there.
 */
#include "sales/sale.h"
#include "support/shop.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace korvale {
namespace {

using namespace sales;

constexpr Whole opening = 1'000'000;

/// Records sales of two lines, part paid, for ever, and tells the number of each once it is recorded.
[[noreturn]] void keepSelling(const dbf::Path& folder, int acknowledgements)
{
    Books books(folder);
    for (Whole num = nextDocument(books.atf).num;; ++num) {
        std::vector<Line> lines;
        for (const Card& card : books.cat.all())
            lines.push_back(saleLine(catalogue::Stock::key(card, catalogue::Cost(6_pc)), 0_pc, card.cat, 1));
        // The number is sent only after the sale is recorded, so the reader may lag by one sale
        // but never run ahead.
        if (recordSale(books, {Origin::Invoice, num, num, today(), "ALAMI", "A1", true, lines, 12_dh}) ||
            write(acknowledgements, &num, sizeof num) < 0)
            _exit(1);
    }
}

using Crash = Shop;

TEST_F(Crash, AKilledProgramLeavesEveryAcknowledgedSaleAndNoHalfOfAnother)
{
    addLot(addCard("JAWAL", 10_dh), Place::Small, 6_pc, opening);
    addLot(addCard("INWI", 20_dh), Place::Small, 6_pc, opening);
    std::mt19937 random(11);
    Whole sales = 0;
    int rollbacks = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t seller = fork();
        if (seller == 0)
            keepSelling(folder.path(), ends[1]);
        // The parent's copy of the writing end must go, or the draining loop below would never
        // meet the end of the pipe.
        close(ends[1]);

        // The kill falls anywhere within about the time of one sale, however fast the machine is.
        Whole acknowledged = 0;
        ASSERT_GT(read(ends[0], &acknowledged, sizeof acknowledged), 0);
        const auto first = std::chrono::steady_clock::now();
        ASSERT_GT(read(ends[0], &acknowledged, sizeof acknowledged), 0);
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - first) * (random() % 120) / 100);
        kill(seller, SIGKILL);
        waitpid(seller, nullptr, 0);
        while (read(ends[0], &acknowledged, sizeof acknowledged) > 0) {
        }
        close(ends[0]);
        // Looked at before the books are reopened, while the journal is still as the kill left it.
        rollbacks += file_size(folder.path() / "commit.journal") > 0;

        Books reopened(folder.path());
        ASSERT_TRUE(reopened.hold());
        reopened.check();
        sales = reopened.atf.last().num;
        ASSERT_THAT(sales, testing::AnyOf(acknowledged, acknowledged + 1));
        ASSERT_EQ(reopened.atf.sum(&Line::qte), 2 * sales);
        ASSERT_EQ(std::ssize(reopened.ctl.select()), sales);
        ASSERT_EQ(boxBalance(reopened, box::till), 12_dh * sales);
        // Each sale takes one card of 10 and one of 20 at no discount: 30, less 12 paid, leaves 18
        // owed.
        ASSERT_EQ(partyBalance(reopened, Side::Client, "ALAMI"), 18_dh * sales);
        ASSERT_EQ(dump(reopened.frrk, &Lot::qte) + dump(reopened.chhal, &CardTotal::qte),
                  Texts(4, digits(opening - sales)));
    }
    EXPECT_GT(rollbacks, 0) << "no kill fell inside a commit";
}

} // namespace
} // namespace korvale
