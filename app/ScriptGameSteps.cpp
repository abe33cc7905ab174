/*
 * Hooks the script's language step to a static handler that stores the code first, so listeners of
 * the broadcast find the setting already changed.
 */
#include "app/ScriptGameSteps.h"

#include "core/events/EventCenter.h"
#include "core/userdata/GameSettings.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace seekpix::app {

void ScriptGameSteps::Install(plat::headless::HeadlessBackend& backend) { backend.SetLanguageHandler(SetLanguage); }

void ScriptGameSteps::SetLanguage(int code) {
    GameSettings::SetLanguage(code);
    EventCenter::Broadcast(EventId::Setting_SetLanguageComplete);
}

}  // namespace seekpix::app
