#pragma once
#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Texture2D.h"
#include "platform/toolkit/TextureRef.h"

namespace plat::sdl {

// Uploads the engine's and the UI's textures to one renderer on first use and keeps them while their
// owner does: a texture whose engine object is gone is dropped at the next Sweep, so a released bundle
// frees its GPU copy too. Textures that cannot be decoded are remembered as missing and not retried every
// frame. A texture whose pixels were rewritten (its revision moved on: a video's render texture) is uploaded
// again into the same GPU texture.
class EngineTextures {
public:
    explicit EngineTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~EngineTextures();
    EngineTextures(const EngineTextures&) = delete;
    EngineTextures& operator=(const EngineTextures&) = delete;

    // Decoded pixels or, for a texture of a bundle, its PNG; null when neither decodes.
    SDL_Texture* Of(const std::shared_ptr<const plat::engine::Texture2D>& texture);
    // A package image by its asset, or a texture the game handed over (an engine Texture2D).
    SDL_Texture* Of(const plat::toolkit::TextureRef& ref);
    void Sweep();

private:
    struct Held {
        std::weak_ptr<const void> owner;
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
    };
    SDL_Texture* FromPng(const std::uint8_t* data, std::size_t size);

    SDL_Renderer* renderer_;
    std::map<const void*, Held> byObject_;
    std::map<std::string, SDL_Texture*> byAsset_;  // package images: source description + asset name
};

}  // namespace plat::sdl
