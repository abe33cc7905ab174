#pragma once
// The rows of a config table by id, enumerated in the order in which their ids were first added. Readers
// build their lists (languages, story lines, the collection, ad placements) in this order; putting a row
// under an id that is present replaces the row and keeps the id's place.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace seekpix {

template <class Row>
class ConfigRowMap {
public:
    using RowPtr = std::shared_ptr<Row>;
    using const_iterator = typename std::vector<RowPtr>::const_iterator;

    void Put(std::int32_t id, RowPtr row) {
        const auto [it, added] = index_.try_emplace(id, rows_.size());
        if (added) rows_.push_back(std::move(row));
        else rows_[it->second] = std::move(row);
    }

    RowPtr Get(std::int32_t id) const {
        const auto it = index_.find(id);
        return it == index_.end() ? nullptr : rows_[it->second];
    }

    bool Contains(std::int32_t id) const { return index_.count(id) != 0; }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    void clear() {
        rows_.clear();
        index_.clear();
    }
    void reserve(std::size_t n) {
        rows_.reserve(n);
        index_.reserve(n);
    }

    const_iterator begin() const { return rows_.begin(); }
    const_iterator end() const { return rows_.end(); }

private:
    std::vector<RowPtr> rows_;
    std::unordered_map<std::int32_t, std::size_t> index_;
};

}  // namespace seekpix
