#include "platform/engine/audio/AudioClipSamples.h"

#include <map>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/audio/WavDecoder.h"

namespace plat::engine {

std::shared_ptr<const AudioSamples> AudioClipSamples::For(const AudioClip& clip) {
    struct Entry {
        std::weak_ptr<const AudioSamples> samples;
        bool undecodable = false;
    };
    static std::map<int, Entry> cache;
    if (!clip.IsLoaded()) return nullptr;
    Entry& entry = cache[clip.GetInstanceID()];
    if (auto held = entry.samples.lock()) return held;
    if (entry.undecodable) return nullptr;
    std::string problem;
    auto decoded = WavDecoder::Decode(clip.WavBytes(), &problem);
    if (!decoded) {
        entry.undecodable = true;
        Debug::LogWarning("Audio clip " + clip.name() + " cannot be played: " + problem);
        return nullptr;
    }
    auto samples = std::make_shared<const AudioSamples>(std::move(*decoded));
    entry.samples = samples;
    return samples;
}

}  // namespace plat::engine
