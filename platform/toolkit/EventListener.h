#pragma once
// One event of a UI object (click, touch begin, controller change ...): listeners are added with a token that
// removes exactly that listener, or all are cleared at once. Listeners may add or remove listeners while
// the event is being raised; those changes apply from the next call.
#include <functional>
#include <utility>
#include <vector>

#include "platform/toolkit/EventContext.h"

namespace plat::toolkit {

class EventListener {
public:
    using Callback = std::function<void(EventContext&)>;

    int Add(Callback callback) {
        const int token = nextToken_++;
        entries_.push_back({token, std::move(callback)});
        return token;
    }
    // Replaces every listener by this one.
    int Set(Callback callback) {
        Clear();
        return Add(std::move(callback));
    }
    void Remove(int token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() { entries_.clear(); }
    bool IsEmpty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

    // Each listener runs under the engine's callback guard, so one that throws does not stop the others.
    void Call(EventContext& context) const;

private:
    struct Entry {
        int token;
        Callback callback;
    };
    std::vector<Entry> entries_;
    int nextToken_ = 1;
};

}  // namespace plat::toolkit
