#pragma once
// A small skeleton for the state and pose tests: a parent and a child part, a one-shot and two loops.
#include <memory>
#include <string_view>

#include "platform/skeleton/SkeletonJsonReader.h"

namespace skeleton_test {

inline constexpr std::string_view kTestSkeleton = R"({
  "name": "test",
  "parts": [
    { "name": "arm", "shape": "rectangle", "size": [2, 1], "x": 1, "alpha": 0.5 },
    { "name": "hand", "parent": "arm", "shape": "ellipse", "color": "#FF000080", "size": [1, 1], "x": 2 }
  ],
  "animations": [
    { "name": "intro", "duration": 1.0,
      "timelines": [ { "part": "arm", "property": "x", "keys": [[0, 0], [1, 10]] } ] },
    { "name": "idle", "duration": 0.5,
      "timelines": [ { "part": "arm", "property": "rotation", "keys": [[0, 0, "stepped"], [0.5, 90]] } ] },
    { "name": "wave", "duration": 2.0,
      "timelines": [ { "part": "arm", "property": "x", "keys": [[0, -4], [2, 4]] },
                     { "part": "hand", "property": "alpha", "keys": [[0, 1], [2, 0]] } ] }
  ]
})";

inline std::shared_ptr<const plat::skeleton::SkeletonData> TestSkeleton() {
    return plat::skeleton::SkeletonJsonReader::Read(kTestSkeleton, "test.json");
}

}  // namespace skeleton_test
