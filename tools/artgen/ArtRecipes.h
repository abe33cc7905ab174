#pragma once
// The art recipes of content/art and the level tables they serve, read once per generator run:
// - items.csv: Sprite, Source (a stamp file below the stamp folder; the SVG where the stamp has one) — the
//   item's scene sprite is "item_<Sprite>", its icon "icon_<Sprite>";
// - pictures.csv: Picture, Photo (an absolute path), Theme — one row per level picture;
// - themes.csv: Theme, Folders (';'-separated, below the stamp folder) — where a picture's decoys come from;
// - the tables LevelConfig, LevelItemConfig and BeautyConfig of content/tables.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace artgen {

struct ItemRecipe {
    std::int32_t Id = 0;
    std::string Sprite;            // without the item_/icon_ prefix
    std::filesystem::path Source;  // absolute
};

struct LevelRecipe {
    std::int32_t Id = 0;
    std::int32_t LevelIndex = 0;
    std::int32_t PictureId = 0;
    std::string LevelFile;
    std::string Picture;  // PictureName
    std::filesystem::path Photo;
    std::string Theme;
    std::vector<ItemRecipe> Items;
};

class ArtRecipes {
public:
    static constexpr const char* StampFolder = "/usr/share/tuxpaint/stamps";
    // Stamps whose images read as symbols (letters, signs, flags, money) or whole scenes, by their path below
    // StampFolder: whole folders, and single images of otherwise usable folders (spinning tops lettered on
    // every face, gravestones). Never decoys, never items.
    static bool IsExcludedStamp(const std::filesystem::path& relativeFile);

    static ArtRecipes Read(const std::filesystem::path& artFolder, const std::filesystem::path& tableFolder);

    const std::vector<LevelRecipe>& Levels() const { return levels_; }
    const LevelRecipe& LevelOfPicture(const std::string& picture) const;
    const ItemRecipe& Item(const std::string& sprite) const;
    const std::map<std::string, ItemRecipe>& Items() const { return itemsBySprite_; }
    // Every stamp image of a theme's folders, each by its preferred file (StampArt::PreferredFile), sorted,
    // symbol folders left out.
    std::vector<std::filesystem::path> ThemeStamps(const std::string& theme) const;

private:
    std::vector<LevelRecipe> levels_;
    std::map<std::string, ItemRecipe> itemsBySprite_;
    std::map<std::string, std::vector<std::string>> themeFolders_;
};

}  // namespace artgen
