#pragma once
// The build's last word on the content: the rules the game relies on that no single generator sees whole.
// Levels: item ids non-zero and unique within a level, placement file named after the picture index, every
// item placed, inside the picture, tap areas apart; no decoy drawn from an item of its level. Paths: every
// asset that a table names (pictures, item sprites and icons, placement files, story pictures and videos,
// sounds, templates) is packed, and so is every image that a skeleton's image part names; every UI row
// names a package and component that exist, every language icon an image of the setting package. Credits:
// every photo, item and decoy source of the level art is listed in content/CREDITS.md. Each problem names
// the file and row at fault.
#include <filesystem>
#include <string>
#include <vector>

namespace contentcheck {

struct CheckInput {
    std::filesystem::path tables;     // content/tables
    std::filesystem::path uiSources;  // content/ui
    std::filesystem::path credits;    // content/CREDITS.md
    std::filesystem::path artFolder;  // content/art (the recipes)
    std::vector<std::filesystem::path> listings;
};

class ContentCheck {
public:
    static std::vector<std::string> Run(const CheckInput& input);
};

}  // namespace contentcheck
