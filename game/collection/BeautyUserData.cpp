/*
 * Forwards the record's life cycle to BeautyDataStore: Collect replaces the shared instance with
 * the store's record, Apply hands it back.
 */
#include "game/collection/BeautyUserData.h"

#include "game/collection/BeautyDataStore.h"

namespace seekpix {

void BeautyUserData::SetDefaults() { BeautyDataStore::InitDefaults(); }

void BeautyUserData::Collect() { Instance() = BeautyDataStore::ToData(); }

void BeautyUserData::Apply() { BeautyDataStore::FromData(Instance()); }

}  // namespace seekpix
