/*
 * Makes a level's art in steps that hand files to one another. WriteItem draws the scene sprite
 * and icon of an item, WritePicture covers a photo with decoys, WritePlacement finds a spot for
 * each item, and WritePreview composes the results into one image. Placement reads the sizes of
 * the finished sprites, and the preview reads the picture, the placement file, the sprites and the
 * icons, so these must be written first. Random choices come from generators seeded by the sprite
 * or picture name, which makes a layout repeatable as long as the inputs and the order of the
 * draws stay the same.
 */
#include "tools/artgen/LevelArt.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/PlacementGeometry.h"
#include "tools/artgen/Rng.h"
#include "tools/artgen/StampArt.h"

namespace artgen {
namespace fs = std::filesystem;
namespace {

// Hashes the text byte by byte into a seed. The salt gives each kind of output its own sequence,
// so extra draws for a picture do not shift the placement made from the same name. The cast keeps
// bytes above 127 from depending on whether char is signed.
std::uint64_t SeedOf(const std::string& text, std::uint64_t salt) {
    std::uint64_t hash = 1469598103934665603ull ^ salt;
    for (char c : text) hash = (hash ^ static_cast<std::uint8_t>(c)) * 1099511628211ull;
    return hash;
}

// The photo scaled to cover the picture and cropped about its centre.
Canvas CoverCrop(const Canvas& photo, int width, int height) {
    Canvas out(width, height);
    Painter cr(out);
    // The larger ratio makes the photo cover both sides: for 2000x1000 onto 1080x1350 it is
    // max(0.54, 1.35), so the photo becomes 2700 wide and starts at x = -810, losing 810 pixels
    // left and right.
    const double scale = std::max(static_cast<double>(width) / photo.width(), static_cast<double>(height) / photo.height());
    cairo_translate(*cr, (width - photo.width() * scale) / 2, (height - photo.height() * scale) / 2);
    cairo_scale(*cr, scale, scale);
    cairo_set_source_surface(*cr, photo.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(*cr), CAIRO_FILTER_BEST);
    // Holding the edge pixels keeps the filter from blending in transparency at the border, which
    // would show as a dark rim once the JPEG drops alpha.
    cairo_pattern_set_extend(cairo_get_source(*cr), CAIRO_EXTEND_PAD);
    cairo_paint(*cr);
    return out;
}

}  // namespace

void LevelArt::WriteItem(const ItemRecipe& item, const fs::path& sceneSprite, const fs::path& icon) {
    Rng rng(SeedOf(item.Sprite, 17));
    // The seed depends on the sprite name alone, so an item has the same size whichever levels use
    // it.
    const int longest = static_cast<int>(rng.Between(120, 200)) - 2 * StampArt::ShadowPadding;
    StampArt::WithShadow(StampArt::Trimmed(item.Source, longest)).WritePng(sceneSprite);

    // The icon starts again from the source, so it carries no shadow and is not a rescaled scene
    // sprite. The 12 pixels taken off leave a margin of 6 at each end of the longest side.
    const Canvas fitted = StampArt::Trimmed(item.Source, IconSide - 12);
    Canvas iconCanvas(IconSide, IconSide);
    {
        Painter cr(iconCanvas);
        // Integer division keeps the offset on whole pixels, so the stamp is copied without being
        // resampled.
        cairo_set_source_surface(*cr, fitted.surface(), (IconSide - fitted.width()) / 2, (IconSide - fitted.height()) / 2);
        cairo_paint(*cr);
    }
    iconCanvas.WritePng(icon);
}

// Compares file contents and not paths, so a copy of an item's stamp in another folder is left out
// as well. The order of ThemeStamps is kept, because the seeded shuffle in WritePicture gives the
// same result only for the same starting order.
std::vector<fs::path> LevelArt::DecoySources(const ArtRecipes& recipes, const LevelRecipe& level) {
    std::set<std::string> itemDigests;
    for (const ItemRecipe& item : level.Items) itemDigests.insert(StampArt::ContentDigest(item.Source));
    std::vector<fs::path> sources;
    for (const fs::path& stamp : recipes.ThemeStamps(level.Theme))
        if (!itemDigests.count(StampArt::ContentDigest(stamp))) sources.push_back(stamp);
    return sources;
}

void LevelArt::WritePicture(const ArtRecipes& recipes, const LevelRecipe& level, const fs::path& out) {
    Rng rng(SeedOf(level.Picture, 29));
    Canvas picture = CoverCrop(Canvas::LoadRaster(level.Photo), PictureWidth, PictureHeight);

    std::vector<fs::path> sources = DecoySources(recipes, level);
    // Twelve sources limit repetition: even 80 decoys then use one source at most 7 times.
    if (sources.size() < 12)
        throw std::runtime_error(level.Picture + ": theme " + level.Theme + " leaves only " +
                                 std::to_string(sources.size()) + " decoy sources");
    for (std::size_t i = sources.size(); i > 1; --i) std::swap(sources[i - 1], sources[rng.Below(static_cast<int>(i))]);

    // 50 decoys in the first level rising to 80 in the last, spread over a jittered grid so that no part of
    // the picture stays bare and none is a solid heap.
    const int levels = std::max<int>(2, static_cast<int>(recipes.Levels().size()));
    // With ten levels, index 1 gives 50, index 4 gives 50 + 3 * 30 / 9 = 60 and index 10 gives 80.
    // Multiplying before dividing keeps the integer steps fine, and an index beyond the last level
    // stays at 80.
    const int count = 50 + std::min(level.LevelIndex - 1, levels - 1) * 30 / (levels - 1);
    const int columns = 6;
    // Rounded up so that every decoy has a cell of its own: 50 decoys need 9 rows, or 54 cells.
    const int rows = (count + columns - 1) / columns;
    std::vector<int> cells(static_cast<std::size_t>(columns * rows));
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<int>(i);
    // Shuffling scatters the cells left over and keeps decoys from overlapping in row order.
    for (std::size_t i = cells.size(); i > 1; --i) std::swap(cells[i - 1], cells[rng.Below(static_cast<int>(i))]);

    std::map<fs::path, Canvas> art;  // each source drawn once, at the largest size a decoy takes
    std::ofstream manifest(out.string() + ".decoys");
    Painter cr(picture);
    for (int k = 0; k < count; ++k) {
        const fs::path& source = sources[static_cast<std::size_t>(k) % sources.size()];
        auto found = art.find(source);
        if (found == art.end()) found = art.emplace(source, StampArt::WithShadow(StampArt::Trimmed(source, 230))).first;
        const Canvas& decoy = found->second;
        const int cell = cells[static_cast<std::size_t>(k)];
        // Cell 13 lies in column 1, row 2. With cells 180 pixels wide its decoy's centre falls
        // between x = 198 and 342; the 0.1 to 0.9 range keeps centres away from cell borders,
        // though the decoys themselves may reach across them.
        const double cx = (cell % columns + rng.Between(0.1, 0.9)) * PictureWidth / columns;
        const double cy = (cell / columns + rng.Between(0.1, 0.9)) * PictureHeight / rows;
        // Never larger than the drawn stamp: a small raster stamp stays near its own size (see Trimmed).
        const double longest = std::min(rng.Between(80, 210), static_cast<double>(std::max(decoy.width(), decoy.height())));
        const double scale = longest / std::max(decoy.width(), decoy.height());
        // Save and restore give every decoy a fresh transform; otherwise the moves and turns would
        // add up.
        cairo_save(*cr);
        cairo_translate(*cr, cx, cy);
        cairo_rotate(*cr, rng.Between(-40, 40) * 3.14159265358979323846 / 180.0);
        cairo_scale(*cr, rng.Chance(0.35) ? -scale : scale, scale);
        // Offsetting by half the size puts the stamp's middle at the origin, so it turns and
        // mirrors about (cx, cy). A negative x scale is what mirrors it.
        cairo_set_source_surface(*cr, decoy.surface(), -decoy.width() / 2.0, -decoy.height() / 2.0);
        cairo_pattern_set_filter(cairo_get_source(*cr), CAIRO_FILTER_GOOD);
        cairo_paint(*cr);
        cairo_restore(*cr);
        manifest << source.string() << "\n";
    }
    // A stream that could not be opened stays in its failed state through the writes, so this also
    // catches a failed open, before the JPEG is written.
    if (!manifest) throw std::runtime_error(out.string() + ".decoys: cannot write");
    picture.WriteJpeg(out, 88);
}

void LevelArt::WritePlacement(const LevelRecipe& level, const fs::path& spriteFolder, const fs::path& out) {
    Rng rng(SeedOf(level.Picture, 41));
    const PictureBounds bounds;
    std::vector<TapArea> placed;
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const ItemRecipe& item : level.Items) {
        const fs::path sprite = spriteFolder / ("item_" + item.Sprite + ".png");
        // The sprite is opened only for its size, which the overlap tests and the Size entry need.
        cairo_surface_t* png = cairo_image_surface_create_from_png(sprite.c_str());
        if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(png);
            throw std::runtime_error(sprite.string() + ": cannot read the item's scene sprite");
        }
        const int width = cairo_image_surface_get_width(png), height = cairo_image_surface_get_height(png);
        cairo_surface_destroy(png);

