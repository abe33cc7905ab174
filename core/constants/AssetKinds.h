/*
 * Compile-time names of two asset kinds, spelled like their members.
 */
#pragma once
namespace seekpix {

struct AssetKinds {
    static constexpr const char* Beauty = "Beauty";
    static constexpr const char* Item = "Item";
};

}  // namespace seekpix
