/*
 * Collect and Apply share one record object with GameSettings rather than copying it.
 */
#include "core/userdata/SettingData.h"

#include "core/userdata/GameSettings.h"

namespace seekpix {

void SettingData::Collect() { Instance() = GameSettings::ToData(); }

void SettingData::Apply() { GameSettings::FromData(Instance()); }

}  // namespace seekpix
