#pragma once
// The one channel through which the game's modules talk. A module adds a listener for an event id; another
// broadcasts the id with zero to five arguments; every listener of that id runs at once, on the broadcaster's
// thread, in the order the listeners were added.
//
// A broadcast reaches the listeners only when its argument types are exactly their signature; otherwise it
// reaches nobody and reports nothing. The argument types are the declared types at the call, decayed, with
// one mapping for C++: a character pointer or array (a string literal) counts as std::string, the game's text
// type. Pass explicit template arguments to name the types outright: Broadcast<UserResourceType, int>(...).
//
// Main thread only: the table has no lock.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/events/Callback.h"
#include "core/events/CallbackSignature.h"
#include "core/events/EventId.h"
#include "core/events/ListenerList.h"
#include "core/events/ListenerTable.h"

namespace seekpix {

class EventListenerGroup;

namespace detail {
template <class A>
struct BroadcastArgument {
    using type = std::decay_t<A>;
};
template <>
struct BroadcastArgument<const char*> {
    using type = std::string;
};
template <>
struct BroadcastArgument<char*> {
    using type = std::string;
};
template <class A>
using BroadcastArgumentT = typename BroadcastArgument<std::decay_t<A>>::type;
}  // namespace detail

class EventCenter {
public:
    // Fixed texts of the centre's errors. The add-mismatch text takes the event's name, the stored signature and
    // the new listener's signature, in that order.
    static constexpr const char* AddMismatchFormat =
        "Cannot add a listener to event {}: its listeners have signature {}, the new listener has signature {}";
    static constexpr const char* NoListenerText = "Cannot remove a listener: the event has no listener to remove";
    static constexpr const char* RemoveMismatchText =
        "Cannot remove a listener: its signature differs from the signature of the event's listeners";

    template <class... Args>
    static void AddListener(EventId id, const Callback<Args...>& listener) {
        OnListenerAdding(id, kCallbackSignature<Args...>);
        auto& entry = Table().FindOrAdd(id);
        entry.list = ListenerList<Args...>::Appended(static_cast<const ListenerList<Args...>*>(entry.list.get()), listener);
    }

    template <class T, class... P>
    static void AddListener(EventId id, T* target, void (T::*function)(P...)) {
        AddListener(id, Callback<std::remove_cvref_t<P>...>(target, function));
    }

    template <class... Args>
    static void RemoveListener(EventId id, const Callback<Args...>& listener) {
        if (!OnListenerRemoving(id, kCallbackSignature<Args...>)) return;
        auto& entry = *const_cast<ListenerTable::Entry*>(Table().Find(id));
        entry.list = ListenerList<Args...>::WithoutLast(static_cast<const ListenerList<Args...>&>(*entry.list), listener);
        OnListenerRemoved(id);
    }

    template <class T, class... P>
    static void RemoveListener(EventId id, T* target, void (T::*function)(P...)) {
        RemoveListener(id, Callback<std::remove_cvref_t<P>...>(target, function));
    }

    // Explicit template arguments name the signature; without them it is formed from the arguments.
    template <class... Args>
    static void Broadcast(EventId id, const std::type_identity_t<Args>&... args)
        requires(sizeof...(Args) > 0)
    {
        BroadcastExact<Args...>(id, args...);
    }

    template <class... A>
    static void Broadcast(EventId id, A&&... args) {
        // Arguments of the signature's own types pass by reference; a string literal becomes one std::string
        // for the whole broadcast.
        BroadcastExact<detail::BroadcastArgumentT<A>...>(
            id, static_cast<const detail::BroadcastArgumentT<A>&>(args)...);
    }

    static const ListenerTable& GetListeners() { return Table(); }

    // For tests: the broadcasts that reached nobody because the id's listeners take other argument types,
    // the centre's one silent failure, counted by id and the two signatures in the order first seen.
    // EventSignatureAudit tells the ones the game makes on purpose from the rest.
    struct SignatureMismatch {
        EventId id;
        const CallbackSignature* broadcast;
        const CallbackSignature* listeners;
        int count;
    };
    static const std::vector<SignatureMismatch>& SignatureMismatches();
    static void ClearSignatureMismatches();

    // A listener removed during a broadcast still runs in that broadcast, so an object taken out of service by
    // a listener (a screen controller its facade removes on a close event, say) must not be freed until every
    // broadcast now running has returned. Outside a broadcast the object is let go at once.
    static void KeepAliveWhileBroadcasting(std::shared_ptr<const void> object);
    static bool IsBroadcasting() { return broadcastDepth_ > 0; }

private:
    friend class EventListenerGroup;

    template <class... Args>
    static void BroadcastExact(EventId id, const std::type_identity_t<Args>&... args) {
        const ListenerTable::Entry* entry = Table().Find(id);
        if (!entry || !entry->list) return;
        if (!SameSignature(entry->list->Signature(), kCallbackSignature<Args...>)) {
            RecordSignatureMismatch(id, kCallbackSignature<Args...>, entry->list->Signature());
            return;
        }
        // Holding the list keeps it alive and unchanged while listeners add or remove listeners.
        const ListenerListRef held = entry->list;
        const BroadcastDepth depth;
        for (const auto& listener : static_cast<const ListenerList<Args...>*>(held.get())->Listeners()) {
            listener(args...);
        }
    }

    // Removal on behalf of a listener group: no signature check and no error, and an entry left empty stays.
    template <class... Args>
    static void RemoveKeepingEntry(EventId id, const Callback<Args...>& listener) {
        auto* entry = const_cast<ListenerTable::Entry*>(Table().Find(id));
        if (!entry || !entry->list || !SameSignature(entry->list->Signature(), kCallbackSignature<Args...>)) return;
        entry->list = ListenerList<Args...>::WithoutLast(static_cast<const ListenerList<Args...>&>(*entry->list), listener);
    }

    // Counts the broadcasts running (nested ones included); the last to return lets the kept objects go.
    struct BroadcastDepth {
        BroadcastDepth() { ++broadcastDepth_; }
        ~BroadcastDepth() {
            if (--broadcastDepth_ == 0 && keptObjects_) ReleaseKeptObjects();
        }
        BroadcastDepth(const BroadcastDepth&) = delete;
        BroadcastDepth& operator=(const BroadcastDepth&) = delete;
    };
    static inline int broadcastDepth_ = 0;
    static inline bool keptObjects_ = false;
    static void ReleaseKeptObjects();

    static bool SameSignature(const CallbackSignature& a, const CallbackSignature& b) {
        return &a == &b || *a.type == *b.type;
    }
    // Inline, so that a broadcast reaches its list without a call. Never destroyed: listeners may be removed
    // by objects torn down after static destruction has begun.
    static ListenerTable& Table() {
        static ListenerTable* const table = new ListenerTable();
        return *table;
    }
    [[gnu::cold]] static void RecordSignatureMismatch(EventId id, const CallbackSignature& broadcast,
                                                      const CallbackSignature& listeners);
    static void OnListenerAdding(EventId id, const CallbackSignature& signature);
    // False when the id has no entry (nothing to remove, and no error).
    static bool OnListenerRemoving(EventId id, const CallbackSignature& signature);
    static void OnListenerRemoved(EventId id);
};

}  // namespace seekpix
