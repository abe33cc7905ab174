// The story video decoded and converted into the story's 1080 x 1920 render texture, frame after frame, as
// fast as the decoder's thread delivers them: its frames per second against the clip's own frame rate (the
// "realtime" counter: how many times faster than it is shown), beside the same decode without conversion,
// and against the floor of copying one frame's bytes. "frame_bytes" is what one frame of the texture costs;
// the queue holds up to VideoDecoder::DefaultQueueCapacity of them beside the one shown.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/engine/video/VideoDecoder.h"

namespace {

using plat::engine::VideoDecoder;

constexpr int TargetWidth = 1080;
constexpr int TargetHeight = 1920;

const std::vector<std::uint8_t>& StoryVideo() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream in(SEEKPIX_STORY_VIDEO, std::ios::binary);
        return std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }();
    return bytes;
}

void BM_FrameCopyFloor(benchmark::State& state) {
    std::vector<std::uint8_t> from(static_cast<std::size_t>(TargetWidth) * TargetHeight * 4, 7), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frame_bytes"] = static_cast<double>(from.size());
}

// Plays the whole clip through the decoder, taking every frame in turn.
void PlayThrough(benchmark::State& state, int width, int height) {
    std::int64_t frames = 0;
    double frameRate = 0;
    std::size_t frameBytes = 0;
    for (auto _ : state) {
        VideoDecoder decoder(StoryVideo(), "story_intro.mp4", width, height);
        if (decoder.Poll(true) != VideoDecoder::State::Ready) {
            state.SkipWithError(decoder.error().c_str());
            return;
        }
        frameRate = decoder.info().frameRate;
        frameBytes = decoder.FrameBytes();
        std::vector<std::uint8_t> pixels;
        double frameTime = 0;
        // Asking for each next frame's time takes exactly that frame.
        for (std::int64_t k = 0; !decoder.Ended(); ++k) {
            if (decoder.TakeDue(static_cast<double>(k) / frameRate, true, pixels, frameTime)) ++frames;
            benchmark::DoNotOptimize(pixels.data());
        }
    }
    state.SetItemsProcessed(frames);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["realtime"] =
        benchmark::Counter(static_cast<double>(frames) / frameRate, benchmark::Counter::kIsRate);
    state.counters["frame_bytes"] = static_cast<double>(frameBytes);
}

void BM_StoryVideoDecodeAndConvert(benchmark::State& state) { PlayThrough(state, TargetWidth, TargetHeight); }
void BM_StoryVideoDecodeOnly(benchmark::State& state) { PlayThrough(state, 0, 0); }

}  // namespace

BENCHMARK(BM_FrameCopyFloor);
BENCHMARK(BM_StoryVideoDecodeAndConvert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StoryVideoDecodeOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
