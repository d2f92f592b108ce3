/*
 * Checks that pooled containers return to their pool when a lease ends and are lent again emptied
 * but with their room kept. Each test fills a pool inside a block, lets the leases end there, then
 * looks at which container comes back.
 */
#include "core/pools.h"

#include <gtest/gtest.h>

namespace Qz::Utils {
namespace {

TEST(ListPoolTest, LendsTheSmallestListThatFitsOrElseTheLargest) {
    // A type of its own, so that no other test has filled the pool.
    struct Item {};
    using Pool = ListPool<Item>;
    {
        std::vector<PooledList<Item>> leases;
        for (const int capacity : {8, 16, 4, 8}) leases.push_back(Pool::Get(capacity));
        for (auto& lease : leases) lease.emplace_back();
    }
    EXPECT_EQ(Pool::Get(1).capacity(), 4u);
    EXPECT_EQ(Pool::Get(8).capacity(), 8u);
    EXPECT_EQ(Pool::Get(9).capacity(), 16u);
    // Nothing in the pool holds 20, so the largest is lent.
    EXPECT_EQ(Pool::Get(20).capacity(), 16u);

    // Both leases are held at once, so the second has to settle for the next size down.
    const auto largest = Pool::Get(), next = Pool::Get();
    EXPECT_EQ(largest.capacity(), 16u);
    EXPECT_EQ(next.capacity(), 8u);
    EXPECT_TRUE(largest.empty());
}

TEST(DictPoolTest, ADictionaryComesBackEmptyWithItsRoom) {
    using Pool = DictPool<int, char>;
    {
        auto first = Pool::Get(1000);
        first[1] = 'a';
        EXPECT_TRUE(Pool::Get(4).empty());
    }
    const auto again = Pool::Get(4);
    EXPECT_TRUE(again.empty());
    EXPECT_GE(again.bucket_count(), 1000u);
}

}  // namespace
}  // namespace Qz::Utils
