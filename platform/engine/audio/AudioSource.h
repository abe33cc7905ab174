#pragma once
// Plays one audio clip from its scene object. Whether it plays is kept here, from the engine's game time and
// the clip's length, not asked of the device: headless runs and tests see exactly the same state as a run
// with a sound card, and a device that drops a voice cannot make the game think a sound still plays.
//
// A source plays only while it is enabled and its object is active. A 3D source (spatialBlend 1) fades with
// its distance from the current AudioListener: full volume up to minDistance, silent from maxDistance on
// (linear), or minDistance / distance (logarithmic). Without a listener it plays as a 2D source.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/audio/AudioRolloffMode.h"
#include "platform/engine/audio/AudioSamples.h"
#include "platform/engine/audio/IAudioDevice.h"

namespace plat::engine {

class AudioSource final : public Component {
public:
    bool playOnAwake = true;  // starts the clip when the component starts
    float spatialBlend = 0;   // 0: 2D, 1: fully 3D
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    // Turning looping off while playing lets the current pass finish.
    void SetLoop(bool loop);

    // Starts the clip from its beginning (again, when it was playing). Without a clip nothing plays.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the current pass of the clip; 0 when not playing.
    double time() const;

    // The gain the device gets: volume, mute and the distance fade.
    float EffectiveGain() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    double ClipLength() const;
    void PushGain();

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<const AudioSamples> samples_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    AudioVoiceId voice_ = 0;  // 0: not started since the last stop
    double startTime_ = 0;
    float sentGain_ = -1;
};

}  // namespace plat::engine
