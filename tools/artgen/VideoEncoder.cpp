/*
 * Encodes a run of BGRA images into an MP4 file through FFmpeg. The constructor opens the encoder,
 * the output file and a pixel converter, and writes the file's header. AddFrame converts one image
 * to YUV 4:2:0, sends it to the encoder and moves the packets that are ready into the file. Finish
 * flushes what the encoder still holds and writes the trailer, after which AddFrame throws. The
 * FFmpeg objects live in State, whose destructor frees them.
 */
#include "tools/artgen/VideoEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <stdexcept>
#include <string>

namespace artgen {

struct VideoEncoder::State {
    std::filesystem::path out;
    int width = 0, height = 0;
    std::int64_t next = 0;
    bool finished = false;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    SwsContext* scaler = nullptr;

    // Also runs when the constructor throws halfway, since state_ is built by then, so some
    // pointers may still be null. The output file is closed before the context that holds its
    // handle is freed.
    ~State() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    }
    std::runtime_error Failure(const std::string& what) const { return std::runtime_error(out.string() + ": " + what); }
    void Drain() {
        while (avcodec_receive_packet(codec, packet) == 0) {
            // Writing the header may change the stream's time base, so times counted in frames
            // must be converted: with a stream base of 1/15360 at 30 frames per second, time 3
            // becomes 1536.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(format, packet) < 0) throw Failure("cannot write a video packet");
        }
    }
};

VideoEncoder::VideoEncoder(const std::filesystem::path& out, int width, int height, int framesPerSecond, std::int64_t bitRate)
    : state_(std::make_unique<State>()) {
    // The encoder's statistics on every clip would bury the build's output; its errors still show.
    av_log_set_level(AV_LOG_ERROR);
    State& e = *state_;
    e.out = out;
    e.width = width;
    e.height = height;
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
    if (avformat_alloc_output_context2(&e.format, nullptr, "mp4", out.c_str()) < 0) throw e.Failure("no MP4 muxer");
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) throw e.Failure("no H.264 or MPEG-4 encoder");
    e.stream = avformat_new_stream(e.format, nullptr);
    e.codec = avcodec_alloc_context3(codec);
    e.codec->width = width;
    e.codec->height = height;
    e.codec->time_base = AVRational{1, framesPerSecond};
    e.codec->framerate = AVRational{framesPerSecond, 1};
    e.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    e.codec->gop_size = framesPerSecond * 2;
    e.codec->bit_rate = bitRate;
    // Must be set before the encoder opens: this muxer wants the codec's setup data in the file
    // header rather than repeated in the stream.
    if (e.format->oformat->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (std::string(codec->name) == "libx264") {
        av_opt_set(e.codec->priv_data, "preset", "medium", 0);
        av_opt_set(e.codec->priv_data, "x264-params", "threads=1", 0);
    }
    e.codec->thread_count = 1;
    if (avcodec_open2(e.codec, codec, nullptr) < 0) throw e.Failure("cannot open the encoder");
    // Comes after opening, because opening fills in the setup data that the muxer's header needs.
    avcodec_parameters_from_context(e.stream->codecpar, e.codec);
    e.stream->time_base = e.codec->time_base;
    if (avio_open(&e.format->pb, out.c_str(), AVIO_FLAG_WRITE) < 0) throw e.Failure("cannot create");
    if (avformat_write_header(e.format, nullptr) < 0) throw e.Failure("cannot write the header");
    e.frame->format = AV_PIX_FMT_YUV420P;
    e.frame->width = width;
    e.frame->height = height;
    if (av_frame_get_buffer(e.frame, 0) < 0) throw e.Failure("no frame buffer");
    e.scaler = sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr,
                              nullptr, nullptr);
    if (!e.scaler) throw e.Failure("no pixel converter");
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::AddFrame(const std::uint8_t* bgra, int stride) {
    State& e = *state_;
    if (e.finished) throw e.Failure("a frame after the end");
    // The encoder may still hold a reference to the previous frame's buffer; writing into it
    // directly could change a picture not yet encoded.
    if (av_frame_make_writable(e.frame) < 0) throw e.Failure("frame not writable");
    const std::uint8_t* planes[1] = {bgra};
    const int strides[1] = {stride};
    sws_scale(e.scaler, planes, strides, 0, e.height, e.frame->data, e.frame->linesize);
    // Counted in units of the codec's time base, one per frame: at 30 frames per second, frame 45
    // shows at 1.5 s.
    e.frame->pts = e.next++;
    if (avcodec_send_frame(e.codec, e.frame) < 0) throw e.Failure("cannot encode a frame");
    e.Drain();
}

void VideoEncoder::Finish() {
    State& e = *state_;
    if (e.finished) return;
    // Set before the flush, so that a call after a failed one returns at once instead of flushing
    // again.
    e.finished = true;
    // A null frame marks the end and makes the encoder give out the frames it held back.
    avcodec_send_frame(e.codec, nullptr);
    e.Drain();
    if (av_write_trailer(e.format) < 0) throw e.Failure("cannot finish the file");
}

}  // namespace artgen
