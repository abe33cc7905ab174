/*
 * Starts sounds under a group name and applies the group's mute and volume to those in Playing.
 * Play first checks the repeat interval, then gets a handle from the sound's channel and registers
 * it with Add. The channel calls Remove when it releases the handle.
 */
#include "core/audio/AudioGroup.h"

#include "core/audio/AudioClipChannel.h"
#include "core/audio/AudioManager.h"
#include "platform/engine/Time.h"

namespace seekpix {

AudioHandlePtr AudioGroup::Play(const std::string& path, bool loop, plat::engine::Ref<plat::engine::SceneObject> host,
                                float minInterval) {
    if (path.empty()) return nullptr;
    LastInterval = minInterval;
    // An interval of 0 skips the check, and such a play is not recorded in LastPlayed either.
    if (minInterval != 0) {
        if (auto last = LastPlayed.find(path); last != LastPlayed.end() && last->second) {
            const auto& previous = last->second;
            if (minInterval == UntilDone && previous->IsPlaying()) return nullptr;
            // Compared in the interval's own precision: six frames of 1/60 s are 0.1 s, not a hair less.
            const auto since = static_cast<float>(plat::engine::Time::time() - previous->StartTime);
            // With an interval of 0.5 and a previous start at 10.0, a call at 10.3 is refused and
            // one at 10.5 passes. A refused call leaves the recorded start alone.
            if (minInterval > since) return nullptr;
        }
    }
    const auto separator = path.find(AudioManager::PathSeparator);
    // A path with a separator after its first character is already complete; otherwise the group's
    // name goes in front.
    const std::string fullPath =
        separator != std::string::npos && separator > 0 ? path : Name + AudioManager::PathSeparator + path;

    auto channel = AudioManager::Instance().GetChannel(fullPath);
    auto handle = channel->CreateHandle(loop, LoopOnly, host);
    if (!handle) return nullptr;
    handle->SetMute(IsMuted);
    Add(handle);
    if (minInterval != 0) LastPlayed[path] = handle;
    if (Volume != 1) handle->ApplyVolume();
    return handle;
}

void AudioGroup::StopAll() {
    for (const auto& handle : Playing) handle->Stop();
}

void AudioGroup::SetMute(bool mute) {
    // Play gives new handles the current state, so an unchanged value needs no walk.
    if (mute == IsMuted) return;
    IsMuted = mute;
    for (const auto& handle : Playing) handle->SetMute(mute);
}

void AudioGroup::SetVolume(float volume) {
    if (volume == Volume) return;
    Volume = volume;
    for (const auto& handle : Playing) handle->ApplyVolume();
}

void AudioGroup::Add(const AudioHandlePtr& handle) {
    Playing.insert(handle);
    // The handle's link back is weak, so group and handle don't keep each other alive.
    handle->Group = shared_from_this();
}

void AudioGroup::Remove(const AudioHandlePtr& handle) {
    Playing.erase(handle);
    if (auto channel = handle->Channel.lock()) LastPlayed.erase(channel->Path);
}

}  // namespace seekpix
