#include "platform/services/gallery/GalleryService.h"

#include <cstdlib>
#include <fstream>

#include "platform/services/ServiceDispatcher.h"

namespace plat::services {
namespace {

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// ".png" or ".jpg" by the file's signature; none for anything else.
std::optional<std::string> ExtensionOf(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') return ".png";
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ".jpg";
    return std::nullopt;
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool Write(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return false;
    const auto temporary = path.parent_path() / ("." + path.filename().string() + ".part");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) std::filesystem::remove(temporary, ec);
    return !ec;
}

}  // namespace

std::filesystem::path GalleryService::PicturesFolder() {
    if (Override()) return *Override();
    const char* xdg = std::getenv("XDG_PICTURES_DIR");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / "Pictures";
}

void GalleryService::SetPicturesFolder(std::optional<std::filesystem::path> folder) { Override() = std::move(folder); }

void GalleryService::SaveImage(std::vector<std::uint8_t> encodedImage, const std::string& album,
                               const std::string& fileName, Callback done) {
    bool ok = false;
    std::string where;
    if (const auto extension = ExtensionOf(encodedImage); extension && IsPlainName(album) && IsPlainName(fileName)) {
        const auto path = PicturesFolder() / album / (fileName + *extension);
        ok = Write(encodedImage, path);
        if (ok) where = path.string();
    }
    ServiceDispatcher::Attach();
    ServiceDispatcher::Post([done = std::move(done), ok, where] {
        if (done) done(ok, where);
    });
}

}  // namespace plat::services
