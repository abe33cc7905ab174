#pragma once
// Decoded sound data as the audio device consumes it: interleaved signed 16-bit PCM. An audio clip asset holds
// one of these; sources and the device share it, so it stays alive while any voice still plays it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat::engine {

struct AudioSamples {
    std::vector<std::int16_t> pcm;  // interleaved frames
    int channels = 1;
    int frequency = 44100;          // frames per second

    std::size_t frameCount() const {
        return channels > 0 ? pcm.size() / static_cast<std::size_t>(channels) : 0;
    }
    // Length in seconds; 0 for empty or malformed data, which then never counts as playing.
    double lengthSeconds() const {
        return frequency > 0 ? static_cast<double>(frameCount()) / frequency : 0.0;
    }
};

}  // namespace plat::engine
