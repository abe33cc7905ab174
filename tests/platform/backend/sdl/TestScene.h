#pragma once
// The renderer's test scene: every kind the game draws, on the design canvas, from the images and texts
// under content/test and the subset fonts of the build. Shared by the tests and the benchmark.
#include <SDL2/SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/Painter.h"
#include "platform/backend/sdl/TextCache.h"
#include "platform/backend/sdl/TextRenderer.h"
#include "platform/backend/sdl/TextureStore.h"

namespace plat::sdl::test {

struct LanguageText {
    std::string code;
    std::string text;
};

// The ten languages' sample texts (content/test/languages.txt), in file order.
std::vector<LanguageText> LanguageTexts(const std::string& sourceDir);
CjkFace FaceFor(const std::string& languageCode);
// Loads the four subset fonts of the build into the set.
void LoadSubsetFonts(FontSet& fonts, const std::string& fontDir);

class TestScene {
public:
    TestScene(SDL_Renderer* renderer, const std::string& sourceDir, const std::string& fontDir);

    // Draws one whole frame in design pixels and ends the text cache's frame.
    void Draw();
    // Only clears: the floor of a frame's cost.
    void DrawClearOnly();
    // Clears and draws the texts only, where the text cache makes the most difference.
    void DrawTextsOnly();
    TextCache& Cache() { return cache_; }
    Painter& Canvas() { return painter_; }

private:
    void DrawWorld();
    void DrawUi();
    void DrawTexts();

    SDL_Renderer* renderer_;
    Painter painter_;
    TextureStore textures_;
    FontSet fonts_;
    TextRenderer text_;
    TextCache cache_;
    std::vector<LanguageText> languages_;
    TextureStore::Texture picture_, arrow_, panel_;
};

}  // namespace plat::sdl::test
