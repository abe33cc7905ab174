// Runs the scene and object template readers' fuzz target over a fixed, reproducible set of mutations of
// valid templates and scene files, so every test run covers damaged descriptions without a fuzzing engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/fuzz/SceneReaderFuzzTarget.h"
#include "support/FuzzMutator.h"

namespace {

struct Seed {
    const char* text;
    bool scene;
};

const Seed Seeds[] = {
    {R"({"name": "Shelf", "tag": "Findable", "position": [1, 2, 3], "rotation": 45, "scale": [2, 2],
         "components": [{"type": "SpriteRenderer", "color": [1, 0.5, 0, 1], "sortingOrder": 4, "flipX": true,
                         "drawMode": "Sliced", "size": [3, 1]},
                        {"type": "BoxCollider2D", "size": [1, 1], "offset": [0, 0.5], "isTrigger": true}],
         "children": [{"name": "Cup", "active": false,
                       "components": [{"type": "CircleCollider2D", "radius": 0.5, "enabled": false}],
                       "children": [{"name": "Handle",
                                     "components": [{"type": "PolygonCollider2D",
                                                     "points": [[0, 0], [1, 0], [0, 1]]}]}]}]})",
     false},
    {R"({"objects": [
         {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
          "components": [{"type": "Camera", "orthographicSize": 5, "nearClipPlane": 0.3, "farClipPlane": 1000,
                          "depth": -1, "backgroundColor": [0, 0, 0]},
                         {"type": "AudioListener"}]},
         {"name": "Room", "scale": [1, 1, 1],
          "components": [{"type": "SpriteRenderer", "drawMode": "Tiled"}, {"type": "AudioSource"}],
          "children": [{"name": "Clock", "tag": "Hidden", "rotation": -12.5,
                        "components": [{"type": "CircleCollider2D", "radius": 2, "offset": [1, 1]}]},
                       {"name": "Lamp", "components": [{"type": "NoSuchComponent", "x": 1}]}]}]})",
     true},
    {R"({"objects": [{"name": "Only", "active": true, "children": [{"name": "Inner", "children": []}]}]})", true},
};

}  // namespace

TEST(SceneReaderFuzz, MutatedScenesAndTemplatesAreReadOrRefusedCleanly) {
    plat::engine::Engine::Reset();
    std::vector<std::string> seeds;
    for (const auto& seed : Seeds) {
        // Every seed is valid, so the mutations start from text that reaches instantiation.
        if (seed.scene) {
            plat::engine::SceneManager::RegisterSceneDescription("Seed", seed.text);
            EXPECT_NO_THROW(plat::engine::SceneManager::LoadScene("Seed")) << seed.text;
            EXPECT_FALSE(plat::engine::SceneManager::GetActiveScene().GetRootSceneObjects().empty()) << seed.text;
        } else {
            EXPECT_TRUE(plat::engine::ObjectTemplate::Parse(seed.text).Instantiate()) << seed.text;
        }
        // Mutated in compact form: whitespace would only spend the run's time in the lexer.
        seeds.push_back(nlohmann::json::parse(seed.text).dump());
    }
    // Members and list items that keep the text JSON when they land just after a value, so that they reach the
    // readers' checks with a wrong type, size or value; and a few bare pieces of structure.
    const std::vector<std::string> tokens = {
        R"(,"name":5)", R"(,"tag":null)", R"(,"active":1)", R"(,"position":[1])", R"(,"scale":[1,2,3,4])",
        R"(,"rotation":"x")", R"(,"components":{})", R"(,"components":[7])", R"(,"children":{})",
        R"(,"children":[7])", R"(,"children":[{"name":"Deep","children":[{}]}])", R"(,"objects":[{}])",
        R"(,"type":3)", R"(,{"type":"Camera","depth":"far"})", R"(,{"type":"AudioSource"})",
        R"(,{"type":"PolygonCollider2D","points":[[0,0],[1]]})", R"(,"sortingOrder":1.5)",
        R"(,"sortingOrder":18446744073709551615)", R"(,"size":"big")", R"(,"drawMode":"Odd")",
        R"(,"enabled":0)", R"(,"radius":true)", R"(,"color":[1,2])", R"(,"offset":[1e39,0])", "{", "[", "]}", "\""};
    for (const auto& seed : seeds)
        SceneReaderFuzzTarget(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
    SceneReaderFuzzTarget(nullptr, 0);
    fuzztest::FuzzMutator mutator(0x5CE7E5ULL, {.tokens = tokens});
    // Each run parses twice, which is slow in a sanitized debug build: the count keeps the test well under a
    // second there.
    for (int i = 0; i < 600; ++i) {
        const std::string input = mutator.Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()]);
        SceneReaderFuzzTarget(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    plat::engine::Engine::Reset();
}
