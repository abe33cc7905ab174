#pragma once
// A stack of reusable plain objects, filled with MaxCount objects when it is made. SpawnedCount counts the
// objects handed out and not yet returned; a spawn from a bounded pool counts even when it yields nothing, so
// that the count stays the number of spawn calls not yet matched by a recycle. Main thread only.
#include <memory>
#include <vector>

namespace seekpix {

template <class T>
class ObjectPool {
public:
    explicit ObjectPool(int maxCount) : MaxCount(maxCount) {
        for (int i = 0; i < maxCount; ++i) stack_.push_back(std::make_shared<T>());
    }

    std::shared_ptr<T> Spawn(bool createIfEmpty) {
        if (MaxCount <= 0) return createIfEmpty ? std::make_shared<T>() : nullptr;
        std::shared_ptr<T> item;
        if (!stack_.empty()) {
            item = std::move(stack_.back());
            stack_.pop_back();
        }
        if (!item && createIfEmpty) item = std::make_shared<T>();
        ++SpawnedCount;
        return item;
    }

    // True when the item went back onto the stack; an item offered to a full pool is dropped.
    bool Recycle(std::shared_ptr<T> item) {
        if (!item) return false;
        --SpawnedCount;
        if (MaxCount > 0 && static_cast<int>(stack_.size()) >= MaxCount) return false;
        stack_.push_back(std::move(item));
        return true;
    }

    std::size_t IdleCount() const { return stack_.size(); }

    const int MaxCount;
    int SpawnedCount = 0;

private:
    std::vector<std::shared_ptr<T>> stack_;
};

}  // namespace seekpix
