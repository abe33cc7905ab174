// Fuzz entry for the skeleton description reader, in the form coverage-guided fuzzers call. Refusals
// (FormatException) are the expected outcome for most inputs; anything else escaping is a fault. An input
// that reads is also played, so the pose code sees whatever the reader lets through.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/Exceptions.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonJsonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto skeleton = plat::skeleton::SkeletonJsonReader::Read(text, "fuzz.json");
        plat::skeleton::SkeletonAnimation animation(skeleton);
        for (const auto& clip : skeleton->animations) {
            animation.State().SetAnimation(0, clip.name, true);
            animation.Update(clip.duration * 0.5f);
            animation.Update(clip.duration);
        }
    } catch (const plat::engine::FormatException&) {
    }
    return 0;
}
