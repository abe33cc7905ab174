#pragma once
// A recency list with a lookup table: the front is the most recent entry, the back the oldest. The
// resource manager keeps its eviction list in one.
#include <unordered_map>

#include "core/assets/PooledLinkedList.h"

namespace seekpix {

template <class T>
class LruList {
public:
    LruList() = default;
    LruList(const LruList&) = delete;
    LruList& operator=(const LruList&) = delete;
    ~LruList() { Clear(); }

    void Insert(const T& value) {
        auto found = nodes_.find(value);
        if (found != nodes_.end()) {
            list_.MoveToHead(found->second);
            return;
        }
        nodes_.emplace(value, list_.AddFirst(value));
    }

    void Remove(const T& value) {
        auto found = nodes_.find(value);
        if (found == nodes_.end()) return;
        auto* node = found->second;
        nodes_.erase(found);
        list_.Remove(node);
    }

    void RemoveBack() {
        if (auto* tail = list_.Tail()) Remove(T(tail->Value));
    }

    // The oldest value, or a default (empty) value when the list is empty.
    T Back() const { return list_.Tail() ? list_.Tail()->Value : T{}; }
    T Front() const { return list_.Head() ? list_.Head()->Value : T{}; }

    int Count() const { return static_cast<int>(nodes_.size()); }
    bool Contains(const T& value) const { return nodes_.count(value) != 0; }

    bool MoveToFront(const T& value) {
        auto found = nodes_.find(value);
        if (found == nodes_.end()) return false;
        list_.MoveToHead(found->second);
        return true;
    }

    void Clear() {
        while (list_.Count() > 0) RemoveBack();
    }

private:
    PooledLinkedList<T> list_;
    std::unordered_map<T, typename PooledLinkedList<T>::Node*> nodes_;
};

}  // namespace seekpix
