/*
 * Copies the id list between the running copy and the saved record, holding on to the record so
 * that later collects fill the same object.
 */
#include "game/shop/UserShopDataStore.h"

#include <algorithm>

#include "game/shop/UserShopData.h"

namespace seekpix {

void UserShopDataStore::FromUserData(const std::shared_ptr<UserShopData>& record) {
    record_ = record;
    // A null record leaves the running list as it was; the next ToUserData makes a new record for
    // it.
    if (record_) ids_ = record_->Ids;
}

std::shared_ptr<UserShopData> UserShopDataStore::ToUserData() {
    if (!record_) record_ = std::make_shared<UserShopData>();
    record_->Ids = ids_;
    return record_;
}

void UserShopDataStore::AddId(std::int32_t id) {
    if (!Contains(id)) ids_.push_back(id);
}

bool UserShopDataStore::Contains(std::int32_t id) { return std::find(ids_.begin(), ids_.end(), id) != ids_.end(); }

void UserShopDataStore::Reset() {
    ids_.clear();
    record_.reset();
}

}  // namespace seekpix
