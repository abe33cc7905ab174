// The test scene rendered headless, compared with committed goldens: sprites with rotation, scale, mirror
// and depth order, nine-slice, shapes, alpha, loaders, texts in ten languages, a hosted scene object, and the
// same frame letterboxed into a window of another shape.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "platform/backend/sdl/CanvasMapping.h"
#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "tests/platform/backend/sdl/GoldenImage.h"
#include "fixtures/sdl/TestScene.h"

namespace plat::sdl::test {
namespace {

struct GoldenCase {
    const char* golden;
    int width, height;  // of the target; the design size renders without letterboxing
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.golden; }

class RenderGolden : public ::testing::TestWithParam<GoldenCase> {
protected:
    SdlLibraries libraries_;
};

TEST_P(RenderGolden, MatchesGolden) {
    const GoldenCase& c = GetParam();
    OffscreenCanvas canvas(c.width, c.height);
    TestScene scene(canvas.Renderer(), SEEKPIX_SOURCE_DIR, SEEKPIX_FONT_DIR);
    BeginLetterboxedFrame(scene.Canvas(), Letterbox(c.width, c.height));
    scene.Draw();
    GoldenResult r = CompareWithGolden(canvas.Surface(), c.golden);
    EXPECT_TRUE(r.ok) << r.message;
}

INSTANTIATE_TEST_SUITE_P(Scenes, RenderGolden,
                         ::testing::Values(GoldenCase{"test_scene.png", 1080, 1920},
                                           GoldenCase{"letterbox_wide_800x600.png", 800, 600},
                                           GoldenCase{"letterbox_tall_400x900.png", 400, 900}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Frames drawn again from the text cache look exactly like the first one.
TEST(RenderGoldenCache, SecondFrameFromCacheIsIdentical) {
    SdlLibraries libraries;
    OffscreenCanvas first, second;
    TestScene a(first.Renderer(), SEEKPIX_SOURCE_DIR, SEEKPIX_FONT_DIR);
    TestScene b(second.Renderer(), SEEKPIX_SOURCE_DIR, SEEKPIX_FONT_DIR);
    a.Draw();
    b.Draw();
    auto renders = b.Cache().Renders();
    b.Draw();
    EXPECT_EQ(b.Cache().Renders(), renders) << "unchanged texts rendered again";
    ASSERT_EQ(first.Surface()->pitch, second.Surface()->pitch);
    EXPECT_EQ(0, std::memcmp(first.Surface()->pixels, second.Surface()->pixels,
                             static_cast<std::size_t>(first.Surface()->pitch * first.Surface()->h)));
}

}  // namespace
}  // namespace plat::sdl::test
