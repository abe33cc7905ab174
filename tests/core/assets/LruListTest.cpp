/*
 * Tests a doubly linked list that reuses its nodes, and the least-recently-used list with the same
 * kind of front and back handling. The linked list is read in both directions after each kind of
 * move, because a wrong back link stays invisible when walking forward.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/assets/LruList.h"
#include "core/assets/PooledLinkedList.h"

using seekpix::LruList;
using seekpix::PooledLinkedList;

namespace {

// Follows the owning Next links from the head; Backward follows the plain Prev pointers from the
// tail. The two results must mirror each other.
template <class T>
std::vector<T> Forward(const PooledLinkedList<T>& list) {
    std::vector<T> out;
    for (auto* node = list.Head(); node; node = node->Next.get()) out.push_back(node->Value);
    return out;
}
template <class T>
std::vector<T> Backward(const PooledLinkedList<T>& list) {
    std::vector<T> out;
    for (auto* node = list.Tail(); node; node = node->Prev) out.push_back(node->Value);
    return out;
}

}  // namespace

TEST(PooledLinkedList, KeepsBothDirectionsConsistent) {
    PooledLinkedList<int> list;
    auto* two = list.AddFirst(2);
    list.AddFirst(1);
    auto* three = list.AddLast(3);
    EXPECT_EQ(Forward(list), (std::vector{1, 2, 3}));
    list.MoveToHead(three);
    EXPECT_EQ(Forward(list), (std::vector{3, 1, 2}));
    EXPECT_EQ(Backward(list), (std::vector{2, 1, 3}));
    list.MoveToHead(two);  // the tail
    EXPECT_EQ(Forward(list), (std::vector{2, 3, 1}));
    EXPECT_EQ(Backward(list), (std::vector{1, 3, 2}));
    list.Remove(three);  // the middle
    EXPECT_EQ(Forward(list), (std::vector{2, 1}));
    EXPECT_EQ(Backward(list), (std::vector{1, 2}));
    EXPECT_EQ(list.Count(), 2);
    list.Remove(list.Head());
    list.Remove(list.Tail());
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.Tail(), nullptr);
    EXPECT_EQ(list.AddFirstNode(nullptr), nullptr);
    list.Remove(nullptr);

    // Removing a node a second time (it waits unlinked in the node pool) leaves the list as it is.
    list.AddFirst(5);
    auto* six = list.AddLast(6);
    list.Remove(six);
    list.Remove(six);
    // An unlinked node must not be moved to the head either, or a node waiting for reuse would be
    // back in the list.
    list.MoveToHead(six);
    EXPECT_EQ(Forward(list), (std::vector{5}));
    EXPECT_EQ(list.Count(), 1);
}

TEST(PooledLinkedList, ALongListIsDestroyedWithoutRecursion) {
    PooledLinkedList<int> list;
    // The real check is the destructor at the end of the test: Next owns its node, so letting the
    // links destroy each other would nest 200000 calls and could exhaust the stack.
    for (int i = 0; i < 200000; ++i) list.AddLast(i);
    EXPECT_EQ(list.Count(), 200000);
}

TEST(LruList, InsertMovesAnExistingValueToTheFront) {
    LruList<std::shared_ptr<int>> lru;
    auto a = std::make_shared<int>(1), b = std::make_shared<int>(2), c = std::make_shared<int>(3);
    lru.Insert(a);
    lru.Insert(b);
    lru.Insert(c);
    EXPECT_EQ(lru.Back(), a);
    // Inserting a again moves it instead of adding it, so the count stays 3 and b becomes the
    // oldest.
    lru.Insert(a);
    EXPECT_EQ(lru.Count(), 3);
    EXPECT_EQ(lru.Back(), b);
    EXPECT_EQ(lru.Front(), a);
    EXPECT_TRUE(lru.MoveToFront(b));
    EXPECT_EQ(lru.Back(), c);
    EXPECT_FALSE(lru.MoveToFront(std::make_shared<int>(4)));
    lru.RemoveBack();
    EXPECT_FALSE(lru.Contains(c));
    lru.Remove(a);
    // Removing a value that is no longer there changes nothing; b alone remains.
    lru.Remove(a);
    EXPECT_EQ(lru.Count(), 1);
    EXPECT_EQ(lru.Back(), b);
    lru.Clear();
    EXPECT_EQ(lru.Count(), 0);
    EXPECT_EQ(lru.Back(), nullptr);
    EXPECT_EQ(b.use_count(), 1);  // the list let go of every value
}
