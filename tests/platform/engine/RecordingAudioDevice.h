/*
 * Keeps one record per voice id and plays nothing: Start writes the record, and the other calls
 * update it if the id is known and are ignored if not.
 */
#pragma once
// An audio device that remembers what it was told, for tests of the sources above it.
#include <map>
#include <memory>

#include "platform/engine/audio/IAudioDevice.h"

namespace enginetest {

class RecordingAudioDevice final : public plat::engine::IAudioDevice {
public:
    struct Voice {
        std::shared_ptr<const plat::engine::AudioSamples> samples;
        bool loop = false;
        float gain = 0;
        bool stopped = false;
    };

    void Start(plat::engine::AudioVoiceId voice, std::shared_ptr<const plat::engine::AudioSamples> samples, bool loop,
               float gain) override {
        // Starting an id again replaces its record and clears stopped, while starts goes on
        // counting.
        voices[voice] = {std::move(samples), loop, gain, false};
        ++starts;
    }
    void SetGain(plat::engine::AudioVoiceId voice, float gain) override {
        if (auto it = voices.find(voice); it != voices.end()) it->second.gain = gain;
    }
    void SetLoop(plat::engine::AudioVoiceId voice, bool loop) override {
        if (auto it = voices.find(voice); it != voices.end()) it->second.loop = loop;
    }
    void Stop(plat::engine::AudioVoiceId voice) override {
        // The record stays after a stop, so a test can still inspect it.
        if (auto it = voices.find(voice); it != voices.end()) it->second.stopped = true;
    }

    // Picks the highest id, which is the latest voice only if ids grow. Null when nothing was
    // started.
    const Voice* Last() const { return voices.empty() ? nullptr : &voices.rbegin()->second; }
    int Unstopped() const {
        int n = 0;
        for (const auto& [id, v] : voices) n += !v.stopped;
        return n;
    }

    std::map<plat::engine::AudioVoiceId, Voice> voices;
    int starts = 0;
};

}  // namespace enginetest
