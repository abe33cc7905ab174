#pragma once
// What autoplay knows of a level, as a player with the content at hand would: which level a level counter
// plays, and where each of its items lies in the picture. It reads the content only (the level table and the
// placement files); it never asks the running game.
//
// Positions are in world units under the items root (the picture's centre); a tap area is the item's
// rectangle (Size about Offset), scaled by Scale and turned by Rotation about the item's position.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vector2.h"

namespace seekpix::app {

struct AutoplayTapArea {
    plat::engine::Vector2 position;
    plat::engine::Vector2 scale{1, 1};
    float rotationDegrees = 0;
    plat::engine::Vector2 offset;
    plat::engine::Vector2 size;

    // The point of the area at (u, v) of its own rectangle, each from -0.5 to 0.5; (0, 0) is its centre.
    plat::engine::Vector2 PointAt(float u, float v) const;
    // Whether the point lies inside, grown by margin on every side.
    bool Contains(plat::engine::Vector2 point, float margin = 0) const;
};

struct AutoplayItem {
    std::int32_t id = 0;
    AutoplayTapArea area;
    // The placement file places it; otherwise it stands where the item template puts it.
    bool placed = false;
};

struct AutoplayLevel {
    std::int32_t counter = 0;
    std::int32_t levelNumber = 0;
    std::int32_t levelId = 0;
    // Each item id of the level once, in the level table's order.
    std::vector<AutoplayItem> items;
};

class AutoplayRoute {
public:
    // Where the item template puts an item the placement file leaves out: the items root's origin, with the
    // template's tap area.
    static constexpr float TemplateTapSize = 1.5f;

    // The level number a counter plays among levels numbered 1 to maxNumber: the counter wraps round.
    static std::int32_t LevelNumberFor(std::int32_t counter, std::int32_t maxNumber);
    // The level the counter plays, with its items; none with the reason when the content has no such level.
    static std::optional<AutoplayLevel> ForCounter(std::int32_t counter, std::string& reason);
    // The level counter saved in the data folder; 1 (a new player) when nothing is saved yet.
    static std::int32_t SavedCounter(const std::string& dataDir);
};

}  // namespace seekpix::app
