#pragma once
// The running copy of the shop's saved list, and the record it is collected into. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

namespace seekpix {

class UserShopData;

class UserShopDataStore {
public:
    // Keeps the record; a present record's list becomes the running list.
    static void FromUserData(const std::shared_ptr<UserShopData>& record);
    // The record (created when there is none) holding the running list.
    static std::shared_ptr<UserShopData> ToUserData();

    // --- kept with the class; nothing calls these ----------------------------------------------------------
    // Appends the id unless the list holds it.
    static void AddId(std::int32_t id);
    static bool Contains(std::int32_t id);

    static const std::vector<std::int32_t>& Ids() { return ids_; }
    static const std::shared_ptr<UserShopData>& Record() { return record_; }
    // Tests start from an empty store.
    static void Reset();

private:
    static inline std::vector<std::int32_t> ids_;
    static inline std::shared_ptr<UserShopData> record_;
};

}  // namespace seekpix
