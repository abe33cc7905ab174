// The video player on the virtual clock: the frame due at each game time and no other, the clip fitted into
// the render texture keeping its aspect, the end of the clip, the preparation event under a handler that
// restarts playback, errors reported and not thrown, the decoder's bounded, reused frame buffers, and its
// frames handed over without waiting, as on the real clock.
#include <gtest/gtest.h>

#include <cmath>
#include <chrono>
#include <set>
#include <thread>

#include "platform/engine/RenderTexture.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/video/VideoDecoder.h"
#include "platform/engine/video/VideoPlayer.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/platform/engine/video/TestClip.h"

namespace enginetest {
namespace {

using namespace plat::engine;

struct Pixel {
    int r, g, b, a;
};

Pixel At(const RenderTexture& texture, int x, int y) {
    const auto& px = texture.texture()->rgba;
    const std::size_t i = (static_cast<std::size_t>(y) * texture.width() + x) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

class VideoPlayerTest : public EngineFixture {
protected:
    // One second of 12 frames at 12 per second, 64 x 48, shared by the cases.
    static std::shared_ptr<VideoClip> Clip() {
        static const auto clip = MakeClip(64, 48, 12, 12);
        return clip;
    }

    VideoPlayer& NewPlayer(std::shared_ptr<VideoClip> clip, int width = 40, int height = 60) {
        Ref<SceneObject> object = SceneObject::Create("Video");
        auto& player = object->AddComponent<VideoPlayer>();
        texture = std::make_shared<RenderTexture>(width, height);
        player.SetClip(std::move(clip));
        player.SetTargetTexture(texture);
        player.AddLoopPointReached([this](VideoPlayer&) { ++ends; });
        player.AddErrorReceived([this](VideoPlayer&, const std::string& m) { errors.push_back(m); });
        player.AddPrepareCompleted([this](VideoPlayer&) { ++prepared; });
        return player;
    }

    // The frame the texture shows, read from its centre.
    int Shown() const { return FrameOfRed(At(*texture, texture->width() / 2, texture->height() / 2).r); }

    std::shared_ptr<RenderTexture> texture;
    int ends = 0;
    int prepared = 0;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, EachFrameShowsExactlyTheFrameDueAtTheGameTimeAndTheLastStaysAtTheEnd) {
    VideoPlayer& player = NewPlayer(Clip());
    player.Play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.frame(), -1);
    Frame();
    const double start = Time::time();
    ASSERT_TRUE(player.isPrepared());
    EXPECT_EQ(Shown(), 0) << "the first frame shows in the frame after Play";
    EXPECT_NEAR(player.frameRate(), 12, 1e-9);
    EXPECT_EQ(player.width(), 64);
    EXPECT_EQ(player.height(), 48);

    std::uint64_t revision = texture->texture()->revision;
    std::int64_t last = 0;
    for (int i = 0; i < 75 && player.isPlaying(); ++i) {
        Frame();
        const double t = Time::time() - start;
        const auto due = std::min<std::int64_t>(11, static_cast<std::int64_t>(std::floor(t * 12 + 1e-6)));
        ASSERT_EQ(player.frame(), due) << "at " << t << " s";
        ASSERT_EQ(Shown(), due) << "at " << t << " s";
        // The pixels are rewritten (and the renderer told) only when another frame comes up.
        EXPECT_EQ(texture->texture()->revision - revision, due != last ? 1u : 0u) << "at " << t << " s";
        revision = texture->texture()->revision;
        last = due;
    }
    EXPECT_FALSE(player.isPlaying());
    EXPECT_NEAR(Time::time() - start, 1.0, 1e-6) << "the clip ends at its length";
    EXPECT_EQ(ends, 1);
    Frames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Shown(), 11) << "the last frame stays";
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, TheClipIsFittedInsideTheTextureKeepingItsAspectOnOpaqueBlackBars) {
    struct Case {
        int clipW, clipH, texW, texH;
        int barX, barY;  // a pixel in a bar
        int picX, picY;  // a pixel of the picture near its edge
    };
    const Case cases[] = {
        {64, 48, 40, 60, 20, 10, 20, 16},  // wider clip: 40 x 30 at y 15, bars above and below
        {48, 64, 60, 40, 5, 20, 16, 20},   // taller clip: 30 x 40 at x 15, bars left and right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clipW) + "x" + std::to_string(c.clipH) + " into " + std::to_string(c.texW) + "x" +
                     std::to_string(c.texH));
        VideoPlayer& player = NewPlayer(MakeClip(c.clipW, c.clipH, 12, 2), c.texW, c.texH);
        player.Play();
        Frame();
        const Pixel bar = At(*texture, c.barX, c.barY);
        EXPECT_EQ(bar.r + bar.g + bar.b, 0);
        EXPECT_EQ(bar.a, 255);
        const Pixel picture = At(*texture, c.picX, c.picY);
        EXPECT_EQ(FrameOfRed(picture.r), 0);
        EXPECT_NEAR(picture.g, ClipGreen, 6);
        EXPECT_NEAR(picture.b, ClipBlue, 6);
        EXPECT_EQ(picture.a, 255);
    }
}

