#include "tools/artgen/StoryArt.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/artgen/Canvas.h"

namespace artgen {
namespace {

std::runtime_error Failure(const std::filesystem::path& file, const std::string& what) {
    return std::runtime_error(file.string() + ": " + what);
}

// Draws `source` to cover the canvas at `zoom` (1 = just covering), its centre moved by (panX, panY) in
// fractions of the spare width and height.
void Cover(cairo_t* cr, const Canvas& source, int width, int height, double zoom, double panX, double panY, double alpha) {
    const double scale = std::max(static_cast<double>(width) / source.width(), static_cast<double>(height) / source.height()) * zoom;
    const double spareX = source.width() * scale - width, spareY = source.height() * scale - height;
    cairo_save(cr);
    cairo_translate(cr, -spareX * (0.5 + panX / 2), -spareY * (0.5 + panY / 2));
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

struct Encoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    SwsContext* scaler = nullptr;
    ~Encoder() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    }
    void Drain(const std::filesystem::path& out) {
        while (avcodec_receive_packet(codec, packet) == 0) {
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(format, packet) < 0) throw Failure(out, "cannot write a video packet");
        }
    }
};

}  // namespace

void StoryArt::WritePicture(const std::filesystem::path& photo, const std::filesystem::path& out) {
    const Canvas source = Canvas::LoadRaster(photo);
    Canvas picture(PictureSide, PictureSide);
    {
        Painter cr(picture);
        Cover(*cr, source, PictureSide, PictureSide, 1, 0, 0, 1);
        // A soft vignette, so the picture sits well above the conversation's text box.
        cairo_pattern_t* v = cairo_pattern_create_radial(PictureSide / 2.0, PictureSide / 2.0, PictureSide * 0.35,
                                                         PictureSide / 2.0, PictureSide / 2.0, PictureSide * 0.75);
        cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.35);
        cairo_set_source(*cr, v);
        cairo_paint(*cr);
        cairo_pattern_destroy(v);
    }
    picture.WriteJpeg(out, 88);
}

void StoryArt::WriteVideo(const std::vector<std::filesystem::path>& pictures, double seconds, const std::filesystem::path& out) {
    if (pictures.empty()) throw Failure(out, "a video needs pictures");
    std::vector<Canvas> sources;
    for (const auto& p : pictures) sources.push_back(Canvas::LoadRaster(p));

    Encoder e;
    std::filesystem::create_directories(out.parent_path());
    if (avformat_alloc_output_context2(&e.format, nullptr, "mp4", out.c_str()) < 0) throw Failure(out, "no MP4 muxer");
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) throw Failure(out, "no H.264 or MPEG-4 encoder");
    e.stream = avformat_new_stream(e.format, nullptr);
    e.codec = avcodec_alloc_context3(codec);
    e.codec->width = VideoWidth;
    e.codec->height = VideoHeight;
    e.codec->time_base = AVRational{1, FramesPerSecond};
    e.codec->framerate = AVRational{FramesPerSecond, 1};
    e.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    e.codec->gop_size = FramesPerSecond * 2;
    e.codec->bit_rate = 1'600'000;
    if (e.format->oformat->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (std::string(codec->name) == "libx264") {
        av_opt_set(e.codec->priv_data, "preset", "medium", 0);
        // One encoder thread: the same pictures give the same bytes on every machine.
        av_opt_set(e.codec->priv_data, "x264-params", "threads=1", 0);
    }
    e.codec->thread_count = 1;
    if (avcodec_open2(e.codec, codec, nullptr) < 0) throw Failure(out, "cannot open the encoder");
    avcodec_parameters_from_context(e.stream->codecpar, e.codec);
    e.stream->time_base = e.codec->time_base;
    if (avio_open(&e.format->pb, out.c_str(), AVIO_FLAG_WRITE) < 0) throw Failure(out, "cannot create");
    if (avformat_write_header(e.format, nullptr) < 0) throw Failure(out, "cannot write the header");

    e.frame->format = AV_PIX_FMT_YUV420P;
    e.frame->width = VideoWidth;
    e.frame->height = VideoHeight;
    if (av_frame_get_buffer(e.frame, 0) < 0) throw Failure(out, "no frame buffer");
    e.scaler = sws_getContext(VideoWidth, VideoHeight, AV_PIX_FMT_BGRA, VideoWidth, VideoHeight, AV_PIX_FMT_YUV420P,
                              SWS_BICUBIC, nullptr, nullptr, nullptr);

    const int frames = static_cast<int>(seconds * FramesPerSecond);
    const double shot = seconds / static_cast<double>(sources.size());
    const double fade = std::min(0.6, shot / 3);
    Canvas canvas(VideoWidth, VideoHeight);
    for (int f = 0; f < frames; ++f) {
        const double t = static_cast<double>(f) / FramesPerSecond;
        {
            Painter cr(canvas);
            cairo_set_source_rgb(*cr, 0, 0, 0);
            cairo_paint(*cr);
            for (std::size_t i = 0; i < sources.size(); ++i) {
                const double start = static_cast<double>(i) * shot, local = t - start;
                if (local < -fade || local > shot) continue;
                const double alpha = i == 0 ? 1 : std::clamp((local + fade) / fade, 0.0, 1.0);
                const double progress = std::clamp(local / shot, 0.0, 1.0);
                // Each picture zooms in slowly while drifting, alternately left and right.
                const double direction = i % 2 == 0 ? 1 : -1;
                Cover(*cr, sources[i], VideoWidth, VideoHeight, 1.04 + 0.12 * progress, direction * (progress - 0.5),
                      -0.2 * (progress - 0.5), alpha);
            }
        }
        cairo_surface_flush(canvas.surface());
        if (av_frame_make_writable(e.frame) < 0) throw Failure(out, "frame not writable");
        const std::uint8_t* planes[1] = {cairo_image_surface_get_data(canvas.surface())};
        const int strides[1] = {cairo_image_surface_get_stride(canvas.surface())};
        sws_scale(e.scaler, planes, strides, 0, VideoHeight, e.frame->data, e.frame->linesize);
        e.frame->pts = f;
        if (avcodec_send_frame(e.codec, e.frame) < 0) throw Failure(out, "cannot encode a frame");
        e.Drain(out);
    }
    avcodec_send_frame(e.codec, nullptr);
    e.Drain(out);
    if (av_write_trailer(e.format) < 0) throw Failure(out, "cannot finish the file");
}

}  // namespace artgen
