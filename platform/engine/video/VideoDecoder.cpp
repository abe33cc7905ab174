/*
 * Decodes a video held in memory on a background thread and hands its frames out by clock time.
 * The thread opens the container, then decodes, times and converts one frame after another into a
 * bounded queue, waiting while the queue is full. The caller polls for readiness and takes the
 * frames that are due, which makes room for more and returns used pixel buffers. One mutex guards
 * everything the two sides share, and one condition variable wakes either side after a change.
 */
#include "platform/engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace plat::engine {
namespace {

// Slack when comparing frame times with the clock: both are sums of binary fractions of decimal steps.
constexpr double TimeSlack = 1e-6;
constexpr int ReadBufferBytes = 32 * 1024;

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Thrown by Decoding on its own thread and caught in Run, which turns the text into the decoder's
// error.
class DecodeFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The container's bytes as FFmpeg's input: reads and seeks within the decoder's own copy.
struct MemoryInput {
    // Not owned: the file's bytes must outlive the demuxer. The decoder's destructor joins the
    // thread before they go.
    const std::uint8_t* data;
    std::int64_t size;
    std::int64_t position = 0;

    // Gives fewer bytes than asked near the end, and the end-of-file code rather than 0 once
    // nothing is left. With size 100 and position 90, a request for 32768 returns 10, and the next
    // one AVERROR_EOF.
    static int Read(void* opaque, std::uint8_t* buffer, int bytes) {
        auto& in = *static_cast<MemoryInput*>(opaque);
        const std::int64_t left = in.size - in.position;
        if (left <= 0) return AVERROR_EOF;
        const int n = static_cast<int>(std::min<std::int64_t>(left, bytes));
        std::memcpy(buffer, in.data + in.position, static_cast<std::size_t>(n));
        in.position += n;
        return n;
    }
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto& in = *static_cast<MemoryInput*>(opaque);
        // A question about the total size, not a move: the position must stay as it is.
        if (whence & AVSEEK_SIZE) return in.size;
        std::int64_t to = offset;
        switch (whence & ~AVSEEK_FORCE) {
            case SEEK_SET: break;
            case SEEK_CUR: to += in.position; break;
            case SEEK_END: to += in.size; break;
            default: return -1;
        }
        // Seeking exactly to the end is allowed, and the next read then reports end of file. A
        // refused seek leaves the position untouched.
        if (to < 0 || to > in.size) return -1;
        in.position = to;
        return to;
    }
};

}  // namespace

// Everything FFmpeg: the demuxer over the bytes, the decoder of the best video stream, the converter.
class VideoDecoder::Decoding {
public:
    Decoding(const std::vector<std::uint8_t>& file, const std::string& name)
        : name_(name), input_{file.data(), static_cast<std::int64_t>(file.size())} {}

    // Also runs after an Open that failed halfway, when later pointers are still null. The
    // container closes before its I/O context, because with custom I/O FFmpeg leaves that context
    // to its creator. The buffer is freed through io_, since FFmpeg may have replaced the one
    // allocated in Open.
    ~Decoding() {
        sws_freeContext(scaler_);
        av_frame_free(&frame_);
        av_packet_free(&packet_);
        avcodec_free_context(&codec_);
        avformat_close_input(&format_);
        if (io_) av_freep(&io_->buffer);
        avio_context_free(&io_);
    }

