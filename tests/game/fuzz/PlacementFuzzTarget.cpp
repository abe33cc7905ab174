/*
 * Parses the bytes as placements, writes them out, then parses and writes that text again and
 * traps if the two texts differ.
 */
#include "game/fuzz/PlacementFuzzTarget.h"

#include <string>
#include <string_view>

#include "game/game/LevelEditorData.h"
#include "platform/engine/Exceptions.h"

int PlacementFuzzTarget(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    seekpix::LevelEditorData placements;
    try {
        placements = seekpix::LevelEditorData::Parse(text);
    } catch (const plat::engine::FormatException&) {
        return 0;
    }
    const std::string written = placements.ToJson();
    // This second parse stands outside the try, so a FormatException on text the code wrote itself
    // escapes as a failure instead of counting as a refusal.
    if (seekpix::LevelEditorData::Parse(written).ToJson() != written) __builtin_trap();
    return 0;
}

#ifdef SEEKPIX_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return PlacementFuzzTarget(data, size);
}
#endif
