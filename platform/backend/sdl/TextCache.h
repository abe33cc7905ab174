#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <string>

#include "platform/backend/sdl/TextRenderer.h"
#include "platform/backend/sdl/TextStyle.h"

namespace plat::sdl {

// Text textures by (text, style): a text field that does not change is rendered once, not every frame.
// Entries that no frame has asked for in a while are dropped, so counters and typewriter texts, which
// make a new entry per value, do not pile up. Turned off, every request renders again (the benchmark's
// comparison).
class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    TextCache(SDL_Renderer* renderer, TextRenderer& text) : renderer_(renderer), text_(text) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    void SetEnabled(bool enabled);
    // The texture of the text; valid until the next EndFrame. An empty text gives an empty entry.
    Entry Get(const std::string& utf8, const TextStyle& style);
    // Ages the entries and drops those unused for more than `maxIdleFrames`.
    void EndFrame();
    void Clear();

    std::size_t Size() const { return entries_.size(); }
    std::uint64_t Renders() const { return renders_; }

    static constexpr std::uint64_t MaxIdleFrames = 120;

private:
    struct Slot {
        Entry entry;
        std::uint64_t lastFrame = 0;
    };
    Entry Make(const std::string& utf8, const TextStyle& style);

    SDL_Renderer* renderer_;
    TextRenderer& text_;
    bool enabled_ = true;
    std::uint64_t frame_ = 0;
    std::uint64_t renders_ = 0;
    std::map<std::pair<std::string, TextStyle>, Slot> entries_;
};

}  // namespace plat::sdl