    Info Open() {
        auto* buffer = static_cast<unsigned char*>(av_malloc(ReadBufferBytes));
        if (!buffer) Fail("no memory for reading");
        // FFmpeg keeps the address of input_, so this object must stay in place from here on.
        io_ = avio_alloc_context(buffer, ReadBufferBytes, 0, &input_, &MemoryInput::Read, nullptr, &MemoryInput::Seek);
        // Without a context nothing else owns the buffer, so it is freed here; afterwards the
        // destructor does it.
        if (!io_) {
            av_free(buffer);
            Fail("no memory for reading");
        }
        format_ = avformat_alloc_context();
        if (!format_) Fail("no memory for the container");
        format_->pb = io_;
        format_->flags |= AVFMT_FLAG_CUSTOM_IO;
        // On failure FFmpeg frees the context and nulls format_, so the destructor does not free
        // it again.
        if (int rc = avformat_open_input(&format_, nullptr, nullptr, nullptr); rc < 0) Fail(rc);
        if (int rc = avformat_find_stream_info(format_, nullptr); rc < 0) Fail(rc);
        const AVCodec* decoder = nullptr;
        stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream_ < 0) Fail(stream_);
        AVStream* stream = format_->streams[stream_];
        codec_ = avcodec_alloc_context3(decoder);
        if (!codec_) Fail("no memory for the decoder");
        if (int rc = avcodec_parameters_to_context(codec_, stream->codecpar); rc < 0) Fail(rc);
        if (int rc = avcodec_open2(codec_, decoder, nullptr); rc < 0) Fail(rc);
        frame_ = av_frame_alloc();
        packet_ = av_packet_alloc();
        if (!frame_ || !packet_) Fail("no memory for frames");
        timeBase_ = av_q2d(stream->time_base);

        Info info;
        info.width = codec_->width;
        info.height = codec_->height;
        const AVRational rate = av_guess_frame_rate(format_, stream, nullptr);
        info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
        // The stream's duration counts in its own time base, the container's in microseconds
        // (AV_TIME_BASE).
        if (stream->duration > 0) info.length = static_cast<double>(stream->duration) * timeBase_;
        else if (format_->duration > 0) info.length = static_cast<double>(format_->duration) / AV_TIME_BASE;
        // The container's own count wins; otherwise it is estimated, so 2.5 s at 30 frames a
        // second gives 75. 0 means unknown.
        info.frameCount = stream->nb_frames > 0 ? stream->nb_frames
                          : info.length > 0 && info.frameRate > 0 ? std::llround(info.length * info.frameRate)
                                                                  : 0;
        frameSeconds_ = info.frameRate > 0 ? 1 / info.frameRate : 0;
        return info;
    }

    // The next frame in presentation order, false at the end of the stream.
    bool Next() {
        // Takes finished frames out before feeding more, because one packet may yield no frame or
        // several.
        for (;;) {
            const int received = avcodec_receive_frame(codec_, frame_);
            if (received == 0) return true;
            if (received == AVERROR_EOF) return false;
            if (received != AVERROR(EAGAIN)) Fail(received);
            if (flushed_) return false;
            const int read = av_read_frame(format_, packet_);
            if (read == AVERROR_EOF) {
                flushed_ = true;
                // The null packet tells the decoder that no input follows, so it releases the
                // frames it held back for reordering. The loop goes on to collect them.
                if (int rc = avcodec_send_packet(codec_, nullptr); rc < 0 && rc != AVERROR_EOF) Fail(rc);
                continue;
            }
            if (read < 0) Fail(read);
            if (packet_->stream_index == stream_) {
                const int sent = avcodec_send_packet(codec_, packet_);
                av_packet_unref(packet_);
                if (sent < 0 && sent != AVERROR(EAGAIN)) Fail(sent);
            } else {
                av_packet_unref(packet_);
            }
        }
    }

    // The current frame's time from the first frame. A stream without timestamps counts frames.
    double FrameTime() {
        const std::int64_t stamp = frame_->best_effort_timestamp;
        double time;
        if (stamp == AV_NOPTS_VALUE) {
            time = static_cast<double>(counted_) * frameSeconds_;
        } else {
            // The first stamp becomes time zero: with a time base of 1/90000, stamps 3000 and 4500
            // give 0 and about 0.0167 s.
            if (!haveFirst_) firstStamp_ = stamp;
            time = static_cast<double>(stamp - firstStamp_) * timeBase_;
        }
        haveFirst_ = true;
        ++counted_;
        lastTime_ = std::max(lastTime_, time);
        return time;
    }
    // The last frame stays up for one frame's duration: a last time of 2.0 s at 25 frames a second
    // ends at 2.04 s.
    double EndTime() const { return counted_ == 0 ? 0 : lastTime_ + frameSeconds_; }

    // The current frame, fitted into width x height RGBA, centred on black.
    void Convert(std::vector<std::uint8_t>& out, int width, int height) {
        const int sw = frame_->width, sh = frame_->height;
        if (sw <= 0 || sh <= 0) Fail("a frame without a size");
        // The smaller ratio keeps the whole picture visible. 1920 x 1080 into 1080 x 1920 scales
        // by 0.5625 to 1080 x 608, with 656 black rows above and below.
        const double scale = std::min(static_cast<double>(width) / sw, static_cast<double>(height) / sh);
        const int dw = std::clamp(static_cast<int>(std::lround(sw * scale)), 1, width);
        const int dh = std::clamp(static_cast<int>(std::lround(sh * scale)), 1, height);
        const int ox = (width - dw) / 2, oy = (height - dh) / 2;
        // Reuses the converter while sizes and format stay the same, and replaces it when a frame
        // in the stream differs.
        scaler_ = sws_getCachedContext(scaler_, sw, sh, static_cast<AVPixelFormat>(frame_->format), dw, dh, AV_PIX_FMT_RGBA,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_) Fail("no converter for the clip's pixel format");
        const std::size_t stride = static_cast<std::size_t>(width) * 4;
        out.resize(stride * static_cast<std::size_t>(height));
        PaintBars(out, width, height, ox, oy, dw, dh);
        // Starts at the picture's top-left pixel but steps by full output rows, so scaling leaves
        // the bars alone.
        std::uint8_t* planes[4] = {out.data() + static_cast<std::size_t>(oy) * stride + static_cast<std::size_t>(ox) * 4,
                                   nullptr, nullptr, nullptr};
        const int strides[4] = {static_cast<int>(stride), 0, 0, 0};
        sws_scale(scaler_, frame_->data, frame_->linesize, 0, sh, planes, strides);
    }

