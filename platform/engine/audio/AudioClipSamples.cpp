/*
 * Caches decoded samples per clip instance and remembers clips that failed. For and Check share
 * the entries, so a failure met by either stops later attempts and repeated warnings from both.
 */
#include "platform/engine/audio/AudioClipSamples.h"

#include <map>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/audio/WavDecoder.h"

namespace plat::engine {
namespace {

struct Entry {
    // Weak, so the cache does not keep samples alive: once the last holder lets go, the next For
    // decodes again.
    std::weak_ptr<const AudioSamples> samples;
    bool undecodable = false;
};

// Creates an empty entry on first use. Map references stay valid as other clips are added, so
// callers may hold one while decoding.
Entry& EntryOf(const AudioClip& clip) {
    static std::map<int, Entry> cache;
    return cache[clip.GetInstanceID()];
}

void ReportUndecodable(const AudioClip& clip, Entry& entry, const std::string& problem) {
    entry.undecodable = true;
    Debug::LogWarning("Audio clip " + clip.name() + " cannot be played: " + problem);
}

}  // namespace

std::shared_ptr<const AudioSamples> AudioClipSamples::For(const AudioClip& clip) {
    if (!clip.IsLoaded()) return nullptr;
    Entry& entry = EntryOf(clip);
    if (auto held = entry.samples.lock()) return held;
    if (entry.undecodable) return nullptr;
    std::string problem;
    auto decoded = WavDecoder::Decode(clip.WavBytes(), &problem);
    if (!decoded) {
        ReportUndecodable(clip, entry, problem);
        return nullptr;
    }
    auto samples = std::make_shared<const AudioSamples>(std::move(*decoded));
    entry.samples = samples;
    return samples;
}

bool AudioClipSamples::Check(const AudioClip& clip) {
    if (!clip.IsLoaded()) return false;
    Entry& entry = EntryOf(clip);
    // Samples still held prove the clip decodable, so the header is not read again.
    if (!entry.samples.expired()) return true;
    if (entry.undecodable) return false;
    std::string problem;
    if (WavDecoder::CanDecode(clip.WavBytes(), &problem)) return true;
    ReportUndecodable(clip, entry, problem);
    return false;
}

}  // namespace plat::engine