TEST_F(VideoPlayerTest, APreparationHandlerThatStopsAndPlaysAgainRestartsOnceAndPlaysThrough) {
    VideoPlayer& player = NewPlayer(Clip());
    player.AddPrepareCompleted([](VideoPlayer& p) {
        if (p.isPlaying()) p.Stop();
        p.Play();
    });
    player.Play();
    Frame();
    const double start = Time::time();
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(Shown(), 0) << "the restarted pass shows its first frame at once";
    while (player.isPlaying() && Time::time() - start < 2) Frame();
    EXPECT_EQ(prepared, 1) << "a restart of a prepared clip prepares nothing";
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(Time::time() - start, 1.0, 1e-6);
}

TEST_F(VideoPlayerTest, StopReturnsToTheStartAndANewClipStopsAndMustBePreparedAgain) {
    VideoPlayer& player = NewPlayer(Clip());
    player.Play();
    Frames(30);
    EXPECT_GT(Shown(), 3);
    player.Stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(player.isPrepared());
    EXPECT_EQ(player.frame(), -1);
    player.Play();
    Frame();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(prepared, 1);

    player.SetClip(MakeClip(64, 48, 12, 3));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.isPrepared());
    player.Play();
    Frame();
    EXPECT_EQ(prepared, 2);
    EXPECT_EQ(ends, 0);
}

TEST_F(VideoPlayerTest, AClipThatCannotBeReadRaisesTheErrorWithTheDecodersMessageAndThrowsNothing) {
    const std::vector<std::uint8_t> cases[] = {
        {},                                            // nothing at all
        std::vector<std::uint8_t>(4096, 0x5a),         // not a container
        [] {                                           // a container cut short in its first frames
            auto bytes = EncodeClip(64, 48, 12, 12);
            bytes.resize(bytes.size() / 3);
            return bytes;
        }(),
    };
    for (const auto& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        errors.clear();
        log.clear();
        VideoPlayer& player = NewPlayer(std::make_shared<VideoClip>("broken.mp4", bytes));
        player.Play();
        for (int i = 0; i < 90 && player.isPlaying(); ++i) Frame();
        EXPECT_FALSE(player.isPlaying());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("broken.mp4: "), std::string::npos) << errors[0];
        EXPECT_GT(errors[0].size(), std::string("broken.mp4: ").size()) << "the decoder's own words follow the name";
        EXPECT_EQ(Count(LogType::Exception), 0);
    }
}

TEST_F(VideoPlayerTest, TheDecoderKeepsAtMostItsQueueOfFramesAndReusesTheirBuffers) {
    constexpr std::size_t capacity = 2;
    VideoDecoder decoder(EncodeClip(64, 48, 12, 48), "long.mp4", 40, 60, capacity);
    ASSERT_EQ(decoder.Poll(true), VideoDecoder::State::Ready);
    std::vector<std::uint8_t> shown;
    std::set<const std::uint8_t*> buffers;
    double frameTime = -1;
    for (int k = 0; k < 48; ++k) {
        ASSERT_TRUE(decoder.TakeDue(k / 12.0, true, shown, frameTime));
        EXPECT_NEAR(frameTime, k / 12.0, 1e-6);
        ASSERT_EQ(shown.size(), decoder.FrameBytes());
        buffers.insert(shown.data());
    }
    EXPECT_TRUE(decoder.Ended());
    EXPECT_NEAR(decoder.EndTime(), 4.0, 1e-6);
    // The shown frame, the queue and the one being converted: nothing more is ever allocated.
    EXPECT_LE(buffers.size(), capacity + 2);
}

// The real clock's way (a window): asked without waiting, the decoder hands over the latest frame already
// decoded that is due, never one whose time has not come, and then nothing until a later time is asked for.
TEST_F(VideoPlayerTest, WithoutWaitingTheDecoderGivesOnlyFramesThatAreDue) {
    VideoDecoder decoder(EncodeClip(64, 48, 12, 24), "late.mp4", 40, 60);
    ASSERT_EQ(decoder.Poll(true), VideoDecoder::State::Ready);
    std::vector<std::uint8_t> shown;
    double frameTime = -1, previous = -1;
    const auto takeUntil = [&](double time) {
        for (int i = 0; i < 5000 && frameTime < time - 1e-6; ++i) {
            if (!decoder.TakeDue(time, false, shown, frameTime)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            EXPECT_LE(frameTime, time + 1e-6);
            EXPECT_GT(frameTime, previous) << "frames come in order, each once";
            previous = frameTime;
        }
    };
    takeUntil(0.5);
    EXPECT_NEAR(frameTime, 0.5, 1e-6) << "the frame due at 0.5 s came";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(decoder.TakeDue(0.5, false, shown, frameTime)) << "the next frame is not due yet";
    takeUntil(23 / 12.0);
    EXPECT_NEAR(frameTime, 23 / 12.0, 1e-6);
    for (int i = 0; i < 5000 && !decoder.Ended(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(decoder.Ended()) << "the last frame was the clip's last";
}

}  // namespace
}  // namespace enginetest
