// Screens that a tap opens in the level scene's part of a frame (the out-of-hearts popup on the last heart, the
// finish screen on the last item) are built before the UI takes that same tap: the tap must not also press the
// button that now lies under the finger. The next tap does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ADPlacement.h"
#include "core/events/EventCenter.h"
#include "game/ScreenTestEnvironment.h"
#include "game/finish/FinishedFacade.h"
#include "game/game/GameFacade.h"
#include "game/mainview/MainUserState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"

using namespace seekpix;

namespace {

// Stands in for the level scene: a press opens the screen, as the last heart or the last item does.
class OpenOnPress : public plat::engine::Component {
public:
    EventId event = EventId::Game_BuildGameFailMediator;

protected:
    void Update() override {
        if (plat::engine::Input::GetMouseButtonDown(0)) EventCenter::Broadcast(event);
    }
};

class ScreensOpenedByATapTest : public gametest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        GameProxy::MaxLevelNumber = 0;
        MainUserState::LevelCounter = 1;
        game_ = std::make_shared<GameFacade>();
        game_->OnRegisterModule();
        finished_ = std::make_shared<FinishedFacade>();
        finished_->OnRegisterModule();
        EventCenter::Broadcast(EventId::Game_InitGameLevelData);
        EventCenter::Broadcast(EventId::Game_Start2Game);
        EventCenter::AddListener(EventId::Game_RetryLevel, this, &ScreensOpenedByATapTest::OnRetry);
        EventCenter::AddListener(EventId::AD_BuildLoadInterADMediator, this, &ScreensOpenedByATapTest::OnInterstitial);
        opener = &plat::engine::SceneObject::Create("opener")->AddComponent<OpenOnPress>();
    }
    void TearDown() override {
        EventCenter::RemoveListener(EventId::Game_RetryLevel, this, &ScreensOpenedByATapTest::OnRetry);
        EventCenter::RemoveListener(EventId::AD_BuildLoadInterADMediator, this, &ScreensOpenedByATapTest::OnInterstitial);
        EventCenter::Broadcast(EventId::Game_CloseGameFailMediator);
        EventCenter::Broadcast(EventId::Finished_CloseFinishedMediator);
        finished_->OnRemoveModule();
        game_->OnRemoveModule();
        GameProxy::MaxLevelNumber = 0;
        MainUserState::RestoreClassDefaults();
        ScreenFixture::TearDown();
    }

    OpenOnPress* opener = nullptr;
    std::vector<std::string> events;

private:
    void OnRetry() { events.push_back("retry"); }
    void OnInterstitial(ADPlacement p) { events.push_back("interstitial " + std::to_string(static_cast<int>(p))); }

    std::shared_ptr<GameFacade> game_;
    std::shared_ptr<FinishedFacade> finished_;
};

TEST_F(ScreensOpenedByATapTest, TheTapThatOpensAScreenDoesNotPressItsButtons) {
    struct Case {
        EventId opens;
        float x, y;  // the centre of the button the opening tap lands on: retry, next
        std::vector<std::string> pressed;
    } cases[] = {
        {EventId::Game_BuildGameFailMediator, 320, 1225, {"retry", "interstitial 110002"}},
        {EventId::Finished_BuildFinishedMediator, 830, 1555, {"interstitial 110001"}},
    };
    for (const auto& c : cases) {
        opener->event = c.opens;
        Tap(c.x, c.y);
        EXPECT_TRUE(events.empty()) << c.pressed[0] << " was pressed by the tap that opened its screen";
        opener->SetEnabled(false);
        Run(0.5);
        Tap(c.x, c.y);
        EXPECT_EQ(events, c.pressed);
        events.clear();
        opener->SetEnabled(true);
    }
}

}  // namespace
