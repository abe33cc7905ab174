#pragma once
// A doubly linked list whose nodes come from (and go back to) a RecordPool, so that steady insertion and
// removal allocate nothing.
#include <memory>

#include "core/assets/LruListNode.h"
#include "core/assets/RecordPool.h"

namespace seekpix {

template <class T>
class PooledLinkedList {
public:
    using Node = LruListNode<T>;
    static constexpr int NodePoolCapacity = 50;

    PooledLinkedList() = default;
    PooledLinkedList(const PooledLinkedList&) = delete;
    PooledLinkedList& operator=(const PooledLinkedList&) = delete;
    // Unlinks node by node: a long chain of owning pointers must not be destroyed recursively.
    ~PooledLinkedList() {
        while (head_) head_ = std::move(head_->Next);
    }

    Node* Head() const { return head_.get(); }
    Node* Tail() const { return tail_; }
    int Count() const { return count_; }

    Node* AddFirst(T value) {
        auto node = nodePool_.Spawn();
        node->Prev = nullptr;
        node->Next.reset();
        node->Value = std::move(value);
        return AddFirstNode(std::move(node));
    }

    Node* AddFirstNode(std::shared_ptr<Node> node) {
        if (!node) return nullptr;
        Node* raw = node.get();
        raw->Prev = nullptr;
        if (head_) {
            head_->Prev = raw;
            raw->Next = std::move(head_);
        } else {
            tail_ = raw;
        }
        head_ = std::move(node);
        ++count_;
        return raw;
    }

    Node* AddLast(T value) {
        auto node = nodePool_.Spawn();
        node->Prev = nullptr;
        node->Next.reset();
        node->Value = std::move(value);
        return AddLastNode(std::move(node));
    }

    Node* AddLastNode(std::shared_ptr<Node> node) {
        if (!node) return nullptr;
        Node* raw = node.get();
        raw->Next.reset();
        if (tail_) {
            raw->Prev = tail_;
            tail_->Next = std::move(node);
        } else {
            head_ = std::move(node);
        }
        tail_ = raw;
        ++count_;
        return raw;
    }

    void Remove(Node* node) {
        // A node that is not linked here (no predecessor, not the head) would otherwise take the head with it.
        if (!node || (!node->Prev && node != head_.get())) return;
        std::shared_ptr<Node> owned = Detach(node);
        owned->Value = T{};
        nodePool_.Recycle(std::move(owned));
        --count_;
    }

    void MoveToHead(Node* node) {
        if (!node || node == head_.get()) return;
        if (!node->Prev && !node->Next) return;  // linked to nothing
        std::shared_ptr<Node> owned = Detach(node);
        node->Next = std::move(head_);
        if (node->Next) node->Next->Prev = node;
        head_ = std::move(owned);
        if (!tail_) tail_ = node;
    }

private:
    // Unlinks node and returns the owning pointer that held it; Prev and Next are cleared.
    std::shared_ptr<Node> Detach(Node* node) {
        std::shared_ptr<Node>& slot = node->Prev ? node->Prev->Next : head_;
        std::shared_ptr<Node> owned = std::move(slot);
        if (node == tail_) tail_ = node->Prev;
        if (node->Next) node->Next->Prev = node->Prev;
        slot = std::move(node->Next);
        node->Prev = nullptr;
        node->Next.reset();
        return owned;
    }

    std::shared_ptr<Node> head_;
    Node* tail_ = nullptr;
    RecordPool<Node> nodePool_{NodePoolCapacity};
    int count_ = 0;
};

}  // namespace seekpix
