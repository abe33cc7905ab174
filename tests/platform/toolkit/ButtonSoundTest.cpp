// A button's click plays the toolkit's button sound once, at the toolkit's sound volume times the sound's
// scale, and not at all while the toolkit's sound is off or at volume 0; other objects' clicks are silent.
#include <gtest/gtest.h>

#include <memory>

#include "ToolkitFixture.h"
#include "platform/engine/RecordingAudioDevice.h"
#include "platform/engine/WavBytes.h"
#include "platform/engine/audio/AudioOutput.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/Stage.h"
#include "platform/toolkit/UIConfig.h"

namespace {

using namespace plat::toolkit;

// Puts a recording device behind the audio output and two targets of one size on the root: a
// button at y 0 to 100 and a plain graph at y 300 to 400. The test sets UIConfig's sound fields,
// taps through the stage and reads what the device recorded.
class ButtonSoundTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        device = std::make_shared<enginetest::RecordingAudioDevice>();
        plat::engine::AudioOutput::Install(device);
        UIConfig::buttonSound = std::make_shared<plat::engine::AudioClip>("click", 0.1f, enginetest::SilentWav(100));
        button = std::make_shared<GButton>();
        button->SetSize(200, 100);
        GRoot::inst().AddChild(button);
        plain = std::make_shared<GGraph>();
        plain->SetXY(0, 300);
        plain->SetSize(200, 100);
        GRoot::inst().AddChild(plain);
    }
    // The UIConfig fields and the installed device are global, so they are put back here; a muted
    // case would otherwise silence later tests.
    void TearDown() override {
        UIConfig::buttonSound.reset();
        UIConfig::buttonSoundVolumeScale = 1;
        UIConfig::soundEnabled = true;
        UIConfig::soundVolume = 1;
        plat::engine::AudioOutput::Install(nullptr);
        ToolkitTest::TearDown();
    }
    // Both events are dispatched rather than queued, so the click has been delivered when Tap
    // returns and no frame has to run.
    static void Tap(float x, float y) {
        Stage::inst().DispatchPointer(Stage::PointerAction::Down, {x, y});
        Stage::inst().DispatchPointer(Stage::PointerAction::Up, {x, y});
    }

    std::shared_ptr<enginetest::RecordingAudioDevice> device;
    std::shared_ptr<GButton> button;
    std::shared_ptr<GGraph> plain;
};

TEST_F(ButtonSoundTest, AClickPlaysTheButtonSoundOnceAtTheToolkitsVolume) {
    struct Case {
        bool enabled;
        float volume, scale;
        int starts;
        float gain;
    };
    // The gain is volume times scale: 0.5 * 0.6 gives 0.3 in the second case.
    const Case cases[] = {
        {true, 1, 1, 1, 1},
        {true, 0.5f, 0.6f, 1, 0.3f},
        {true, 0, 1, 0, 0},   // the sound setting off: volume 0
        {false, 1, 1, 0, 0},  // the toolkit's sound switched off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << " " << c.volume << " " << c.scale);
        device->voices.clear();
        device->starts = 0;
        UIConfig::soundEnabled = c.enabled;
        UIConfig::soundVolume = c.volume;
        UIConfig::buttonSoundVolumeScale = c.scale;
        Tap(100, 50);
        // An assertion rather than an expectation: with no start recorded, Last() below would have
        // no voice of this case to give.
        ASSERT_EQ(device->starts, c.starts);
        if (c.starts) {
            EXPECT_NEAR(device->Last()->gain, c.gain, 1e-6);
            EXPECT_FALSE(device->Last()->loop);
        }
    }
    // The last case left the sound switched off. It goes on again at full volume, so silence from
    // the graph can only come from its not being a button.
    device->starts = 0;
    UIConfig::soundEnabled = true;
    UIConfig::soundVolume = 1;
    Tap(100, 350);
    EXPECT_EQ(device->starts, 0) << "only buttons click";
    UIConfig::buttonSound.reset();
    Tap(100, 50);
    EXPECT_EQ(device->starts, 0) << "no sound given, none played";
}

}  // namespace