private:
    [[noreturn]] void Fail(int code) { Fail(ErrorText(code)); }
    [[noreturn]] void Fail(const std::string& what) { throw DecodeFailure(name_ + ": " + what); }

    // The letterbox: opaque black outside the picture (a reused buffer may hold anything there).
    static void PaintBars(std::vector<std::uint8_t>& out, int width, int height, int ox, int oy, int dw, int dh) {
        auto black = [&](int x0, int y0, int x1, int y1) {
            for (int y = y0; y < y1; ++y) {
                std::uint8_t* p = out.data() + (static_cast<std::size_t>(y) * width + x0) * 4;
                for (int x = x0; x < x1; ++x, p += 4) p[0] = 0, p[1] = 0, p[2] = 0, p[3] = 255;
            }
        };
        // Top and bottom span the full width; the side bars cover only the picture's rows. An odd
        // leftover pixel falls to the right or bottom, as the offsets round down.
        black(0, 0, width, oy);
        black(0, oy + dh, width, height);
        black(0, oy, ox, oy + dh);
        black(ox + dw, oy, width, oy + dh);
    }

    std::string name_;
    MemoryInput input_;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    double timeBase_ = 0;
    double frameSeconds_ = 0;
    bool flushed_ = false;
    bool haveFirst_ = false;
    std::int64_t firstStamp_ = 0;
    std::int64_t counted_ = 0;
    double lastTime_ = 0;
};

// A target size of 0 in either direction gives frames with times but no pixels. The capacity is at
// least 1, since Push could never finish with 0. The thread starts last, when all members it uses
// are initialised.
VideoDecoder::VideoDecoder(std::vector<std::uint8_t> file, std::string name, int targetWidth, int targetHeight,
                           std::size_t queueCapacity)
    : file_(std::move(file)),
      name_(std::move(name)),
      targetWidth_(std::max(0, targetWidth)),
      targetHeight_(std::max(0, targetHeight)),
      capacity_(std::max<std::size_t>(1, queueCapacity)) {
    // FFmpeg writes its own notes to standard error; a failure reaches the player as this decoder's error.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    thread_ = std::thread([this] { Run(); });
}

// The flag is set under the lock so that a thread about to wait in Push cannot miss it. Only Push
// looks at it, so the join may last until the opening or the frame under way is done.
VideoDecoder::~VideoDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

