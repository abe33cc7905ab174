/*
 * Plays a scene object's sound through the emitter group and places the borrowed source in the
 * world. Start() plays once and, given an interval, lets a timer call Play() again; OnDestroy()
 * ends that timer. Properties decide the sound, its timing and its radii.
 */
#include "core/audio/SoundEmitter.h"

#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "core/audio/AudioManager.h"
#include "core/timers/TimerUtil.h"
#include "core/paths/PathConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/JsonProperties.h"

namespace seekpix {

using plat::engine::Vector3;

void SoundEmitter::Play() {
    auto group = AudioManager::Instance().GetGroup(PathConfig::EmitterCategory);
    std::string name = SoundTypeName(Type);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The name has no category prefix, so the group is asked directly. Emitters of one type share
    // a path and hence its throttle, so the handle can be null.
    handle_ = group->Play(name, false, nullptr, AudioManager::PlayInterval);
    source_ = handle_ ? handle_->Source : nullptr;
    auto* source = source_.get();
    if (!source) return;
    const Vector3 here = transform().position();
    const auto* camera = plat::engine::Camera::main();
    const float z = camera ? camera->transform().position().z : 0.0f;
    // Taking the camera's z leaves only the x and y offset to count towards the distance when the
    // listener sits at the camera's depth.
    source->transform().SetPosition({here.x, here.y, z});
    source->spatialBlend = 1;
    source->rolloffMode = plat::engine::AudioRolloffMode::Linear;
    source->minDistance = static_cast<float>(MinRadius);
    source->maxDistance = static_cast<float>(MaxRadius);
    clipLength_ = source->clip() ? source->clip()->length() : 0.0f;
}

void SoundEmitter::Start() {
    Play();
    if (PlaybackInterval == 0) return;
    // Play() must run first, since it sets clipLength_: a 2 s clip with interval 3 repeats every 5
    // s.
    const double period = static_cast<double>(clipLength_) + PlaybackInterval;
    plat::engine::Debug::Log(std::to_string(period));
    timerId_ = TimerUtil::AddTimer([this] { Play(); }, period, TimerUnit::Second, PlayCount, [](int) {});
}

void SoundEmitter::OnDestroy() {
    // Others may still hold the handle; without its source it reports finished.
    if (handle_) handle_->ClearSource();
    if (timerId_ > 0) TimerUtil::RemoveTimer(timerId_);
}

void SoundEmitter::LoadProperties(const nlohmann::json& properties) {
    std::string typeName;
    plat::engine::JsonProperties::Read(properties, "SoundType", typeName);
    if (!typeName.empty()) {
        const auto type = SoundTypeFromName(typeName);
        // Thrown before Type is assigned, so an unknown name leaves it unchanged.
        if (!type) throw plat::engine::FormatException("SoundEmitter: unknown SoundType \"" + typeName + "\"");
        Type = *type;
    }
    plat::engine::JsonProperties::Read(properties, "PlaybackInterval", PlaybackInterval);
    plat::engine::JsonProperties::Read(properties, "PlayCount", PlayCount);
    plat::engine::JsonProperties::Read(properties, "MaxRadius", MaxRadius);
    plat::engine::JsonProperties::Read(properties, "MinRadius", MinRadius);
}

}  // namespace seekpix
