#pragma once
#include <cstdint>

namespace plat::engine {

// Flags that keep an object out of saving and out of asset unloading; recorded for the objects that the
// game creates for its scene singletons.
enum class HideFlags : std::uint32_t {
    None = 0,
    DontSaveInEditor = 1u << 0,
    DontSaveInBuild = 1u << 1,
    DontUnloadUnusedAsset = 1u << 2,
    DontSave = DontSaveInEditor | DontSaveInBuild | DontUnloadUnusedAsset,
};
constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

}  // namespace plat::engine
