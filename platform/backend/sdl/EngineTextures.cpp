#include "platform/backend/sdl/EngineTextures.h"

#include <SDL2/SDL_image.h>

#include "platform/backend/sdl/TextureFacts.h"
#include "platform/engine/assets/TextureAsset.h"
#include "platform/toolkit/IAssetSource.h"

namespace plat::sdl {
namespace {

// Decoded pixels of the texture's whole size (a bundle's texture may hold only its PNG).
bool HasPixels(const plat::engine::Texture2D& texture) {
    return texture.width > 0 && texture.height > 0 &&
           texture.rgba.size() == static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
}

}  // namespace

EngineTextures::~EngineTextures() {
    for (auto& [key, held] : byObject_) TextureFacts::Destroy(held.texture);
    for (auto& [key, t] : byAsset_) TextureFacts::Destroy(t);
}

SDL_Texture* EngineTextures::FromPng(const std::uint8_t* data, std::size_t size) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    TextureFacts::Record(t, surface);
    SDL_FreeSurface(surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* EngineTextures::Of(const std::shared_ptr<const plat::engine::Texture2D>& texture) {
    if (!texture) return nullptr;
    auto it = byObject_.find(texture.get());
    // The same address may now hold a new texture: only a live owner proves the entry is this one.
    if (it != byObject_.end() && !it->second.owner.expired()) {
        Held& held = it->second;
        if (held.revision != texture->revision && held.texture && HasPixels(*texture)) {
            SDL_UpdateTexture(held.texture, nullptr, texture->rgba.data(), texture->width * 4);
            TextureFacts::Record(held.texture, texture->rgba.data(), texture->width, texture->height);
            held.revision = texture->revision;
        }
        return held.texture;
    }
    if (it != byObject_.end()) {
        TextureFacts::Destroy(it->second.texture);
        byObject_.erase(it);
    }
    SDL_Texture* t = nullptr;
    const auto& px = texture->rgba;
    if (HasPixels(*texture)) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width, texture->height);
        if (t) {
            SDL_UpdateTexture(t, nullptr, px.data(), texture->width * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            TextureFacts::Record(t, px.data(), texture->width, texture->height);
        }
    } else if (const auto* asset = plat::engine::TextureAsset::Of(texture.get())) {
        auto png = asset->EncodedPng();
        t = FromPng(png.data(), png.size());
    }
    byObject_[texture.get()] = Held{std::static_pointer_cast<const void>(texture), t, texture->revision};
    return t;
}

SDL_Texture* EngineTextures::Of(const plat::toolkit::TextureRef& ref) {
    if (ref.native) return Of(ref.native);
    if (!ref.source || ref.assetName.empty()) return nullptr;
    std::string key = ref.source->Describe() + "\n" + ref.assetName;
    if (auto it = byAsset_.find(key); it != byAsset_.end()) return it->second;
    SDL_Texture* t = nullptr;
    if (auto bytes = ref.LoadBytes()) {
        t = FromPng(bytes->data(), bytes->size());
    } else if (auto texture = ref.LoadTexture()) {
        // A source of the resource layer may hold the image as an engine texture instead of its file.
        SDL_Texture* shared = Of(texture);
        // The upload moves from the per-object entries to the package's key, which owns it from now on, so
        // the per-frame lookup does not depend on the source handing out the same object each time.
        if (shared) {
            byObject_.erase(texture.get());
            t = shared;
        }
    }
    byAsset_.emplace(std::move(key), t);
    return t;
}

void EngineTextures::Sweep() {
    for (auto it = byObject_.begin(); it != byObject_.end();) {
        if (it->second.owner.expired()) {
            TextureFacts::Destroy(it->second.texture);
            it = byObject_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace plat::sdl
