/*
 * Builds asset bytes in memory, so the tests need no files on disk. The byte builders feed
 * EntrySet, which keeps the bytes alive beside the entries that refer to them, and EveryKind fills
 * one such set in a fixed order that tests rely on by index.
 */
#pragma once
// Small valid file headers and entry lists for the asset-layer tests.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/BundleEntry.h"

namespace assettest {

inline std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores numbers high byte first: 300 becomes 00 00 01 2C.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<std::uint8_t>(v >> shift));
    // Five bytes finish the IHDR data (8 bits per channel, colour type 6, three zeros); the last
    // four fill the checksum's place with zeros.
    png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return png;
}

// A mono 16-bit WAV file of `samples` silent samples at 8000 Hz.
inline std::vector<std::uint8_t> Wav(std::uint32_t samples) {
    std::vector<std::uint8_t> w;
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { w.push_back(static_cast<std::uint8_t>(v)); w.push_back(static_cast<std::uint8_t>(v >> 8)); };
    auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
    // The RIFF size leaves out its own 8 bytes: 4000 samples give 36 + 8000 = 8036 in a file of
    // 8044.
    tag("RIFF"); u32(36 + samples * 2); tag("WAVE");
    tag("fmt "); u32(16); u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
    tag("data"); u32(samples * 2);
    w.resize(w.size() + samples * 2);
    return w;
}

inline std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Entries over data the struct owns.
struct EntrySet {
    std::vector<std::vector<std::uint8_t>> data;
    std::vector<plat::engine::BundleEntry> entries;

    plat::engine::BundleEntry& Add(plat::engine::AssetKind kind, std::string name, std::vector<std::uint8_t> bytes) {
        data.reserve(64);  // entries point into data: no reallocation while a test builds its set
        data.push_back(std::move(bytes));
        plat::engine::BundleEntry entry;
        entry.Kind = kind;
        entry.Name = std::move(name);
        entry.Data = data.back();
        entries.push_back(std::move(entry));
        // This reference lasts only until the next Add, which may reallocate entries; set the
        // extra fields before adding again.
        return entries.back();
    }
};

// Tests use these positions: 0 is text, 1 texture, 2 audio, 3 video, 4 template and 5 font.
inline EntrySet EveryKind() {
    EntrySet set;
    set.Add(plat::engine::AssetKind::Text, "LevelConfig.bytes", Bytes("rows"));
    auto& texture = set.Add(plat::engine::AssetKind::Texture, "pic.png", PngHeader(300, 200));
    texture.Width = 300;
    texture.Height = 200;
    set.Add(plat::engine::AssetKind::Audio, "tap.wav", Wav(4000)).LengthSeconds = 0.5f;
    set.Add(plat::engine::AssetKind::Video, "story.mp4", Bytes("....ftypisom"));
    set.Add(plat::engine::AssetKind::Template, "Marker.template",
            Bytes(R"({"name": "Marker", "components": [{"type": "SpriteRenderer", "sortingOrder": 3}]})"));
    set.Add(plat::engine::AssetKind::Font, "DejaVuSans.ttf", Bytes("font"));
    return set;
}

}  // namespace assettest
