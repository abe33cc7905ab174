#pragma once
// A node of PooledLinkedList. A linked node is owned by its predecessor (or the list's head), so a chain
// never holds a cycle; Prev is a plain back pointer.
#include <memory>

namespace seekpix {

template <class T>
struct LruListNode {
    LruListNode* Prev = nullptr;
    std::shared_ptr<LruListNode> Next;
    T Value{};
};

}  // namespace seekpix
