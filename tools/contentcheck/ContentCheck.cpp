/*
 * Gathers content problems into one list instead of stopping at the first. The listings are read
 * first, since the asset map built from them is what the path lookups go through. Table rows are
 * then resolved to asset paths, and each level is followed from its row to its placement file,
 * picture, recipe and decoy list. On that walk the level loop also fills the set of used art
 * sources, which the last step compares with the credits text.
 */
#include "tools/contentcheck/ContentCheck.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/constants/ConstStrings.h"
#include "core/paths/PathConfig.h"
#include "platform/engine/Exceptions.h"
#include "platform/skeleton/SkeletonJsonReader.h"
#include "tools/artgen/ArtRecipes.h"
#include "tools/artgen/PlacementGeometry.h"
#include "tools/artgen/StampArt.h"
#include "tools/tablec/TableCompiler.h"

namespace contentcheck {
namespace fs = std::filesystem;
using seekpix::PathConfig;

namespace {

// A file that cannot be opened gives an empty string, not an exception, so callers meet it as text
// that fails their own test: empty text is no valid JSON, and an empty credits text credits
// nothing.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One listing row without its asset path, which is the key of the map that holds these.
struct Listed {
    std::string kind;
    std::string source;
    std::string origin;
};

}  // namespace

std::vector<std::string> ContentCheck::Run(const CheckInput& input) {
    std::vector<std::string> problems;
    auto fail = [&](const std::string& where, const std::string& what) { problems.push_back(where + ": " + what); };

    // Every packed asset, by path.
    std::map<std::string, Listed> assets;
    // Rows are cut at tabs and the first three cells are kept; a short row leaves the remaining
    // cells empty. When a path turns up in several rows the last one read wins, so the order of
    // the listings decides which source the later steps open.
    for (const fs::path& listing : input.listings) {
        std::ifstream in(listing);
        int line = 0;
        for (std::string text; std::getline(in, text);) {
            ++line;
            std::stringstream cells(text);
            std::string path, kind, source;
            std::getline(cells, path, '\t'), std::getline(cells, kind, '\t'), std::getline(cells, source, '\t');
            if (!path.empty()) assets[path] = {kind, source, listing.string() + ":" + std::to_string(line)};
        }
    }
    // Tests only that the path is listed, not its kind; the skeleton step needs a texture and so
    // does its own lookup.
    auto packed = [&](const std::string& where, const std::string& path) {
        if (!assets.count(path)) fail(where, "names " + path + ", which no bundle holds");
    };

    const auto tables = seekpix::tablec::TableCompiler::ParseFolder(input.tables);
    const std::string levelTable = (input.tables / "LevelConfig.csv").string();
    std::map<std::int32_t, const seekpix::LevelItemConfigData*> items;
    for (const auto& item : tables.Of<seekpix::LevelItemConfig>()) {
        items[item.Id] = &item;
        const std::string where = (input.tables / "LevelItemConfig.csv").string() + " " + std::to_string(item.Id);
        packed(where, PathConfig::Format(PathConfig::ItemSpriteFormat, item.SceneSprite));
        packed(where, PathConfig::Format(PathConfig::IconSpriteFormat, item.IconSprite));
    }
    // Leads from a level's PictureId to the picture name, which both the image path and the recipe
    // lookup need.
    std::map<std::int32_t, std::string> pictures;
    for (const auto& picture : tables.Of<seekpix::BeautyConfig>()) {
        pictures[picture.Id] = picture.PictureName;
        packed((input.tables / "BeautyConfig.csv").string() + " " + std::to_string(picture.Id),
               PathConfig::Format(PathConfig::BeautySpriteFormat, picture.PictureName));
    }

    const auto recipes = artgen::ArtRecipes::Read(input.artFolder, input.tables);
    // Shared by all levels, so a source that several of them use is reported once if its credit is
    // missing.
    std::set<std::string> creditedSources;
    for (const auto& level : tables.Of<seekpix::LevelConfig>()) {
        const std::string where = levelTable + " " + std::to_string(level.Id);
        std::set<std::int32_t> seen;
        for (std::int32_t id : level.ItemIds) {
            // Zero is tested first and never enters seen, so a second 0 is reported as a zero
            // again, not as a duplicate. The ids 7, 0, 7 give one message for the zero and one for
            // the second 7.
            if (id == 0) fail(where, "item id 0 makes no item and the level can never complete");
            else if (!seen.insert(id).second) fail(where, "item " + std::to_string(id) + " is listed twice");
        }
        // Compared as text: picture 2010005 needs exactly "5", and "05" fails. A mismatch does not
        // end the level, as the file that LevelFile does name is still checked below.
        if (level.LevelFile != std::to_string(level.PictureId - 2010000))
            fail(where, "LevelFile must be the picture index " + std::to_string(level.PictureId - 2010000) +
                            ", as the level editor names its files");
        const std::string placementPath = PathConfig::Format(PathConfig::LevelDataFormat, level.LevelFile);
        auto placement = assets.find(placementPath);
        // Without a placement file the rest of this level is skipped, decoys included, and its
        // sources are not added to the credits check.
        if (placement == assets.end()) {
            fail(where, "no placement file " + placementPath);
            continue;
        }
        // Every item placed (its last entry counts), inside the picture and clear of the hint button, tap areas apart.
        nlohmann::json file = nlohmann::json::parse(ReadText(placement->second.source), nullptr, false);
        // With its last argument false, parse returns a discarded value on bad JSON instead of
        // throwing. The order of the tests matters: contains is false for anything but an object,
        // which keeps the indexing after it from meeting an absent key.
        if (file.is_discarded() || !file.contains("ItemList") || !file["ItemList"].is_array()) {
            fail(placement->second.source, "not a placement file");
            continue;
        }
        // Filled from the whole file, so it can also hold items that the level does not list.
        std::map<std::int32_t, artgen::TapArea> areas;
        // at and get throw on a missing key or a wrong type, so one malformed entry ends the
        // checks of this level; going on with a half-filled map would report items as not placed
        // that are.
        try {
            for (const auto& entry : file["ItemList"]) {
                artgen::TapArea a;
                a.x = entry.at("Position").at("x").get<double>();
                a.y = entry.at("Position").at("y").get<double>();
                // The file holds scale in percent: 150 becomes 1.5.
                a.scaleX = entry.at("Scale").at("x").get<double>() / 100;
                a.scaleY = entry.at("Scale").at("y").get<double>() / 100;
                a.rotationDegrees = entry.at("Rotation").get<double>();
                a.offsetX = entry.at("Offset").at("x").get<double>();
                a.offsetY = entry.at("Offset").at("y").get<double>();
                a.width = entry.at("Size").at("x").get<double>();
                a.height = entry.at("Size").at("y").get<double>();
                areas[entry.at("Id").get<std::int32_t>()] = a;
            }
        } catch (const nlohmann::json::exception& e) {
            fail(placement->second.source, std::string("malformed entry: ") + e.what());
            continue;
        }
        const artgen::PictureBounds bounds;
        // Gives at most one message per listed id: an area that leaves the picture is not tested
        // against the hint button as well.
        for (std::int32_t id : level.ItemIds) {
            auto area = areas.find(id);
            if (area == areas.end()) fail(placement->second.source, "item " + std::to_string(id) + " is not placed");
            else if (!bounds.Contains(area->second))
                fail(placement->second.source, "item " + std::to_string(id) + " reaches outside the picture");
            else if (artgen::Overlap(area->second, artgen::HintButtonArea()))
                fail(placement->second.source, "item " + std::to_string(id) + " lies under the hint button");
        }
        // Starting b just after a compares each pair once and never an area with itself: three
        // areas make three tests. Items that the file places but the level does not list take part
        // too.
        for (auto a = areas.begin(); a != areas.end(); ++a)
            for (auto b = std::next(a); b != areas.end(); ++b)
                if (artgen::Overlap(a->second, b->second))
                    fail(placement->second.source, "the tap areas of items " + std::to_string(a->first) + " and " +
                                                       std::to_string(b->first) + " overlap");

        // No decoy drawn from the source of one of the level's items.
        const auto picture = pictures.find(level.PictureId);
        if (picture == pictures.end()) continue;
        const auto image = assets.find(PathConfig::Format(PathConfig::BeautySpriteFormat, picture->second));
        // Not reported here, as the loop over the pictures has already named an image that is not
        // packed.
        if (image == assets.end()) continue;
        const artgen::LevelRecipe& recipe = recipes.LevelOfPicture(picture->second);
        // Keyed by digest, so a decoy is matched through its digest and not its path. Should two
        // items share a digest, the message names the later one.
        std::map<std::string, std::string> itemDigests;
        for (const auto& item : recipe.Items) {
            itemDigests[artgen::StampArt::ContentDigest(item.Source)] = item.Sprite;
            creditedSources.insert(item.Source.string());
        }
        creditedSources.insert(recipe.Photo.string());
        // The list's name is the picture source's full name plus a suffix: p.png has p.png.decoys.
        // If it cannot be opened the loop below reads nothing, but the items and photo added above
        // still count for the credits.
        std::ifstream decoys(image->second.source + ".decoys");
        if (!decoys) fail(image->second.source, "no decoy list beside the picture");
        for (std::string decoy; std::getline(decoys, decoy);) {
            if (decoy.empty()) continue;
            creditedSources.insert(decoy);
            auto same = itemDigests.find(artgen::StampArt::ContentDigest(decoy));
            if (same != itemDigests.end())
                fail(image->second.source, "decoy " + decoy + " is the image of the level's item " + same->second);
        }
    }

    // Story lines: their pictures and videos.
    for (const auto& line : tables.Of<seekpix::StoryConfig>()) {
        const std::string where = (input.tables / "StoryConfig.csv").string() + " " + std::to_string(line.Id);
        // An empty name is passed over, since formatting it would ask for an asset path with no
        // name in it.
        if (!line.PictureName.empty()) packed(where, PathConfig::Format(PathConfig::SpriteFormat, line.PictureName));
        if (!line.VideoName.empty()) packed(where, PathConfig::Format(PathConfig::StoryVideoFormat, line.VideoName));
    }
    // Sounds and templates the game asks for by constant.
    for (const char* sound : {seekpix::ConstStrings::MainMusic, seekpix::ConstStrings::CorrectClick, seekpix::ConstStrings::LastClick,
                              seekpix::ConstStrings::Success1, seekpix::ConstStrings::Success2, seekpix::ConstStrings::WrongClick})
        packed("core/constants/ConstStrings.h", std::string(PathConfig::AudioFolder) + sound + ".wav");
    // Written out by hand, so a new template constant is checked only once it is added here. These
    // constants are whole asset paths, while the sounds above need folder and extension put around
    // them.
    for (const char* templ : {PathConfig::FaultItemTemplate, PathConfig::FinishEffectTemplate, PathConfig::ClickEffectTemplate,
                              PathConfig::GuideHandTemplate, PathConfig::LoadingTopTemplate, PathConfig::LoadingBottomTemplate,
                              PathConfig::LoginIntroATemplate, PathConfig::LoginIntroBTemplate})
        packed("core/paths/PathConfig.h", templ);
    // Skeletons: every image an image part names is a packed texture (the game would draw nothing there).
    for (const auto& [path, listed] : assets) {
        // rfind from position 0 can match only at the start, which makes it a prefix test.
        if (path.rfind("skeletons/", 0) != 0 || listed.kind != "text") continue;
        // Caught per skeleton, so a malformed one becomes a problem of its own and the others are
        // still read.
        try {
            const auto skeleton = plat::skeleton::SkeletonJsonReader::Read(ReadText(listed.source), path);
            for (const auto& part : skeleton->parts) {
                if (part.shape != plat::skeleton::PartShape::Image) continue;
                const auto image = assets.find(part.image);
                // Stricter than packed: an image listed under another kind counts as absent.
                if (image == assets.end() || image->second.kind != "texture")
                    fail(listed.source, "part " + part.name + " names " + part.image + ", which no bundle holds as a texture");
            }
        } catch (const plat::engine::FormatException& e) {
            fail(listed.source, e.what());
        }
    }

    // UI rows name packages and components that exist; language icons are images of the setting package.
    std::map<std::string, std::set<std::string>> packageItems;
    // Looks exactly one folder deep. The iterator throws when uiSources does not exist, which ends
    // Run with an exception rather than a listed problem.
    for (const auto& dir : fs::directory_iterator(input.uiSources)) {
        if (!dir.is_directory()) continue;
        for (const auto& file : fs::directory_iterator(dir.path())) {
            const std::string name = file.path().filename().string();
            const std::string suffix = ".package.json";
            // The size test rules out a file named just like the suffix and keeps the subtraction
            // after it from wrapping below zero. Main.package.json passes and gives the key Main.
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
            const nlohmann::json package = nlohmann::json::parse(ReadText(file.path()), nullptr, false);
            if (package.is_discarded() || !package.contains("items")) continue;
            // Indexing creates the key even if no item has a name, which keeps an empty package
            // apart from an absent one. Files of the same name in two folders share one set.
            auto& names = packageItems[name.substr(0, name.size() - suffix.size())];
            for (const auto& item : package["items"])
                if (item.contains("name") && item["name"].is_string()) names.insert(item["name"].get<std::string>());
        }
    }
    for (const auto& row : tables.Of<seekpix::UIConfig>()) {
        const std::string where = (input.tables / "UIConfig.csv").string() + " " + std::to_string(row.Id);
        auto package = packageItems.find(row.Package);
        if (package == packageItems.end()) fail(where, "package " + row.Package + " does not exist");
        else if (!package->second.count(row.Component))
            fail(where, "package " + row.Package + " has no component " + row.Component);
    }
    for (const auto& language : tables.Of<seekpix::LanguageConfig>()) {
        // Indexing adds an empty set when the package was not found, so each icon is then
        // reported. Keep this after the UIConfig loop, which takes the presence of a key as proof
        // that the package exists.
        const auto& setting = packageItems["Panel_Setting"];
        if (!setting.count(language.Icon))
            fail((input.tables / "LanguageConfig.csv").string() + " " + std::to_string(language.Id),
                 "icon " + language.Icon + " is no image of Panel_Setting");
    }

    // Credits: every photo, item and decoy source the level art used.
    const std::string credits = ReadText(input.credits);
    // The name must stand between backticks in the credits, so b.png is not satisfied by a
    // credited ab.png.
    for (const std::string& source : creditedSources) {
        std::string shown = source;
        const std::string stamps = std::string(artgen::ArtRecipes::StampFolder) + "/";
        // Sources under StampFolder are credited by the rest of their path, others exactly as they
        // were used. The message keeps the full path.
        if (shown.rfind(stamps, 0) == 0) shown = shown.substr(stamps.size());
        if (credits.find("`" + shown + "`") == std::string::npos)
            fail(input.credits.string(), source + " is used but not credited");
    }
    return problems;
}

}  // namespace contentcheck
