#include "platform/backend/sdl/TextCache.h"

#include "platform/backend/sdl/TextureFacts.h"

namespace plat::sdl {

TextCache::~TextCache() { Clear(); }

void TextCache::SetEnabled(bool enabled) {
    if (enabled_ != enabled) Clear();
    enabled_ = enabled;
}

TextCache::Entry TextCache::Make(const std::string& utf8, const TextStyle& style) {
    Entry e;
    SDL_Surface* surface = text_.Render(utf8, style);
    ++renders_;
    if (!surface) return e;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.width = surface->w;
    e.height = surface->h;
    // Its pixels kept with it, so that the painter may blend it into an offscreen canvas itself.
    TextureFacts::Record(e.texture, surface);
    SDL_FreeSurface(surface);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    return e;
}

TextCache::Entry TextCache::Get(const std::string& utf8, const TextStyle& style) {
    if (utf8.empty()) return {};
    auto key = std::make_pair(utf8, style);
    if (enabled_) {
        if (auto it = entries_.find(key); it != entries_.end()) {
            it->second.lastFrame = frame_;
            return it->second.entry;
        }
    } else if (auto it = entries_.find(key); it != entries_.end()) {
        // Off: the same text asked twice in one frame still gets a fresh render, and the old texture goes
        // at the end of the frame with the rest.
        key.first += '\0' + std::to_string(renders_);
    }
    Slot slot{Make(utf8, style), frame_};
    entries_.emplace(std::move(key), slot);
    return slot.entry;
}

void TextCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!enabled_ || frame_ - it->second.lastFrame >= MaxIdleFrames) {
            TextureFacts::Destroy(it->second.entry.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

void TextCache::Clear() {
    for (auto& [key, slot] : entries_)
        TextureFacts::Destroy(slot.entry.texture);
    entries_.clear();
}

}  // namespace plat::sdl
