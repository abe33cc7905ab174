/*
 * Fills a font set from a caller-supplied lookup by asset name. The directory version wraps file
 * reading in such a lookup, so both routes share the same rules for absent fonts.
 */
#include "platform/backend/sdl/FontFiles.h"

#include <filesystem>

namespace plat::sdl {
namespace {

std::vector<std::byte> AsBytes(const std::vector<std::uint8_t>& v) {
    std::vector<std::byte> out(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) out[i] = static_cast<std::byte>(v[i]);
    return out;
}

}  // namespace

bool FontFiles::Load(FontSet& fonts, const Loader& load) {
    auto latin = load(Latin);
    // Returns before the set is touched, so fonts given earlier stay in place.
    if (!latin) return false;
    fonts.SetLatin(AsBytes(*latin));
    const std::pair<CjkFace, const char*> faces[] = {
        {CjkFace::Chinese, Chinese}, {CjkFace::Japanese, Japanese}, {CjkFace::Korean, Korean}};
    for (const auto& [face, name] : faces)
        if (auto bytes = load(name)) fonts.SetCjk(face, AsBytes(*bytes));
    return true;
}

bool FontFiles::LoadFromDirectory(FontSet& fonts, const std::string& directory) {
    return Load(fonts, [&](const std::string& asset) -> std::optional<std::vector<std::uint8_t>> {
        // Asset names carry the bundle's folder ("fonts/..."); the staging folder holds the bare files.
        auto path = std::filesystem::path(directory) / std::filesystem::path(asset).filename();
        // With the error code, a failed check counts as an absent file instead of throwing.
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return std::nullopt;
        // A file that exists but can't be opened throws IOException through Load, rather than
        // counting as absent.
        auto bytes = FontSet::ReadFile(path.string());
        std::vector<std::uint8_t> out(bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<std::uint8_t>(bytes[i]);
        return out;
    });
}

}  // namespace plat::sdl