        // Best of several candidates: the one farthest from the items placed so far, so that the items
        // spread over the picture; each candidate inside the picture and clear of every other tap area and of the hint button.
        std::optional<TapArea> best;
        double bestDistance = -1;
        // Tries at least 24 candidates. If none of those fits, the search goes on to the first
        // that does, and gives up after 4000.
        for (int attempt = 0; attempt < 4000 && !(best && attempt >= 24); ++attempt) {
            TapArea area;
            // Whole numbers, as the editor writes them.
            area.x = std::trunc(rng.Between(-bounds.halfWidth, bounds.halfWidth));
            area.y = std::trunc(rng.Between(-bounds.halfHeight, bounds.halfHeight));
            const double scale = std::trunc(rng.Between(78, 112)) / 100.0;
            // After many failures the scale drops to 0.7, below the usual range, to fit the item
            // into a crowded picture.
            area.scaleX = area.scaleY = attempt > 2000 ? std::min(scale, 0.7) : scale;
            area.rotationDegrees = std::trunc(rng.Between(-35, 35));
            area.width = width;
            area.height = height;
            if (!bounds.Contains(area, 16)) continue;
            bool clear = !Overlap(area, HintButtonArea(), 24);
            for (const TapArea& other : placed) clear = clear && !Overlap(area, other, 24);
            if (!clear) continue;
            // For the first item nothing is placed yet, so each clear candidate scores 1e300; the
            // comparison is strict, and the first of them is kept. Later items are scored by the
            // distance between centres to their nearest neighbour.
            double nearest = 1e300;
            for (const TapArea& other : placed) nearest = std::min(nearest, std::hypot(area.x - other.x, area.y - other.y));
            if (nearest > bestDistance) best = area, bestDistance = nearest;
        }
        if (!best) throw std::runtime_error(level.Picture + ": no free place for " + item.Sprite);
        // Placed items never move again, so the order of level.Items affects the layout.
        placed.push_back(*best);
        auto vector = [](double x, double y) {
            return nlohmann::ordered_json{{"x", static_cast<long>(x)}, {"y", static_cast<long>(y)}};
        };
        nlohmann::ordered_json entry;
        entry["Id"] = item.Id;
        entry["Position"] = vector(best->x, best->y);
        // Scales are stored as whole percent. Rounding is needed because a value divided by 100
        // and multiplied back can land just below the whole number, which the cast to long would
        // cut down by one.
        entry["Scale"] = vector(std::lround(best->scaleX * 100), std::lround(best->scaleY * 100));
        entry["Rotation"] = static_cast<long>(best->rotationDegrees);
        entry["Offset"] = vector(0, 0);
        entry["Size"] = vector(width, height);
        items.push_back(entry);
    }
    // The ordered JSON type writes keys in the order they are added here, where the plain one
    // would sort them.
    nlohmann::ordered_json file;
    file["LevelId"] = level.Id;
    file["LeveIndex"] = level.LevelIndex;
    file["ItemList"] = items;
    fs::create_directories(out.parent_path());
    std::ofstream o(out);
    o << file.dump(2) << "\n";
    if (!o) throw std::runtime_error(out.string() + ": cannot write");
}

