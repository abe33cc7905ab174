/*
 * Checks a pool of shared records through its idle and spawned counts, once with a capacity of 100
 * and once with 0.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/assets/RecordPool.h"

using seekpix::RecordPool;

namespace {
struct Record {
    int value = 0;
};
}  // namespace

TEST(RecordPool, ReusesRecordsAndDropsThoseBeyondItsCapacity) {
    RecordPool<Record> pool(100);
    EXPECT_EQ(pool.IdleCount(), 100);
    std::vector<std::shared_ptr<Record>> out;
    for (int i = 0; i < 101; ++i) out.push_back(pool.Spawn());  // the 101st is made new
    EXPECT_EQ(pool.SpawnedCount(), 101);
    // A set of 101 pointers shows that no record was handed out twice while still in use.
    EXPECT_EQ(std::set(out.begin(), out.end()).size(), 101u);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(pool.Recycle(out[i]));
    EXPECT_FALSE(pool.Recycle(out[100]));  // full: dropped, but no longer counted as handed out
    EXPECT_EQ(pool.SpawnedCount(), 0);
    EXPECT_EQ(pool.IdleCount(), 100);
    // Null is refused without touching the counts, so SpawnedCount stays at 0 instead of falling
    // to -1.
    EXPECT_FALSE(pool.Recycle(nullptr));
    EXPECT_EQ(pool.SpawnedCount(), 0);
    EXPECT_EQ(pool.Spawn(), out[99]);  // last in, first out
}

TEST(RecordPool, WithoutCapacityKeepsEverything) {
    // A capacity of 0 means no limit, not room for none.
    RecordPool<Record> pool(0);
    EXPECT_EQ(pool.IdleCount(), 0);
    auto a = pool.Spawn();
    auto b = pool.Spawn();
    EXPECT_TRUE(pool.Recycle(a));
    EXPECT_TRUE(pool.Recycle(b));
    EXPECT_EQ(pool.IdleCount(), 2);
}
