#pragma once
// Resource ids of the player's wallet. The values are the resources' ids in the config tables and saved data.
#include <cstdint>

namespace seekpix {

enum class UserResourceType : std::int32_t {
    None = 0,  // no resource; never stored
    Gold = 4010001,
    Prompt = 4010002,  // hints
    Heart = 4010003,
};

}  // namespace seekpix
