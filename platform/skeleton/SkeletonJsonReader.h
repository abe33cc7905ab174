#pragma once
// Reads a skeleton description (JSON). The reader is strict: unknown or duplicate keys, wrong types,
// out-of-range numbers, unknown parts or properties, keys out of order and descriptions beyond the size
// limits are all refused with a FormatException naming the source, the place in the document and the fault,
// for example `tap_effect.json: animations[0].timelines[2].keys[1]: time 0.2 is not after the previous key`.
//
// {
//   "name": "tap_effect",
//   "parts": [ { "name": "ring", "parent": "root", "shape": "ellipse" | "rectangle" | "image",
//                "image": "path (image parts only)", "color": "#RRGGBB" | "#RRGGBBAA", "size": [w, h],
//                "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "alpha": 1 } ],
//   "animations": [ { "name": "idle", "duration": 0.5,
//                     "timelines": [ { "part": "ring", "property": "x" | "y" | "rotation" | "scaleX" |
//                                      "scaleY" | "alpha", "keys": [ [time, value], [time, value, "OutQuad"],
//                                      [time, value, "stepped"] ] } ] } ]
// }
// Parts come parents first; only name, shape and size are required of a part. An image part's image is an
// asset path, which the reader hands to the caller's image resolver: the platform layer cannot read the
// game's bundles.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/skeleton/SkeletonData.h"

namespace plat::skeleton {

class SkeletonJsonReader {
public:
    static constexpr std::size_t kMaxBytes = 1 << 20;
    static constexpr std::size_t kMaxParts = 256;
    static constexpr std::size_t kMaxAnimations = 64;
    static constexpr std::size_t kMaxTimelines = 1024;
    static constexpr std::size_t kMaxKeys = 1024;
    static constexpr std::size_t kMaxNameLength = 128;
    static constexpr std::size_t kMaxDepth = 8;
    static constexpr float kMaxDuration = 600.0f;
    static constexpr float kMaxMagnitude = 1.0e6f;

    // Gives the image at an asset path; null when it cannot be had.
    using ImageResolver = std::function<std::shared_ptr<const engine::Sprite>(const std::string& path)>;

    // `source` names the input in error messages (a file name or asset path). Each image part gets the sprite
    // resolveImage gives for its path, once the whole description has been read; without a resolver image
    // parts have none.
    static std::shared_ptr<const SkeletonData> Read(std::string_view json, std::string_view source,
                                                    const ImageResolver& resolveImage = {});
};

}  // namespace plat::skeleton
