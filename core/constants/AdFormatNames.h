/*
 * Compile-time names of five ad formats, each spelled exactly like its member, for use as string
 * keys.
 */
#pragma once
namespace seekpix {

struct AdFormatNames {
    static constexpr const char* Rewarded = "Rewarded";
    static constexpr const char* Interstitial = "Interstitial";
    static constexpr const char* Banner = "Banner";
    static constexpr const char* Native = "Native";
    static constexpr const char* Open = "Open";
};

}  // namespace seekpix