// Decoding lives on this thread's stack, so its FFmpeg objects are created, used and freed here.
// Exceptions must be caught, because one leaving a thread function ends the process.
void VideoDecoder::Run() {
    try {
        Decoding decoding(file_, name_);
        Opened(decoding.Open());
        const bool convert = targetWidth_ > 0 && targetHeight_ > 0;
        while (decoding.Next()) {
            Frame frame;
            frame.time = decoding.FrameTime();
            if (convert) {
                frame.pixels = TakeBuffer();
                decoding.Convert(frame.pixels, targetWidth_, targetHeight_);
            }
            if (!Push(std::move(frame))) return;
        }
        Finished(decoding.EndTime());
    } catch (const std::exception& e) {
        Failed(e.what());
    }
}

// A recycled buffer still holds an old picture; an empty one is sized by Convert.
std::vector<std::uint8_t> VideoDecoder::TakeBuffer() {
    std::lock_guard lock(mutex_);
    if (spare_.empty()) return {};
    std::vector<std::uint8_t> buffer = std::move(spare_.back());
    spare_.pop_back();
    return buffer;
}

// Holds decoding back: with a capacity of 3, the fourth frame waits until TakeDue removes one.
// False means the decoder is being destroyed.
bool VideoDecoder::Push(Frame frame) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || queue_.size() < capacity_; });
    if (stopping_) return false;
    queue_.push_back(std::move(frame));
    lock.unlock();
    changed_.notify_all();
    return true;
}

void VideoDecoder::Opened(const Info& info) {
    {
        std::lock_guard lock(mutex_);
        info_ = info;
        opened_ = true;
    }
    changed_.notify_all();
}

void VideoDecoder::Finished(double endTime) {
    {
        std::lock_guard lock(mutex_);
        ended_ = true;
        endTime_ = endTime;
    }
    changed_.notify_all();
}

// Frames queued before the failure stay and can still be taken, though Poll reports Failed from
// now on.
void VideoDecoder::Failed(std::string message) {
    {
        std::lock_guard lock(mutex_);
        failed_ = true;
        error_ = std::move(message);
    }
    changed_.notify_all();
}

// Ready needs a frame in the queue or the end of the stream, so it can fall back to Preparing when
// the caller drains the queue faster than the thread fills it.
VideoDecoder::State VideoDecoder::Poll(bool wait) {
    std::unique_lock lock(mutex_);
    auto settled = [this] { return failed_ || (opened_ && (!queue_.empty() || ended_)); };
    if (wait) changed_.wait(lock, settled);
    if (failed_) return State::Failed;
    return settled() ? State::Ready : State::Preparing;
}

VideoDecoder::Info VideoDecoder::info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

std::string VideoDecoder::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

// The frame due at `time` is certain once a later frame is waiting or no further frame can come.
bool VideoDecoder::Certain(double time) const {
    // Reads shared state without locking, so the caller must hold the mutex.
    return failed_ || ended_ || (!queue_.empty() && queue_.back().time > time + TimeSlack);
}

bool VideoDecoder::TakeDue(double time, bool wait, std::vector<std::uint8_t>& pixels, double& frameTime) {
    bool taken = false;
    std::unique_lock lock(mutex_);
    for (;;) {
        while (!queue_.empty() && queue_.front().time <= time + TimeSlack) {
            // The caller's previous buffer, or that of a skipped frame, goes back for TakeBuffer
            // to reuse.
            if (!pixels.empty()) spare_.push_back(std::move(pixels));
            pixels = std::move(queue_.front().pixels);
            frameTime = queue_.front().time;
            queue_.pop_front();
            taken = true;
        }
        // Taking frames made room: the thread may go on decoding.
        if (taken) changed_.notify_all();
        if (!wait || Certain(time)) break;
        // A due frame must end the wait too: with a capacity of 1 it fills the queue, and the
        // later frame that brings certainty cannot arrive until it is taken.
        changed_.wait(lock, [&] { return Certain(time) || (!queue_.empty() && queue_.front().time <= time + TimeSlack); });
    }
    return taken;
}

// True only once the last queued frame has been taken as well; a failure alone does not count as
// the end.
bool VideoDecoder::Ended() const {
    std::lock_guard lock(mutex_);
    return ended_ && queue_.empty();
}

double VideoDecoder::EndTime() const {
    std::lock_guard lock(mutex_);
    return endTime_;
}

}  // namespace plat::engine
