/*
 * Keeps one component alive across scenes and flushes the JSON-lines sinks from its pause, quit
 * and destroy events. Ensure holds the component through a static engine reference and creates a
 * new one when that reference tests empty; resuming from a pause flushes nothing.
 */
#include "platform/services/ServicesHost.h"

#include "platform/engine/HideFlags.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/analytics/JsonLinesSink.h"

namespace plat::services {
namespace {

plat::engine::Ref<ServicesHost>& Live() {
    static plat::engine::Ref<ServicesHost> live;
    return live;
}

}  // namespace

void ServicesHost::Ensure() {
    if (Live()) return;
    auto object = plat::engine::SceneObject::Create(ObjectName);
    object->SetHideFlags(plat::engine::HideFlags::DontSave);
    plat::engine::SceneObject::DontDestroyOnLoad(*object);
    Live() = &object->AddComponent<ServicesHost>();
}

void ServicesHost::OnApplicationPause(bool paused) {
    if (paused) JsonLinesSink::FlushAll();
}

void ServicesHost::OnApplicationQuit() { JsonLinesSink::FlushAll(); }

void ServicesHost::OnDestroy() { JsonLinesSink::FlushAll(); }

}  // namespace plat::services
