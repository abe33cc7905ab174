/*
 * Starts one sound on a source taken from a channel, then steers or queries it through that
 * source. Each method tolerates a missing source, which counts as finished.
 */
#include "core/audio/AudioHandle.h"

#include "core/audio/AudioClipChannel.h"
#include "core/audio/AudioGroup.h"
#include "platform/engine/Time.h"

namespace seekpix {

AudioHandle::AudioHandle(bool loop, const std::shared_ptr<AudioClipChannel>& channel,
                         plat::engine::Ref<plat::engine::SceneObject> host)
    : Loop(loop), StartTime(plat::engine::Time::time()) {
    Source = channel->TakeSource(host);
    if (auto* source = Source.get()) {
        source->SetLoop(loop);
        source->SetVolume(Volume);
        source->Play();
    }
    Channel = channel;
    // Group is still unset here, so the factor is 1; a group's volume counts only in later calls.
    ApplyVolume();
}

void AudioHandle::ApplyVolume() {
    auto* source = Source.get();
    if (!source) return;
    const auto group = Group.lock();
    source->SetVolume(Volume * (group ? group->Volume : 1.0f));
}

void AudioHandle::SetMute(bool mute) {
    // IsFinished() is true without a source, so the dereference needs no check of its own.
    if (!IsFinished()) Source->SetMute(mute);
}

bool AudioHandle::IsFinished() const {
    auto* source = Source.get();
    return !source || !source->isPlaying();
}

bool AudioHandle::IsPlaying() const { return !IsFinished(); }

void AudioHandle::Stop() {
    if (auto* source = Source.get()) source->Stop();
}

void AudioHandle::ClearSource() { Source = nullptr; }

}  // namespace seekpix
