#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <span>
#include <string>
#include <unordered_map>

namespace plat::sdl {

// Textures decoded from PNG bytes (assets from the bundles) on one renderer, by asset key. A texture lives
// until it is released or the store goes; textures belong to their renderer and cannot move to another.
class TextureStore {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Decodes and keeps the texture under the key (a second load of the key returns the first texture).
    // Throws FormatException for bytes that are not an image.
    Texture Load(const std::string& key, std::span<const std::byte> png);
    Texture LoadFile(const std::string& path);
    // An empty texture when the key was never loaded.
    Texture Find(const std::string& key) const;
    void Release(const std::string& key);
    void Clear();

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Texture> textures_;
};

}  // namespace plat::sdl
