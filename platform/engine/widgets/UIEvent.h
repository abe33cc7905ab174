#pragma once
// The event of a widget (a button's click, an input field's edit): listeners run in the order they were
// added, each inside the engine's guard, so a listener that throws is logged as "Exception" and the ones
// after it still run. A listener removed by an earlier one during the same Invoke does not run.
//
// A listener is either a member function of an object, identified by (object, member function) so that its
// owner can remove it with the same two names it added it with, or any function, removed by the token
// AddListener returned.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

namespace plat::engine {

template <class... Args>
class UIEvent {
public:
    using Function = std::function<void(Args...)>;

    int AddListener(Function function) {
        const int token = nextToken_++;
        listeners_.push_back({token, nullptr, {}, std::move(function)});
        return token;
    }
    template <class T>
    void AddListener(T* target, void (T::*method)(Args...)) {
        listeners_.push_back({nextToken_++, target, KeyOf(method), [target, method](Args... args) {
                                  (target->*method)(std::forward<Args>(args)...);
                              }});
    }

    void RemoveListener(int token) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.token == token; });
    }
    // Removes the latest listener added with this object and member function; nothing when there is none.
    template <class T>
    void RemoveListener(T* target, void (T::*method)(Args...)) {
        const std::string key = KeyOf(method);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (it->target == target && it->method == key) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        const std::vector<Listener> running = listeners_;
        for (const Listener& l : running) {
            const bool present = std::any_of(listeners_.begin(), listeners_.end(),
                                             [&](const Listener& x) { return x.token == l.token; });
            if (present) GuardCallback([&] { l.function(args...); });
        }
    }

private:
    struct Listener {
        int token;
        const void* target;
        std::string method;  // the member function's bytes: equal for the same member of the same class
        Function function;
    };
    template <class M>
    static std::string KeyOf(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    std::vector<Listener> listeners_;
    int nextToken_ = 1;
};

}  // namespace plat::engine
