/*
 * Decodes a sound file into two float channels, edits them in memory and writes them as a 16-bit
 * WAV. Decode passes packets through the decoder and the resampler, so its samples come out in
 * stereo at Rate. The trimming and normalising steps change a Samples in place, while Loop builds
 * a new one. They all index both channels by the left one's length, so left and right must stay
 * equally long. Trimming belongs before normalising, since its threshold is an absolute level.
 */
#include "tools/audiogen/AudioClipMaker.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace audiogen {
namespace {

std::runtime_error Failure(const std::filesystem::path& file, const std::string& what) {
    return std::runtime_error(file.string() + ": " + what);
}

// Owners of FFmpeg's objects, so that every early exit frees them.
struct Input {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    ~Input() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

// `frames` counts left-right pairs, so `interleaved` must hold twice as many floats.
void Append(Samples& out, const float* interleaved, int frames) {
    for (int i = 0; i < frames; ++i) {
        out.left.push_back(interleaved[2 * i]);
        out.right.push_back(interleaved[2 * i + 1]);
    }
}

}  // namespace

Samples AudioClipMaker::Decode(const std::filesystem::path& file) {
    Input in;
    if (avformat_open_input(&in.format, file.c_str(), nullptr, nullptr) < 0) throw Failure(file, "cannot open");
    if (avformat_find_stream_info(in.format, nullptr) < 0) throw Failure(file, "no stream information");
    const AVCodec* decoder = nullptr;
    const int stream = av_find_best_stream(in.format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) throw Failure(file, "no audio stream");
    in.codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(in.codec, in.format->streams[stream]->codecpar);
    if (avcodec_open2(in.codec, decoder, nullptr) < 0) throw Failure(file, "cannot open the decoder");

    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    // Some files give a channel count but no speaker order. The resampler needs an order to mix to
    // stereo, so the usual one for that count is assumed, such as mono for one channel.
    if (in.codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&in.codec->ch_layout, in.codec->ch_layout.nb_channels);
    if (swr_alloc_set_opts2(&in.resampler, &stereo, AV_SAMPLE_FMT_FLT, Rate, &in.codec->ch_layout,
                            in.codec->sample_fmt, in.codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(in.resampler) < 0)
        throw Failure(file, "cannot resample");

    Samples out;
    out.rate = Rate;
    std::vector<float> buffer;
    // Converts one decoded frame; null instead draws out the samples the resampler still holds.
    // The capacity is an upper bound, so only the number of frames swr_convert reports is
    // appended.
    auto drain = [&](const AVFrame* frame) {
        const int capacity = swr_get_out_samples(in.resampler, frame ? frame->nb_samples : 0);
        if (capacity <= 0) return;
        buffer.resize(static_cast<std::size_t>(capacity) * 2);
        auto* target = reinterpret_cast<std::uint8_t*>(buffer.data());
        const int frames = swr_convert(in.resampler, &target, capacity,
                                       frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr,
                                       frame ? frame->nb_samples : 0);
        if (frames > 0) Append(out, buffer.data(), frames);
    };
    auto receive = [&] {
        // One packet may yield several frames or none, so this reads until the decoder wants more
        // input.
        while (avcodec_receive_frame(in.codec, in.frame) == 0) {
            drain(in.frame);
            av_frame_unref(in.frame);
        }
    };
    while (av_read_frame(in.format, in.packet) >= 0) {
        // Packets of other streams, such as cover art, are passed over, as is a packet the decoder
        // rejects; decoding then goes on with the next.
        if (in.packet->stream_index == stream && avcodec_send_packet(in.codec, in.packet) == 0) receive();
        av_packet_unref(in.packet);
    }
    // The order matters: the null packet releases the decoder's last frames, which must pass
    // through the resampler before its own remainder is drawn out.
    avcodec_send_packet(in.codec, nullptr);
    receive();
    drain(nullptr);
    if (out.left.empty()) throw Failure(file, "decoded to no samples");
    return out;
}

void AudioClipMaker::TrimSilence(Samples& s, float threshold) {
    // The louder channel decides, so both are cut at the same places and stay aligned. The
    // comparison is strict: with a threshold of 0, only exact zeros count as silence. A clip with
    // nothing above the threshold ends up empty.
    auto loud = [&](std::size_t i) { return std::max(std::abs(s.left[i]), std::abs(s.right[i])) > threshold; };
    std::size_t begin = 0, end = s.left.size();
    while (begin < end && !loud(begin)) ++begin;
    while (end > begin && !loud(end - 1)) --end;
    s.left = std::vector<float>(s.left.begin() + static_cast<long>(begin), s.left.begin() + static_cast<long>(end));
    s.right = std::vector<float>(s.right.begin() + static_cast<long>(begin), s.right.begin() + static_cast<long>(end));
    // At 44100 Hz this is 220 samples, about 5 ms. The quarter limit keeps the two fades apart in
    // very short clips: 400 samples get fades of 100. An empty clip gets none.
    const std::size_t fade = std::min<std::size_t>(s.left.size() / 4, static_cast<std::size_t>(s.rate / 200));
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        s.left[i] *= g, s.right[i] *= g;
        s.left[s.left.size() - 1 - i] *= g, s.right[s.right.size() - 1 - i] *= g;
    }
}

void AudioClipMaker::NormalisePeak(Samples& s, float peak) {
    float loudest = 0;
    for (std::size_t i = 0; i < s.left.size(); ++i) loudest = std::max({loudest, std::abs(s.left[i]), std::abs(s.right[i])});
    // A silent or empty clip stays as it is, which also avoids dividing by zero.
    if (loudest <= 0) return;
    // One gain for both channels keeps the stereo balance: with a loudest sample of 0.25 and a
    // peak of 0.8, it is 3.2.
    const float gain = peak / loudest;
    for (std::size_t i = 0; i < s.left.size(); ++i) s.left[i] *= gain, s.right[i] *= gain;
}

void AudioClipMaker::NormaliseLoudness(Samples& s, float rms, float peak) {
    double sum = 0;
    float loudest = 0;
    for (std::size_t i = 0; i < s.left.size(); ++i) {
        sum += s.left[i] * s.left[i] + s.right[i] * s.right[i];
        loudest = std::max({loudest, std::abs(s.left[i]), std::abs(s.right[i])});
    }
    if (sum <= 0) return;
    // The sum covers both channels, hence twice the sample count.
    const double level = std::sqrt(sum / (2.0 * static_cast<double>(s.left.size())));
    // The smaller gain wins, so the peak limit can leave a clip quieter than asked. With level
    // 0.05, loudest 0.5, rms 0.12 and peak 0.89, the gains are 2.4 and 1.78; taking 1.78 gives a
    // level of 0.089.
    const float gain = static_cast<float>(std::min(rms / level, static_cast<double>(peak / loudest)));
    for (std::size_t i = 0; i < s.left.size(); ++i) s.left[i] *= gain, s.right[i] *= gain;
}

Samples AudioClipMaker::Loop(const Samples& s, double start, double seconds, double fade) {
    const auto at = static_cast<std::size_t>(start * s.rate);
    const auto length = static_cast<std::size_t>(seconds * s.rate);
    const auto overlap = static_cast<std::size_t>(fade * s.rate);
    // The track must also cover the fade after the loop: start 10, length 30 and fade 2 need 42 s.
    if (at + length + overlap > s.left.size())
        throw std::runtime_error("the track is shorter than the loop asked of it (" + std::to_string(s.Seconds()) + " s)");
    Samples out;
    out.rate = s.rate;
    out.left.assign(s.left.begin() + static_cast<long>(at), s.left.begin() + static_cast<long>(at + length));
    out.right.assign(s.right.begin() + static_cast<long>(at), s.right.begin() + static_cast<long>(at + length));
    // The loop's end runs on into the track past it; that continuation fades out over the loop's start
    // while the start fades in, so the jump from the last sample back to the first is inaudible.
    for (std::size_t i = 0; i < overlap; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(overlap);
        // Sine and cosine keep the summed power constant, as their squares add up to 1; halfway,
        // both are about 0.707. A linear fade would dip in loudness there.
        const float in = std::sin(t * 1.5707963f), out2 = std::cos(t * 1.5707963f);
        // At i = 0 this is exactly the track's sample at + length, the one that follows the loop's
        // last sample.
        out.left[i] = out.left[i] * in + s.left[at + length + i] * out2;
        out.right[i] = out.right[i] * in + s.right[at + length + i] * out2;
    }
    return out;
}

void AudioClipMaker::WriteWav(const Samples& s, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream o(file, std::ios::binary);
    // Writes the bytes in the machine's own order; WAV is little-endian, so this relies on a
    // little-endian host.
    auto u32 = [&](std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t frames = static_cast<std::uint32_t>(s.left.size());
    // Four bytes per frame: two channels of 16 bits.
    const std::uint32_t dataBytes = frames * 4;
    // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes count. One
    // second at 44100 Hz has 176400 data bytes and a size of 176436.
    o.write("RIFF", 4), u32(36 + dataBytes), o.write("WAVE", 4);
    o.write("fmt ", 4), u32(16), u16(1), u16(2), u32(static_cast<std::uint32_t>(s.rate)),
        u32(static_cast<std::uint32_t>(s.rate) * 4), u16(4), u16(16);
    o.write("data", 4), u32(dataBytes);
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(frames) * 2);
    // Clamping comes first, as a value past full scale would not fit 16 bits. 0.8 becomes 26214,
    // and -1 becomes -32767.
    auto quantise = [](float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); };
    for (std::uint32_t i = 0; i < frames; ++i) pcm[2 * i] = quantise(s.left[i]), pcm[2 * i + 1] = quantise(s.right[i]);
    o.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
    // A stream stays failed after an error, so this one check also covers the opening and the
    // header writes.
    if (!o) throw std::runtime_error(file.string() + ": cannot write");
}

}  // namespace audiogen
