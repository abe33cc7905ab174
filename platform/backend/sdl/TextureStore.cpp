/*
 * Decodes images into textures of one renderer and keeps them in a map by string. Load and
 * LoadFile share that map, so an asset key and a path that are the same string name one texture.
 * The pixel facts recorded at upload are freed together with the texture.
 */
#include "platform/backend/sdl/TextureStore.h"

#include <SDL2/SDL_image.h>

#include "platform/backend/sdl/TextureFacts.h"
#include "platform/engine/Exceptions.h"

namespace plat::sdl {

// Must run while the renderer still exists: SDL destroys a renderer's textures along with it, and
// Clear would then destroy them a second time.
TextureStore::~TextureStore() { Clear(); }

TextureStore::Texture TextureStore::Load(const std::string& key, std::span<const std::byte> png) {
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) throw plat::engine::FormatException("not an image: " + key + ": " + IMG_GetError());
    Texture t{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    TextureFacts::Record(t.texture, surface);
    SDL_FreeSurface(surface);
    // Record ignores a null texture, so this check can wait until the surface is freed and the
    // throw does not leak it.
    if (!t.texture) throw plat::engine::InvalidStateException("cannot make texture " + key + ": " + SDL_GetError());
    // SDL takes the blend mode from the surface, which is none for an image without alpha; set
    // here, such a texture can still be faded.
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    textures_.emplace(key, t);
    return t;
}

TextureStore::Texture TextureStore::LoadFile(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) throw plat::engine::IOException("cannot read image " + path + ": " + IMG_GetError());
    Texture t{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    TextureFacts::Record(t.texture, surface);
    SDL_FreeSurface(surface);
    if (!t.texture) throw plat::engine::InvalidStateException("cannot make texture " + path + ": " + SDL_GetError());
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    textures_.emplace(path, t);
    return t;
}

TextureStore::Texture TextureStore::Find(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? Texture{} : it->second;
}

void TextureStore::Release(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end()) return;
    // Callers hold plain pointers, so any copy of this Texture dangles from here on.
    TextureFacts::Destroy(it->second.texture);
    textures_.erase(it);
}

void TextureStore::Clear() {
    for (auto& [key, t] : textures_) TextureFacts::Destroy(t.texture);
    textures_.clear();
}

}  // namespace plat::sdl
