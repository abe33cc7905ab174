#pragma once
// The art of one level: the item sprites, the picture with its decoys, and the generated placement file.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/artgen/ArtRecipes.h"

namespace artgen {

class LevelArt {
public:
    static constexpr int PictureWidth = 1080;
    static constexpr int PictureHeight = 1350;
    static constexpr int IconSide = 128;

    // The item's scene sprite (its longest side between 120 and 200 pixels, shadow included) and its icon.
    static void WriteItem(const ItemRecipe& item, const std::filesystem::path& sceneSprite,
                          const std::filesystem::path& icon);
    // The level's picture: its photo cropped to 4:5 and 40 to 80 decoys of its theme, none from an item of
    // the level. Also writes, beside it, "<picture>.decoys" naming every decoy source (read by the check).
    static void WritePicture(const ArtRecipes& recipes, const LevelRecipe& level, const std::filesystem::path& out);
    // The placement file in the level editor's format, from the scene sprites' sizes, with a fixed seed.
    static void WritePlacement(const LevelRecipe& level, const std::filesystem::path& spriteFolder,
                               const std::filesystem::path& out);

    // A look at the level as the player gets it: the picture, every item's scene sprite at its placement,
    // and below it the item bar's icons in cells 201 pixels apart.
    static void WritePreview(const LevelRecipe& level, const std::filesystem::path& picture,
                             const std::filesystem::path& placement, const std::filesystem::path& spriteFolder,
                             const std::filesystem::path& iconFolder, const std::filesystem::path& out);

    // Decoy sources of a level: its theme's stamps without any whose bytes are those of an item of the level.
    static std::vector<std::filesystem::path> DecoySources(const ArtRecipes& recipes, const LevelRecipe& level);
};

}  // namespace artgen
