#pragma once
// The positional sounds that scenes place through SoundEmitter. A member's name, lower-cased, is the clip's
// name in the emitter category.
#include <optional>
#include <string>
#include <string_view>

namespace seekpix {

enum class SoundType { Birds, Stream, Wind };

// "Birds", "Stream", "Wind".
const char* SoundTypeName(SoundType type);
std::optional<SoundType> SoundTypeFromName(std::string_view name);

}  // namespace seekpix
