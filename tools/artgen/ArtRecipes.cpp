/*
 * Joins the art CSV files with the game tables into recipes: the stamp that draws each item, the
 * photo, theme and items of each level, and the stamp files a theme may use. Read does the joining
 * in dependency order, with sources, pictures and themes first, then the items, and last the
 * levels that refer to them. The lookups work on what Read stored, while ThemeStamps also walks
 * the stamp folders each time it is called. A reference that cannot be resolved ends in a
 * std::runtime_error, so a returned recipe set has no dangling ids.
 */
#include "tools/artgen/ArtRecipes.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/artgen/StampArt.h"
#include "tools/tablec/CsvReader.h"

namespace artgen {
namespace fs = std::filesystem;
namespace {

// Returns the data rows without the header. The given names must match the first columns in order,
// and further columns are allowed: a file read by "Id" and "PictureName" may have five columns. A
// file with nothing but a header gives an empty list.
std::vector<seekpix::tablec::CsvRecord> ReadCsv(const fs::path& file, const std::vector<std::string>& header) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot read");
    std::stringstream text;
    text << in.rdbuf();
    auto records = seekpix::tablec::CsvReader::Parse(text.str(), file.string());
    // Has to come before the loop below, which indexes the header cells without a bounds check.
    if (records.empty() || records.front().Cells.size() < header.size())
        throw std::runtime_error(file.string() + ": the header must start with the columns it is read by");
    for (std::size_t i = 0; i < header.size(); ++i)
        if (records.front().Cells[i] != header[i])
            throw std::runtime_error(file.string() + ": column " + std::to_string(i + 1) + " must be " + header[i]);
    records.erase(records.begin());
    // Callers index cells up to the last required column without checking, so a short row must
    // stop here. Each record carries its own line number, so messages still point into the file
    // after the header is erased.
    for (const auto& record : records)
        if (record.Cells.size() < header.size())
            throw std::runtime_error(file.string() + ":" + std::to_string(record.Line) + ": too few cells");
    return records;
}

// Drops empty parts, so "3;;5;" gives "3" and "5", and an empty cell gives no parts at all. Spaces
// are not trimmed.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

std::int32_t ToInt(const std::string& text, const fs::path& file, std::size_t line) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": \"" + text + "\" is not a number");
    }
}

}  // namespace

// Expects a path relative to the stamp folder. The tests are plain prefix matches, so
// "town/houses" also covers its subfolders.
bool ArtRecipes::IsExcludedStamp(const fs::path& relativeFile) {
    static const char* excludedFolders[] = {"symbols",      "town/roadsigns", "town/flags",     "people/body_parts",
                                            "military",     "town/houses",    "town/monuments", "cartoon/tux",
                                            "naturalforces"};
    static const char* excludedImages[] = {"seasonal/hanukkah/dreydl", "seasonal/halloween/grave"};
    // The generic form uses forward slashes on every platform, as the lists do.
    const std::string folder = relativeFile.parent_path().generic_string();
    for (const char* prefix : excludedFolders)
        if (folder.rfind(prefix, 0) == 0) return true;
    // Compared with its file name included, so "seasonal/halloween/grave" matches the picture with
    // either extension.
    const std::string file = relativeFile.generic_string();
    for (const char* prefix : excludedImages)
        if (file.rfind(prefix, 0) == 0) return true;
    return false;
}

