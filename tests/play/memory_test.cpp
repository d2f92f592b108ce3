#include <gmock/gmock.h>
#include <malloc.h>

#include "economy/current_town.h"
#include "economy/prices.h"
#include "engine/storage/files.h"
#include "support/test_game.h"

#ifdef ZELLBURY_SANITIZE
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

#ifdef ZELLBURY_SANITIZE
// The sanitizers make a load many times slower, and bring their own allocator.
constexpr int kLoads = 10, kLargeTown = 4;

size_t AllocatedBytes() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
constexpr int kLoads = 50, kLargeTown = 29;

size_t AllocatedBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}
#endif

constexpr int kSmallTown = 0;
// The pools fill during the first rounds of one large and one small town.
constexpr int kFirstRounds = 3;
constexpr double kAllowedGrowth = 1.02;

TEST(MemoryTest, LoadingTheLargeAndTheSmallTownInTurnLeavesItFlat) {
    TestGame game;
    game.clock().frameSeconds = 0.1;
    std::vector<size_t> afterRound;
    for (int round = 0; round < kLoads / 2; ++round) {
        for (const int town : {kLargeTown, kSmallTown}) {
            const Files::Path file = Files::assetFolder() / fmt::format("Town/Qmf{}.zelb", town);
            ASSERT_TRUE(CurrentTown::Instance()->OpenSample(file));
            game.Settle();
            game.RunSeconds(1);  // drawn, so that the renderer's merged meshes count too
            ASSERT_EQ(game.blockCount(), kSampleTownPrices[town].blocks);
        }
        afterRound.push_back(AllocatedBytes());
    }
    const std::string history =
        fmt::format("Bytes after each round: {}", fmt::join(afterRound, " "));
    fmt::print("{}\n", history);
    EXPECT_LE(std::ranges::max(afterRound), afterRound[kFirstRounds - 1] * kAllowedGrowth);
}

}  // namespace
