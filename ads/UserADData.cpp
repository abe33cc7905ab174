/*
 * Passes the ad counters between the saved record's instance and the running store, one direction
 * per method.
 */
#include "ads/UserADData.h"

#include "ads/ADDataStore.h"

namespace seekpix {

void UserADData::Collect() { Instance() = ADDataStore::ToUserData(); }

void UserADData::Apply() { ADDataStore::FromUserData(Instance()); }

}  // namespace seekpix
