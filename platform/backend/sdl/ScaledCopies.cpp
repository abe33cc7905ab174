/*
 * Keeps scaled renditions of texture parts in a map and hands out the matching one, or null while
 * there is none. Both getters go through Find, which on a first request only notes the key and the
 * frame, and on a request in a later frame has Make render the copy. pixels_ totals the area of
 * the made copies: Find raises it and Drop lowers it. EndFrame ages the entries and advances
 * frame_; without that call no copy would ever be made.
 */
#include "platform/backend/sdl/ScaledCopies.h"

#include "platform/backend/sdl/TextureFacts.h"

namespace plat::sdl {

ScaledCopies::~ScaledCopies() {
    // The textures belong to the renderer, which frees them when it is destroyed, so this object
    // has to go before the renderer does.
    for (auto& [key, copy] : copies_)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
}

SDL_Texture* ScaledCopies::Get(SDL_Texture* texture, const SDL_Rect& source, int width, int height, SDL_Color colour) {
    const Copy* copy = Find(texture, source, width, height, colour, false);
    return copy ? copy->texture : nullptr;
}

const std::uint32_t* ScaledCopies::GetPixels(SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                                             SDL_Color colour) {
    const Copy* copy = Find(texture, source, width, height, colour, true);
    return copy ? copy->pixels.data() : nullptr;
}

ScaledCopies::Copy* ScaledCopies::Find(SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                                       SDL_Color colour, bool pixels) {
    const std::uint64_t id = TextureFacts::Id(texture);
    if (id == 0 || width <= 0 || height <= 0) return nullptr;
    // Red 255, green 128, blue 0 at alpha 64 packs to 0x40FF8000 for pixels and to 0x00FF8000 for
    // a texture copy.
    const std::uint32_t argb = (std::uint32_t{pixels ? colour.a : Uint8{0}} << 24) | (std::uint32_t{colour.r} << 16) |
                               (std::uint32_t{colour.g} << 8) | colour.b;
    const Key key{id, source.x, source.y, source.w, source.h, width, height, argb};
    auto it = copies_.find(key);
    if (it == copies_.end()) {
        copies_.emplace(key, Copy{false, nullptr, {}, frame_});
        return nullptr;
    }
    Copy& copy = it->second;
    if (!copy.made) {
        // Asked again within the frame that first asked: not yet known to stay.
        if (copy.lastFrame == frame_) return nullptr;
        // Make may evict entries, but only made ones. This one is not marked made until Make has
        // returned, so `it` and `copy` stay valid.
        if (!Make(copy, texture, source, width, height, colour, pixels)) {
            copies_.erase(it);
            return nullptr;
        }
        copy.made = true;
        pixels_ += static_cast<std::int64_t>(width) * height;
    }
    copy.lastFrame = frame_;
    return &copy;
}

bool ScaledCopies::Make(Copy& copy, SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                        SDL_Color colour, bool pixels) {
    const std::int64_t count = static_cast<std::int64_t>(width) * height;
    // A single copy may take at most half the budget, 6291456 pixels; 1920 x 1080 is 2073600 and
    // passes.
    if (count > MaxPixels / 2) return false;
    MakeRoom(count);
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) return false;
    // Setting another target resets the clip rectangle, so target and clip are noted here and put
    // back after the copy is rendered.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    bool made = SDL_SetRenderTarget(renderer_, target) == 0;
    if (made) {
        // Without blending the renderer's scaling writes the sampled pixels themselves, multiplied by the
        // colour and alpha: the values a blended scaled draw would blend.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(texture, pixels ? colour.a : Uint8{255});
        const SDL_Rect whole{0, 0, width, height};
        made = SDL_RenderCopy(renderer_, texture, &source, &whole) == 0;
        if (made && pixels) {
            copy.pixels.resize(static_cast<std::size_t>(count));
            made = SDL_RenderReadPixels(renderer_, &whole, SDL_PIXELFORMAT_ARGB8888, copy.pixels.data(), width * 4) == 0;
        }
        SDL_SetRenderTarget(renderer_, previous);
    }
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    // For a pixel copy the target was only a place to render into; once read back it is destroyed,
    // on success as on failure.
    if (!made || pixels) {
        SDL_DestroyTexture(target);
        if (!made) copy.pixels.clear();
        return made;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    copy.texture = target;
    return true;
}

void ScaledCopies::Drop(std::map<Key, Copy>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    // Elements 5 and 6 of the key are the drawn width and height, the same product Find added.
    if (it->second.made) pixels_ -= static_cast<std::int64_t>(std::get<5>(it->first)) * std::get<6>(it->first);
    copies_.erase(it);
}

void ScaledCopies::MakeRoom(std::int64_t pixels) {
    for (;;) {
        std::size_t made = 0;
        auto oldest = copies_.end();
        for (auto it = copies_.begin(); it != copies_.end(); ++it) {
            if (!it->second.made) continue;
            ++made;
            if (oldest == copies_.end() || it->second.lastFrame < oldest->second.lastFrame) oldest = it;
        }
        // Entries not yet made hold no pixels and are never evicted here. The count test leaves a
        // place for the newcomer: with 256 copies made, one goes first.
        if (oldest == copies_.end() || (made < MaxCopies && pixels_ + pixels <= MaxPixels)) return;
        Drop(oldest);
    }
}

void ScaledCopies::EndFrame() {
    for (auto it = copies_.begin(); it != copies_.end();) {
        // An entry noted in frame 10 and not asked for again goes at the end of frame 12 (10 + 1 <
        // 12); a made copy last used in frame 10 goes at the end of frame 311.
        const Copy& copy = it->second;
        // A size asked for in one frame only is forgotten after the next; a made copy after a long idle.
        const bool stale = copy.made ? copy.lastFrame + MaxIdleFrames < frame_ : copy.lastFrame + 1 < frame_;
        // Drop erases the entry and invalidates its iterator, so the next one is fetched
        // beforehand.
        auto next = std::next(it);
        if (stale) Drop(it);
        it = next;
    }
    ++frame_;
}

}  // namespace plat::sdl
