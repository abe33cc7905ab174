#pragma once
// The rows of a config table by id, enumerated in the order in which their ids were first added. Readers
// build their lists (languages, story lines, the collection, ad placements) in this order; putting a row
// under an id that is present replaces the row and keeps the id's place.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace seekpix {

template <class Row>
class ConfigRowMap {
public:
    using RowPtr = std::shared_ptr<Row>;
    using const_iterator = typename std::vector<RowPtr>::const_iterator;

    void Put(std::int32_t id, RowPtr row) {
        if ((rows_.size() + 1) * 2 > slots_.size()) Rehash(std::max<std::size_t>(16, slots_.size() * 2));
        Slot& slot = SlotOf(id);
        if (slot.position != 0) {
            rows_[slot.position - 1] = std::move(row);
            return;
        }
        slot = Slot{id, static_cast<std::uint32_t>(rows_.size() + 1)};
        rows_.push_back(std::move(row));
    }

    RowPtr Get(std::int32_t id) const {
        if (slots_.empty()) return nullptr;
        const Slot& slot = const_cast<ConfigRowMap*>(this)->SlotOf(id);
        return slot.position == 0 ? nullptr : rows_[slot.position - 1];
    }

    bool Contains(std::int32_t id) const { return Get(id) != nullptr; }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    void clear() {
        rows_.clear();
        slots_.clear();
    }
    void reserve(std::size_t n) {
        rows_.reserve(n);
        std::size_t wanted = 16;
        while (wanted < n * 2) wanted *= 2;
        if (wanted > slots_.size()) Rehash(wanted);
    }

    const_iterator begin() const { return rows_.begin(); }
    const_iterator end() const { return rows_.end(); }

private:
    // The index is open addressing over a power-of-two array at most half full: a lookup by id is a
    // multiplication and a probe or two, and filling a table allocates no node per row.
    struct Slot {
        std::int32_t id = 0;
        std::uint32_t position = 0;  // 1 + the row's place in rows_; 0 for an empty slot
    };

    Slot& SlotOf(std::int32_t id) {
        const std::size_t mask = slots_.size() - 1;
        // The high half of a 64-bit product mixes every bit of the id into the slot's position.
        std::size_t i = static_cast<std::size_t>((std::uint64_t{static_cast<std::uint32_t>(id)} * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        while (slots_[i].position != 0 && slots_[i].id != id) i = (i + 1) & mask;
        return slots_[i];
    }

    void Rehash(std::size_t size) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(size, Slot{});
        for (const Slot& slot : old)
            if (slot.position != 0) SlotOf(slot.id) = slot;
    }

    std::vector<RowPtr> rows_;
    std::vector<Slot> slots_;
};

}  // namespace seekpix
