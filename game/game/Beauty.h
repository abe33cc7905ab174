#pragma once
// The picture of a level, and an entry of the player's collection. Built from a picture id: its row of the
// picture table, the resource path of its sprite, and whether the player has saved it to the gallery. The
// sprite is loaded on first use and kept. A picture id without a row gives a picture with no row, no path
// and no sprite.
#include <cstdint>
#include <memory>
#include <string>

#include "config/tables/BeautyConfig.h"
#include "platform/engine/Sprite.h"

namespace seekpix {

class Beauty : public std::enable_shared_from_this<Beauty> {
public:
    // Saved pictures go into this album of the gallery, named by this pattern and the picture id.
    static constexpr const char* GalleryAlbum = "Seekpix";
    static constexpr const char* GalleryFileFormat = "seekpix-{0}";
    static constexpr int SavedTextId = 1040015;
    static constexpr int SaveFailedTextId = 1040016;

    explicit Beauty(std::int32_t id);

    std::int32_t Id = 0;
    std::shared_ptr<BeautyConfigData> Config;
    std::string SpritePath;

private:
    std::shared_ptr<plat::engine::Sprite> sprite_;

public:
    bool IsSaved = false;

    void Init();
    // The picture's sprite, loaded through the resource manager on the first call; none without a path or
    // when the resource layer has no such asset.
    std::shared_ptr<plat::engine::Sprite> GetSprite();
    void Clear();
    // Hands the picture to the gallery; the answer comes through OnGallerySaved. A picture whose file is not
    // at hand fails at once the same way.
    void SaveToGallery();
    // A toast either way; on success the picture counts as saved and Game_UpdateBeautyInfo (id) goes out.
    void OnGallerySaved(bool success, const std::string& path);
};

}  // namespace seekpix
