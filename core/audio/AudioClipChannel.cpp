/*
 * Hands out handles for one sound and lends them audio sources. CreateHandle enters a handle in
 * Live and raises ActiveCount; ReleaseHandle lowers the count, takes the source back and detaches
 * the handle from its group. RecycleFinished has to be called repeatedly, since it is what notices
 * that a source has stopped. Sources on the channel's own object are reused, while those on a host
 * object are destroyed.
 */
#include "core/audio/AudioClipChannel.h"

#include "core/audio/AudioGroup.h"
#include "core/audio/AudioManager.h"
#include "core/assets/ResourceManager.h"
#include "core/paths/PathConfig.h"

namespace seekpix {

using plat::engine::AudioSource;
using plat::engine::Ref;
using plat::engine::SceneObject;

AudioClipChannel::AudioClipChannel(std::string path) : Path(std::move(path)) {
    Clip = ResourceManager::Instance().LoadAsset<plat::engine::AudioClip>(std::string(PathConfig::AudioFolder) + Path +
                                                                          ClipExtension);
    ChannelObject();
}

// The channel's object goes with the host when something destroys the host; it is made again under the
// current host rather than adding sources to an object that no longer exists.
SceneObject& AudioClipChannel::ChannelObject() {
    if (!Object) {
        Object = SceneObject::Create(Path);
        if (auto* host = AudioManager::Instance().Host.get()) Object->transform().SetParent(&host->transform());
        // The parked sources belonged to the previous object and must not be handed out for the
        // new one.
        IdleSources.clear();
    }
    return *Object;
}

// Uses shared_from_this, so the channel must already be owned by a shared_ptr; it can't be called
// on a channel made on the stack.
AudioHandlePtr AudioClipChannel::CreateHandle(bool loop, bool loopOnly, Ref<SceneObject> host) {
    if (loopOnly && !loop) return nullptr;
    auto handle = std::make_shared<AudioHandle>(loop, shared_from_this(), host);
    if (Volume != 1) {
        handle->Volume = Volume;
        handle->ApplyVolume();
    }
    Live.insert(handle);
    ActiveCount += 1;
    return handle;
}

Ref<AudioSource> AudioClipChannel::TakeSource(Ref<SceneObject> host) {
    // A host that was never given and one that no longer exists are treated alike: the sound plays
    // from the channel's own object.
    if (auto* hostObject = host.get()) {
        auto& source = hostObject->AddComponent<AudioSource>();
        source.SetClip(Clip);
        source.SetVolume(Volume);
        source.playOnAwake = false;
        source.minDistance = 0;
        source.maxDistance = HostMaxDistance;
        source.rolloffMode = plat::engine::AudioRolloffMode::Linear;
        return &source;
    }
    SceneObject& object = ChannelObject();
    // Takes the most recently parked source first and discards references whose source is gone.
    // When none is left, a new source is added below.
    while (!IdleSources.empty()) {
        Ref<AudioSource> idle = IdleSources.back();
        IdleSources.pop_back();
        if (auto* source = idle.get()) {
            source->SetEnabled(true);
            return idle;
        }
    }
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(Clip);
    source.SetVolume(Volume);
    source.playOnAwake = false;
    source.minDistance = ChannelMinDistance;
    return &source;
}

bool AudioClipChannel::IsAnyPlaying() const {
    for (const auto& handle : Live) {
        if (handle->IsPlaying()) return true;
    }
    return false;
}

void AudioClipChannel::StopAll() {
    for (const auto& handle : Live) handle->Stop();
}

void AudioClipChannel::RecycleFinished() {
    if (Live.empty()) return;
    std::vector<AudioHandlePtr> dropped;
    for (const auto& handle : Live) {
        auto* source = handle->Source.get();
        if (!source) {
            dropped.push_back(handle);
        } else if (!source->isPlaying()) {
            // Passing false keeps ReleaseHandle from erasing out of Live during this walk, which
            // would invalidate the loop's iterator. The handles are erased together afterwards.
            ReleaseHandle(handle, false);
            dropped.push_back(handle);
        }
    }
    for (const auto& handle : dropped) Live.erase(handle);
}

void AudioClipChannel::ReleaseHandle(const AudioHandlePtr& handle, bool removeFromLive) {
    ActiveCount -= 1;
    if (auto* source = handle->Source.get()) {
        // Only a source on the current channel object can be parked. For one on a host, the
        // component alone is destroyed and the host stays.
        if (Object && &source->gameObject() == Object.get()) {
            source->SetEnabled(false);
            IdleSources.push_back(handle->Source);
        } else {
            SceneObject::Destroy(source);
        }
    }
    if (auto group = handle->Group.lock()) group->Remove(handle);
    if (removeFromLive) Live.erase(handle);
}

}  // namespace seekpix
