#pragma once
// The UI art of every package, drawn as vectors at the size the 1080 x 1920 canvas shows it: panels and
// buttons (nine-slice sources, see UiArt.cpp for their grids), item-bar cells, hearts, coins, hint bulb,
// icons and the language flags. The UI package sources name these files; the UI compiler takes them from
// the folder written here.
#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>

namespace artgen {

class UiPainter;

class UiArt {
public:
    static void WriteAll(const std::filesystem::path& folder);

    // Paints a transparent w x h picture and writes it as folder/<name>.png; the other art steps draw this way too.
    using Paint = std::function<void(UiPainter&, cairo_t*)>;
    static void Draw(const std::filesystem::path& folder, const std::string& name, int w, int h, const Paint& paint);
};

class AppIcon {
public:
    // The window icon, 256 x 256.
    static void Write(const std::filesystem::path& file);
};

}  // namespace artgen
