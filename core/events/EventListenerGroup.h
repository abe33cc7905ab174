#pragma once
// Remembers the listeners that one owner added through it, so that the owner can take them all out at once.
// Taking them out leaves an emptied entry in the table (see EventCenter): later adds treat it as missing,
// broadcasts do nothing, and a direct removal for that id reports that there is no listener to remove.
#include <functional>
#include <vector>

#include "core/events/EventCenter.h"

namespace seekpix {

class EventListenerGroup {
public:
    EventListenerGroup() = default;

    template <class... Args>
    void Add(EventId id, const Callback<Args...>& listener) {
        EventCenter::AddListener(id, listener);
        pairs_.push_back({id, [id, listener] { EventCenter::RemoveKeepingEntry(id, listener); }});
    }

    template <class T, class... P>
    void Add(EventId id, T* target, void (T::*function)(P...)) {
        Add(id, Callback<std::remove_cvref_t<P>...>(target, function));
    }

    void RemoveAll();

    std::size_t Count() const { return pairs_.size(); }

private:
    struct Pair {
        EventId id;
        std::function<void()> remove;  // removes the remembered listener from the id's entry
    };
    std::vector<Pair> pairs_;
};

}  // namespace seekpix
