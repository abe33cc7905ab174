#pragma once
// Writes frames into an MP4 file with FFmpeg's libraries: H.264 when the machine's libavcodec has the
// encoder, MPEG-4 part 2 otherwise, YUV 4:2:0, one encoder thread so that the same frames give the same
// bytes on every machine. Frames come as 32-bit BGRA rows (Cairo's image layout on little-endian machines).
// Throws std::runtime_error, naming the file, on any failure.
#include <cstdint>
#include <filesystem>
#include <memory>

namespace artgen {

class VideoEncoder {
public:
    VideoEncoder(const std::filesystem::path& out, int width, int height, int framesPerSecond, std::int64_t bitRate);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // One frame, shown for 1 / framesPerSecond after the previous one.
    void AddFrame(const std::uint8_t* bgra, int stride);
    // Flushes the encoder and writes the file's index; the file is not playable before.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace artgen