void LevelArt::WritePreview(const LevelRecipe& level, const fs::path& picture, const fs::path& placement,
                            const fs::path& spriteFolder, const fs::path& iconFolder, const fs::path& out) {
    const int barHeight = 210;
    Canvas canvas(PictureWidth, PictureHeight + barHeight);
    Painter cr(canvas);
    // The picture is drawn unscaled from the top left corner, so it fills its area only at
    // PictureWidth x PictureHeight.
    const Canvas photo = Canvas::LoadRaster(picture);
    cairo_set_source_surface(*cr, photo.surface(), 0, 0);
    cairo_paint(*cr);

    std::ifstream in(placement);
    if (!in) throw std::runtime_error(placement.string() + ": cannot read");
    const nlohmann::json file = nlohmann::json::parse(in);
    std::map<std::int32_t, std::string> spriteOf;
    for (const ItemRecipe& item : level.Items) spriteOf[item.Id] = item.Sprite;
    for (const auto& entry : file.at("ItemList")) {
        const auto sprite = spriteOf.find(entry.at("Id").get<std::int32_t>());
        // Entries whose Id is not among the level's items are skipped, whereas a missing key makes
        // at() throw.
        if (sprite == spriteOf.end()) continue;
        const Canvas art = Canvas::LoadRaster(spriteFolder / ("item_" + sprite->second + ".png"));
        // Placement space has y up from the picture's centre; the preview's pixels have y down.
        cairo_save(*cr);
        // Position (100, 200) becomes pixel (640, 475). Flipping y also reverses the sense of
        // rotation, hence the minus sign on the angle below.
        cairo_translate(*cr, PictureWidth / 2.0 + entry.at("Position").at("x").get<double>(),
                        PictureHeight / 2.0 - entry.at("Position").at("y").get<double>());
        cairo_rotate(*cr, -entry.at("Rotation").get<double>() * 3.14159265358979323846 / 180.0);
        cairo_scale(*cr, entry.at("Scale").at("x").get<double>() / 100, entry.at("Scale").at("y").get<double>() / 100);
        cairo_set_source_surface(*cr, art.surface(), -art.width() / 2.0, -art.height() / 2.0);
        cairo_pattern_set_filter(cairo_get_source(*cr), CAIRO_FILTER_GOOD);
        cairo_paint(*cr);
        cairo_restore(*cr);
    }
    cairo_rectangle(*cr, 0, PictureHeight, PictureWidth, barHeight);
    cairo_set_source_rgb(*cr, 0.15, 0.22, 0.37);
    cairo_fill(*cr);
    const int slot = 201;
    for (std::size_t i = 0; i < level.Items.size(); ++i) {
        // The cells start at x = 20, 221, 422 and so on. The fifth ends at 974, while a sixth
        // would run past the right edge of the 1080-pixel canvas. The 30 pixels above and below a
        // cell of 150 make up the bar's height of 210.
        const double x = 20 + static_cast<double>(i) * slot, y = PictureHeight + 30;
        cairo_rectangle(*cr, x, y, 150, 150);
        cairo_set_source_rgba(*cr, 1, 0.97, 0.9, 1);
        cairo_fill(*cr);
        const Canvas icon = Canvas::LoadRaster(iconFolder / ("icon_" + level.Items[i].Sprite + ".png"));
        cairo_save(*cr);
        cairo_translate(*cr, x + 15, y + 15);
        // Whatever its size, an icon is brought to 120x120, which with the 15-pixel inset centres
        // it in its cell.
        cairo_scale(*cr, 120.0 / icon.width(), 120.0 / icon.height());
        cairo_set_source_surface(*cr, icon.surface(), 0, 0);
        cairo_paint(*cr);
        cairo_restore(*cr);
    }
    canvas.WritePng(out);
}

}  // namespace artgen
