#pragma once
// Decodes one video clip on a thread of its own with FFmpeg's libraries and hands its frames to the main
// thread through a bounded queue: the thread waits while `queueCapacity` converted frames are waiting, so a
// clip never holds more than that many frames beyond the one shown, whatever its length. Each frame is
// converted to 8-bit RGBA at the target size, the clip scaled to fit inside it keeping its aspect, centred,
// the bars opaque black. Frame buffers travel back to the thread for reuse once replaced.
//
// Frame times are seconds from the clip's first frame. The main thread asks for the frame due at a time;
// with `wait` it blocks until it knows that frame for certain (the next one has been decoded, or the stream
// has ended), which makes a run on a virtual clock show exactly the same frames every time.
//
// Destroying the decoder stops its thread and waits for it.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat::engine {

class VideoDecoder {
public:
    static constexpr std::size_t DefaultQueueCapacity = 3;

    // What the container says of the clip, known once the decoder is ready.
    struct Info {
        int width = 0;
        int height = 0;
        double frameRate = 0;     // frames per second
        double length = 0;        // seconds; 0 when the container does not say
        std::int64_t frameCount = 0;  // 0 when the container does not say
    };

    enum class State { Preparing, Ready, Failed };

    // `file` is the whole container; `name` names the clip in error messages. A target of 0 x 0 decodes and
    // paces frames without converting them (their pixels stay empty).
    VideoDecoder(std::vector<std::uint8_t> file, std::string name, int targetWidth, int targetHeight,
                 std::size_t queueCapacity = DefaultQueueCapacity);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Ready once the container is open and its first frame is waiting (or the clip turned out to hold none);
    // Failed when it cannot be read, also later, when a frame cannot be decoded. With `wait` it blocks until
    // the state is no longer Preparing.
    State Poll(bool wait);
    // Valid once Ready.
    Info info() const;
    // The failure, in FFmpeg's words; empty unless Failed.
    std::string error() const;

    // Moves the latest frame due at `time` (seconds from the first frame) into `pixels` and its time into
    // `frameTime`; the buffer that `pixels` held goes back for reuse. False when no further frame is due.
    // With `wait`, it first waits until the frame due at `time` is certain.
    bool TakeDue(double time, bool wait, std::vector<std::uint8_t>& pixels, double& frameTime);
    // Every frame has been taken and the stream has ended.
    bool Ended() const;
    // The time at which the clip's last frame stops showing: known once Ended.
    double EndTime() const;
    // Bytes of one converted frame.
    std::size_t FrameBytes() const { return static_cast<std::size_t>(targetWidth_) * static_cast<std::size_t>(targetHeight_) * 4; }

private:
    struct Frame {
        double time = 0;
        std::vector<std::uint8_t> pixels;
    };
    class Decoding;  // the FFmpeg side, on the thread

    void Run();
    // The thread's side of the queue. Push waits while the queue is full and is false once the decoder stops.
    std::vector<std::uint8_t> TakeBuffer();
    bool Push(Frame frame);
    void Opened(const Info& info);
    void Finished(double endTime);
    void Failed(std::string message);
    bool Certain(double time) const;

    const std::vector<std::uint8_t> file_;
    const std::string name_;
    const int targetWidth_;
    const int targetHeight_;
    const std::size_t capacity_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Frame> queue_;
    std::vector<std::vector<std::uint8_t>> spare_;
    Info info_;
    bool opened_ = false;
    bool ended_ = false;
    double endTime_ = 0;
    bool failed_ = false;
    std::string error_;
    bool stopping_ = false;

    std::thread thread_;
};

}  // namespace plat::engine
