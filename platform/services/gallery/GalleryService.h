#pragma once
// Stand-in of the phone's picture gallery: a picture handed over is written into an album folder of the
// user's pictures folder ($XDG_PICTURES_DIR, else ~/Pictures), as the file it is (PNG or JPEG, its extension
// taken from its bytes), by a temporary file and a rename, so that a half-written picture never shows. The
// answer (success, the picture's path) comes on the main thread at the next frame. The album and file names
// are the caller's fixed texts; names with a path in them are refused.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plat::services {

class GalleryService {
public:
    using Callback = std::function<void(bool success, const std::string& path)>;

    static void SaveImage(std::vector<std::uint8_t> encodedImage, const std::string& album,
                          const std::string& fileName, Callback done);

    // The pictures folder albums go into.
    static std::filesystem::path PicturesFolder();
    // Tests and headless runs keep the pictures out of the user's folder; nullopt returns to it.
    static void SetPicturesFolder(std::optional<std::filesystem::path> folder);
};

}  // namespace plat::services
