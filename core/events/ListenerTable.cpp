/*
 * Stores and visits entries in two places chosen by the id's value: listed ids in the flat array,
 * all others in the map. Every method must split the range as Find does, or an entry would be
 * written in one place and looked up in the other.
 */
#include "core/events/ListenerTable.h"

#include <algorithm>

namespace seekpix {

ListenerTable::Entry& ListenerTable::FindOrAdd(EventId id) {
    const auto value = static_cast<std::int32_t>(id);
    Entry& entry = (value >= 0 && value < EventIdCount) ? dense_[static_cast<std::size_t>(value)] : sparse_[value];
    // Array slots exist from the start, so this flag alone makes one count as an entry; for the
    // map, being there is enough.
    entry.present = true;
    return entry;
}

void ListenerTable::Erase(EventId id) {
    const auto value = static_cast<std::int32_t>(id);
    if (value >= 0 && value < EventIdCount) {
        // Clears the flag and drops the table's hold on the list. A broadcast running over that
        // list holds its own reference and carries on.
        dense_[static_cast<std::size_t>(value)] = Entry{};
    } else {
        sparse_.erase(value);
    }
}

std::size_t ListenerTable::EntryCount() const {
    return static_cast<std::size_t>(std::count_if(dense_.begin(), dense_.end(), [](const Entry& e) { return e.present; })) +
           sparse_.size();
}

// The map has no order, so its ids are sorted and visited around the array: with entries -5, 3 and
// 200, the first loop visits -5, the array gives 3 and the last loop continues at 200.
void ListenerTable::ForEach(const std::function<void(EventId, const Entry&)>& visit) const {
    std::vector<std::int32_t> sparseIds;
    sparseIds.reserve(sparse_.size());
    for (const auto& [value, entry] : sparse_) sparseIds.push_back(value);
    std::sort(sparseIds.begin(), sparseIds.end());
    auto it = sparseIds.begin();
    for (; it != sparseIds.end() && *it < 0; ++it) visit(static_cast<EventId>(*it), sparse_.at(*it));
    for (std::size_t i = 0; i < dense_.size(); ++i) {
        if (dense_[i].present) visit(static_cast<EventId>(static_cast<std::int32_t>(i)), dense_[i]);
    }
    for (; it != sparseIds.end(); ++it) visit(static_cast<EventId>(*it), sparse_.at(*it));
}

}  // namespace seekpix
