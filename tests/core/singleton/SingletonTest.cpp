/*
 * Tests a lazily created singleton, for threads that race to create it and for a constructor that
 * throws, and then an object pool with and without a size limit. The singletons live as long as
 * the process, so their tests skip themselves when an earlier repetition has already created the
 * instance. The pool tests use a fresh pool each and mainly follow its SpawnedCount.
 */
#include "core/singleton/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

#include "core/singleton/ObjectPool.h"

namespace seekpix {
namespace {

std::atomic<int> slowConstructions{0};

class SlowService : public Singleton<SlowService> {
    // The constructor is private, so the base template needs friendship to create the object.
    friend class Singleton<SlowService>;
    SlowService() {
        ++slowConstructions;
        // Widen the window in which a second thread could slip past an unguarded check.
        std::this_thread::yield();
        std::atomic<int> spin{0};
        while (spin.fetch_add(1, std::memory_order_relaxed) < 100000) {
        }
    }
};

TEST(SingletonTest, ThreadsAskingAtOnceCreateOneObject) {
    if (SlowService::HasInstance()) GTEST_SKIP() << "the instance of an earlier repetition lives on";
    constexpr int kThreads = 8;
    // The barrier lets all eight threads go together. Without it the first could finish creating
    // the object before the last had started.
    std::barrier start(kThreads);
    // The vector has its full size from the start and each thread writes its own element, so no
    // lock is needed.
    std::vector<SlowService*> seen(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[static_cast<std::size_t>(i)] = &SlowService::Instance();
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(slowConstructions.load(), 1);
    for (SlowService* s : seen) EXPECT_EQ(s, seen[0]);
}

int failingAttempts = 0;

class FailsOnce : public Singleton<FailsOnce> {
    friend class Singleton<FailsOnce>;
    FailsOnce() {
        // The attempt is counted before the throw: the first call sees 0 and fails, the second
        // sees 1 and succeeds.
        if (failingAttempts++ == 0) throw std::runtime_error("not yet");
    }
};

TEST(SingletonTest, ConstructorErrorLeavesNoInstanceAndReleasesTheLock) {
    if (FailsOnce::HasInstance()) GTEST_SKIP() << "the instance of an earlier repetition lives on";
    EXPECT_THROW(FailsOnce::Instance(), std::runtime_error);
    EXPECT_FALSE(FailsOnce::HasInstance());
    // A lock still held after the failed attempt would show here, as this call has to take the
    // creation path again.
    FailsOnce& created = FailsOnce::Instance();
    EXPECT_EQ(&created, &FailsOnce::Instance());
    EXPECT_EQ(failingAttempts, 2);
}

struct Item {
    int value = 0;
};

TEST(ObjectPoolTest, BoundedPoolCountsEverySpawnAndDropsOverflow) {
    // A pool with a limit of 2 starts with two items ready, so two spawns succeed even though
    // creation is not allowed.
    ObjectPool<Item> pool(2);
    auto first = pool.Spawn(false);
    auto second = pool.Spawn(false);
    auto none = pool.Spawn(false);  // empty stack and no creation: nothing, but counted
    EXPECT_TRUE(first && second);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(pool.SpawnedCount, 3);
    auto created = pool.Spawn(true);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(pool.Recycle(first));
    EXPECT_TRUE(pool.Recycle(second));
    EXPECT_FALSE(pool.Recycle(created));  // full: dropped, yet no longer counted as out
    // Four spawns, including the one that returned nothing, less three recycles leave 1. Recycling
    // null is refused and changes nothing.
    EXPECT_EQ(pool.SpawnedCount, 1);
    EXPECT_FALSE(pool.Recycle(nullptr));
    EXPECT_EQ(pool.SpawnedCount, 1);
    EXPECT_EQ(pool.Spawn(false), second);  // a stack: last in, first out
}

TEST(ObjectPoolTest, UnboundedPoolNeverCountsSpawns) {
    // A size of 0 means no limit, and such a pool starts out empty.
    ObjectPool<Item> pool(0);
    EXPECT_EQ(pool.Spawn(false), nullptr);
    EXPECT_NE(pool.Spawn(true), nullptr);
    EXPECT_EQ(pool.SpawnedCount, 0);
    EXPECT_TRUE(pool.Recycle(std::make_shared<Item>()));
    // Recycling still lowers the count although spawning did not raise it, so it goes from 0 to
    // -1.
    EXPECT_EQ(pool.SpawnedCount, -1);
    EXPECT_EQ(pool.IdleCount(), 1u);
}

}  // namespace
}  // namespace seekpix