// Builds everything or throws. In the tables keyed by name or id, a repeated key replaces the
// earlier row.
ArtRecipes ArtRecipes::Read(const fs::path& artFolder, const fs::path& tableFolder) {
    ArtRecipes recipes;
    std::map<std::string, fs::path> itemSources;
    for (const auto& r : ReadCsv(artFolder / "items.csv", {"Sprite", "Source"})) {
        const fs::path source = fs::path(StampFolder) / r.Cells[1];
        // An item drawn from the PNG of a stamp that has an SVG would look blurrier than the decoys, which
        // take the SVG, and would not be recognised as the same stamp when a level's decoys leave its items out.
        if (StampArt::PreferredFile(source) != source)
            throw std::runtime_error((artFolder / "items.csv").string() + ":" + std::to_string(r.Line) + ": " +
                                     r.Cells[1] + " has an SVG beside it: name the SVG");
        itemSources[r.Cells[0]] = source;
    }
    std::map<std::string, std::pair<fs::path, std::string>> pictures;
    for (const auto& r : ReadCsv(artFolder / "pictures.csv", {"Picture", "Photo", "Theme"}))
        pictures[r.Cells[0]] = {r.Cells[1], r.Cells[2]};
    // An entry in the list may be a folder or a single file; ThemeStamps tells them apart, and
    // nothing is looked up on disk here.
    for (const auto& r : ReadCsv(artFolder / "themes.csv", {"Theme", "Folders"}))
        recipes.themeFolders_[r.Cells[0]] = Split(r.Cells[1], ';');

    const fs::path itemTable = tableFolder / "LevelItemConfig.csv";
    std::map<std::int32_t, ItemRecipe> itemsById;
    for (const auto& r : ReadCsv(itemTable, {"Id", "Name", "SceneSprite", "IconSprite"})) {
        ItemRecipe item;
        item.Id = ToInt(r.Cells[0], itemTable, r.Line);
        const std::string& scene = r.Cells[2];
        // The prefix test runs first, so substr(5) is reached only when the name has at least five
        // characters. For example, "item_cup" requires "icon_cup" and gives the sprite "cup".
        if (scene.rfind("item_", 0) != 0 || r.Cells[3] != "icon_" + scene.substr(5))
            throw std::runtime_error(itemTable.string() + ":" + std::to_string(r.Line) +
                                     ": sprites are named item_<name> and icon_<name>");
        item.Sprite = scene.substr(5);
        auto source = itemSources.find(item.Sprite);
        if (source == itemSources.end())
            throw std::runtime_error(itemTable.string() + ":" + std::to_string(r.Line) + ": " + item.Sprite +
                                     " has no source in content/art/items.csv");
        item.Source = source->second;
        // The index by id serves only the levels below; the one by sprite stays in the result for
        // Item.
        itemsById[item.Id] = item;
        recipes.itemsBySprite_[item.Sprite] = item;
    }
    const fs::path pictureTable = tableFolder / "BeautyConfig.csv";
    std::map<std::int32_t, std::string> pictureNames;
    for (const auto& r : ReadCsv(pictureTable, {"Id", "PictureName"}))
        pictureNames[ToInt(r.Cells[0], pictureTable, r.Line)] = r.Cells[1];
    const fs::path levelTable = tableFolder / "LevelConfig.csv";
    for (const auto& r : ReadCsv(levelTable, {"Id", "LevelIndex", "PictureId", "ItemIds", "LevelFile"})) {
        const std::string where = levelTable.string() + ":" + std::to_string(r.Line) + ": ";
        LevelRecipe level;
        level.Id = ToInt(r.Cells[0], levelTable, r.Line);
        level.LevelIndex = ToInt(r.Cells[1], levelTable, r.Line);
        level.PictureId = ToInt(r.Cells[2], levelTable, r.Line);
        level.LevelFile = r.Cells[4];
        // The picture is resolved in two steps: the id gives the name through BeautyConfig, and
        // the name gives the photo and theme through pictures.csv.
        auto name = pictureNames.find(level.PictureId);
        if (name == pictureNames.end()) throw std::runtime_error(where + "no BeautyConfig row for the picture");
        level.Picture = name->second;
        auto picture = pictures.find(level.Picture);
        if (picture == pictures.end())
            throw std::runtime_error(where + level.Picture + " has no row in content/art/pictures.csv");
        level.Photo = picture->second.first;
        level.Theme = picture->second.second;
        // Checked here so that ThemeStamps knows the theme of every level; whether its folders
        // exist is found out only when it runs.
        if (!recipes.themeFolders_.count(level.Theme))
            throw std::runtime_error(where + "theme " + level.Theme + " is not in content/art/themes.csv");
        // Items keep the order of the cell, and a repeated id gives a repeated item: "3;5;3" makes
        // three entries. An empty cell leaves the level without items.
        for (const std::string& id : Split(r.Cells[3], ';')) {
            auto item = itemsById.find(ToInt(id, levelTable, r.Line));
            if (item == itemsById.end()) throw std::runtime_error(where + "item " + id + " has no LevelItemConfig row");
            level.Items.push_back(item->second);
        }
        recipes.levels_.push_back(level);
    }
    return recipes;
}

// When several levels show the same picture, the first in table order is returned. The reference
// points into this object's list, so it must not outlive the object.
const LevelRecipe& ArtRecipes::LevelOfPicture(const std::string& picture) const {
    for (const LevelRecipe& level : levels_)
        if (level.Picture == picture) return level;
    throw std::runtime_error("no level shows the picture " + picture);
}

// The sprite is given without its "item_" or "icon_" prefix, as Read stored it.
const ItemRecipe& ArtRecipes::Item(const std::string& sprite) const {
    auto found = itemsBySprite_.find(sprite);
    if (found == itemsBySprite_.end()) throw std::runtime_error("no item has the sprite " + sprite);
    return found->second;
}

// Collects the usable stamps of a theme, sorted and without repeats, including those in
// subfolders.
std::vector<fs::path> ArtRecipes::ThemeStamps(const std::string& theme) const {
    std::vector<fs::path> stamps;
    auto folders = themeFolders_.find(theme);
    if (folders == themeFolders_.end()) throw std::runtime_error("unknown theme " + theme);
    const fs::path root(StampFolder);
    auto consider = [&](const fs::path& file) {
        const std::string ext = file.extension().string();
        // The comparison is case-sensitive, so a file ending in ".PNG" is passed over.
        if (ext != ".png" && ext != ".svg") return;
        // Applies to files a theme names one by one as well as to those found in its folders.
        if (IsExcludedStamp(fs::relative(file, root))) return;
        // A PNG with an SVG beside it becomes the SVG, so cat.png and cat.svg both add cat.svg;
        // the repeat is removed at the end.
        stamps.push_back(StampArt::PreferredFile(file));
    };
    for (const std::string& folder : folders->second) {
        const fs::path path = root / folder;
        if (fs::is_regular_file(path)) {
            consider(path);
            continue;
        }
        // A name that is neither file nor folder stops the run, where skipping it would silently
        // leave the theme with fewer stamps.
        if (!fs::is_directory(path)) throw std::runtime_error("theme " + theme + ": no stamp folder " + path.string());
        for (const auto& entry : fs::recursive_directory_iterator(path))
            if (entry.is_regular_file()) consider(entry.path());
    }
    // Directory iteration has no specified order, so sorting makes the result repeatable. It also
    // puts equal paths side by side, which std::unique needs, as it drops only adjacent repeats.
    std::sort(stamps.begin(), stamps.end());
    stamps.erase(std::unique(stamps.begin(), stamps.end()), stamps.end());
    return stamps;
}

}  // namespace artgen
