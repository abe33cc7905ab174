#pragma once
// The event centre's table: for each event id, either no entry, or an entry holding a listener list that may be
// empty. The game's own ids (0 to 109) sit in a flat array so that a broadcast finds its list without hashing;
// any other 32-bit value goes to a map.
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/events/EventId.h"
#include "core/events/ListenerList.h"

namespace seekpix {

class ListenerTable {
public:
    struct Entry {
        bool present = false;
        ListenerListRef list;  // empty reference: an entry with an empty list
    };

    // The entry of an id, or nullptr when the table has none.
    const Entry* Find(EventId id) const {
        const auto value = static_cast<std::int32_t>(id);
        if (value >= 0 && value < EventIdCount) {
            const Entry& entry = dense_[static_cast<std::size_t>(value)];
            return entry.present ? &entry : nullptr;
        }
        const auto found = sparse_.find(value);
        return found == sparse_.end() ? nullptr : &found->second;
    }

    // The entry of an id, created (with an empty list) when missing.
    Entry& FindOrAdd(EventId id);
    void Erase(EventId id);

    bool Contains(EventId id) const { return Find(id) != nullptr; }
    std::size_t EntryCount() const;
    // Every entry in ascending id order.
    void ForEach(const std::function<void(EventId, const Entry&)>& visit) const;

private:
    // In the table itself, not behind a pointer: a broadcast reaches its entry with one load less.
    std::array<Entry, static_cast<std::size_t>(EventIdCount)> dense_{};
    std::unordered_map<std::int32_t, Entry> sparse_;
};

}  // namespace seekpix
