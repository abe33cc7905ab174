#pragma once
// A stack of reusable records, handed out as shared pointers so that a record taken back while someone
// still refers to it stays valid memory. MaxCount bounds how many idle records are kept; SpawnedCount
// counts records handed out and not yet returned.
#include <memory>
#include <vector>

#include "core/assets/ResourceErrorLog.h"

namespace seekpix {

template <class T>
class RecordPool {
public:
    explicit RecordPool(int maxCount) : maxCount_(maxCount) {
        if (maxCount > 0) {
            stack_.reserve(static_cast<std::size_t>(maxCount));
            for (int i = 0; i < maxCount; ++i) stack_.push_back(std::make_shared<T>());
        }
    }

    std::shared_ptr<T> Spawn() {
        std::shared_ptr<T> item;
        if (!stack_.empty()) {
            item = std::move(stack_.back());
            stack_.pop_back();
        }
        if (!item) item = std::make_shared<T>();
        ++spawnedCount_;
        return item;
    }

    // False for none (reported) and for a record dropped because the stack is full.
    bool Recycle(std::shared_ptr<T> item) {
        if (!item) {
            ReportResourceError("RecordPool: recycle of a null record");
            return false;
        }
        --spawnedCount_;
        if (maxCount_ > 0 && static_cast<int>(stack_.size()) >= maxCount_) return false;
        stack_.push_back(std::move(item));
        return true;
    }

    int MaxCount() const { return maxCount_; }
    int SpawnedCount() const { return spawnedCount_; }
    int IdleCount() const { return static_cast<int>(stack_.size()); }

private:
    std::vector<std::shared_ptr<T>> stack_;
    int maxCount_;
    int spawnedCount_ = 0;
};

}  // namespace seekpix
