#pragma once
// The story's media: its pictures (photos cropped square, as the conversation's picture loader shows them)
// and its video, a slow pan and zoom across the story pictures with cross-fades, encoded with FFmpeg's
// libraries as H.264 in MP4, square: the conversation shows it in the square box of its pictures, and a clip
// of any other shape would lose its edges there.
#include <filesystem>
#include <vector>

namespace artgen {

class StoryArt {
public:
    static constexpr int PictureSide = 1080;
    static constexpr int VideoWidth = 1080;
    static constexpr int VideoHeight = 1080;
    static constexpr int FramesPerSecond = 24;

    static void WritePicture(const std::filesystem::path& photo, const std::filesystem::path& out);
    static void WriteVideo(const std::vector<std::filesystem::path>& pictures, double seconds,
                           const std::filesystem::path& out);
};

}  // namespace artgen
