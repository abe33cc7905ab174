#pragma once
// Stand-in of the phone's picture gallery on the desktop: a picture handed over (a PNG, or a JPEG, which is
// decoded and written as PNG) is written into an album folder of the user's pictures folder (the one user-dirs.dirs names, else ~/Pictures) as <name>.png, or
// <name>-2.png, <name>-3.png ... when the name is taken: a file already there is never replaced. The picture
// is written whole under a temporary name first and only then given its name, so a half-written picture
// never shows in the album and a failed write (a folder that cannot be written, a full disk) leaves nothing
// behind. The answer (success and the picture's path, or failure and an empty path) comes on the main thread
// at the next frame.
//
// The write itself happens at once on the caller's thread: a picture is a few megabytes, and a headless run
// then answers at the same frame every time. The album and the name are the caller's fixed texts; a name
// with a path in it is refused.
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

    static constexpr const char* PictureExtension = ".png";
    // Past this many pictures of one name the album counts as full: a save fails rather than search on.
    static constexpr int MaxNumberedNames = 10000;

    static void SaveImage(std::vector<std::uint8_t> image, const std::string& album, const std::string& name,
                          Callback done);

    // The pictures folder albums go into.
    static std::filesystem::path PicturesFolder();
    // Replaces the pictures folder (--pictures-dir, tests, headless runs); nullopt returns to the user's.
    static void SetPicturesFolder(std::optional<std::filesystem::path> folder);

    // Writes the PNG into the folder under the first free name and returns its path; none (errno says why)
    // when it cannot be written. What SaveImage does before it answers.
    static std::optional<std::filesystem::path> WritePicture(const std::vector<std::uint8_t>& png,
                                                             const std::filesystem::path& folder,
                                                             const std::string& name);
};

}  // namespace plat::services
