/*
 * Passes the saved list between the record's shared instance and UserShopDataStore, in both
 * directions.
 */
#include "game/shop/UserShopData.h"

#include "game/shop/UserShopDataStore.h"

namespace seekpix {

void UserShopData::Collect() { Instance() = UserShopDataStore::ToUserData(); }

void UserShopData::Apply() { UserShopDataStore::FromUserData(Instance()); }

}  // namespace seekpix
