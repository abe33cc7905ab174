/*
 * Converts sound types to names and back; the reverse search reuses the forward switch, so the
 * spellings cannot drift apart.
 */
#include "core/audio/SoundType.h"

namespace seekpix {

const char* SoundTypeName(SoundType type) {
    switch (type) {
        case SoundType::Birds: return "Birds";
        case SoundType::Stream: return "Stream";
        case SoundType::Wind: return "Wind";
    }
    return "";
}

std::optional<SoundType> SoundTypeFromName(std::string_view name) {
    // A new member must join this list too. Matching is case-sensitive.
    for (SoundType type : {SoundType::Birds, SoundType::Stream, SoundType::Wind}) {
        if (name == SoundTypeName(type)) return type;
    }
    return std::nullopt;
}

}  // namespace seekpix
