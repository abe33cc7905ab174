#pragma once
// One entry of a level placement file: where an item sits in its picture and where its tap area lies.
// Positions, scales, offsets and sizes are kept as the file holds them, in hundredths of a world unit
// (scales: times 100); the rotation is in degrees about the view axis. The level scene divides by 100.
#include <cstdint>

#include "platform/engine/Vector2.h"

namespace seekpix {

struct ItemConfigData {
    std::int32_t Id = 0;
    plat::engine::Vector2 Position;
    plat::engine::Vector2 Scale;
    float Rotation = 0;
    plat::engine::Vector2 Offset;
    plat::engine::Vector2 Size;
};

}  // namespace seekpix
