/*
 * Drives the loading curtain through events: a build request that names its mode, and the notice
 * that the new scene has been shown. The fixture registers the loading module and points three
 * request events at one recorder, so a test can read what the curtain asked for and when. Tests
 * then run frames and check three things: that the request comes during the in-transition, when
 * the curtain starts to leave, and that it is gone afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventCenter.h"
#include "game/ScreenTestEnvironment.h"
#include "game/loading/LoadingFacade.h"
#include "game/loading/LoadingMediator.h"
#include "platform/engine/Time.h"
#include "platform/mvc/Facade.h"
#include "ui/bindings/loading/LoadingPanelCom.h"

using namespace seekpix;

namespace {

// What the curtain asks of the others, with the game time of each request.
struct CurtainRequests {
    std::vector<std::pair<std::string, double>> seen;
    void ToGame() { Note("SwitchToGameScene"); }
    void ToMain() { Note("SwitchToMainScene"); }
    void CloseFinished() { Note("CloseFinishedMediator"); }
    void Note(const char* what) { seen.push_back({what, plat::engine::Time::time()}); }
};

class LoadingCurtainTest : public gametest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        facade_ = std::make_shared<LoadingFacade>();
        facade_->OnRegisterModule();
        EventCenter::AddListener(EventId::SwitchScene_SwitchToGameScene, &requests_, &CurtainRequests::ToGame);
        EventCenter::AddListener(EventId::SwitchScene_SwitchToMainScene, &requests_, &CurtainRequests::ToMain);
        EventCenter::AddListener(EventId::Finished_CloseFinishedMediator, &requests_, &CurtainRequests::CloseFinished);
    }
    // The listeners hold the address of requests_, a member of this fixture, so they come off
    // before it is destroyed. The mediator is removed by name for tests that end with the curtain
    // still up, such as the reuse test.
    void TearDown() override {
        EventCenter::RemoveListener(EventId::SwitchScene_SwitchToGameScene, &requests_, &CurtainRequests::ToGame);
        EventCenter::RemoveListener(EventId::SwitchScene_SwitchToMainScene, &requests_, &CurtainRequests::ToMain);
        EventCenter::RemoveListener(EventId::Finished_CloseFinishedMediator, &requests_, &CurtainRequests::CloseFinished);
        facade_->RemoveMediator(LoadingMediator::NAME);
        facade_->OnRemoveModule();
        ScreenFixture::TearDown();
    }
    // Looked up by name at each call and not kept, so a null result is the tests' sign that the
    // curtain has closed.
    static std::shared_ptr<LoadingMediator> Curtain() {
        return std::dynamic_pointer_cast<LoadingMediator>(
            plat::mvc::Facade::GetInstance().RetrieveMediator(LoadingMediator::NAME));
    }
    // True just while the out-transition plays: false before it starts, and false again once the
    // curtain is gone.
    static bool Leaving() {
        const auto curtain = Curtain();
        return curtain && std::dynamic_pointer_cast<LoadingPanelCom>(curtain->View())->m_outTransition->playing();
    }
    // Runs frames until the curtain starts to leave; the game time it did, or -1 within the limit.
    static double RunUntilLeaving(double limit) {
        // The check comes before the frame, so a curtain that is already leaving gives the current
        // time without a frame being played.
        for (double t = 0; t < limit; t += FrameSeconds) {
            if (Leaving()) return plat::engine::Time::time();
            Frame();
        }
        return -1;
    }
    static void Build(LoadingType type) { EventCenter::Broadcast<LoadingType>(EventId::Loading_BuildLoadingMediator, type); }

    std::shared_ptr<LoadingFacade> facade_;
    // gtest builds a new fixture for each test, so seen[0] is the test's own first request.
    CurtainRequests requests_;
};

TEST_F(LoadingCurtainTest, ASceneSwitchHappensAtTheInTransitionsHookAndTheCurtainWaitsForTheShow) {
    const double start = plat::engine::Time::time();
    Build(LoadingType::Main2Game);
    ASSERT_NE(Curtain(), nullptr);
    EXPECT_TRUE(requests_.seen.empty());  // not at the start of the in-transition
    Run(1.0);
    ASSERT_EQ(requests_.seen.size(), 1u);
    EXPECT_EQ(requests_.seen[0].first, "SwitchToGameScene");
    EXPECT_GT(requests_.seen[0].second, start + 0.2);  // at its hook
    EXPECT_TRUE(Curtain()->InTransitionDone());
    EXPECT_FALSE(Leaving());  // the scene has not been shown yet

    EventCenter::Broadcast(EventId::SwitchScene_SwitchSceneShowComplete);
    // No frame runs between the broadcast and this check, so the out-transition has to start
    // inside the broadcast itself.
    EXPECT_TRUE(Leaving());  // at the show's arrival
    Run(1.5);
    EXPECT_EQ(Curtain(), nullptr);  // slid away and closed
}

TEST_F(LoadingCurtainTest, AShowThatArrivesFirstLetsTheCurtainLeaveAsSoonAsItHasCovered) {
    Build(LoadingType::Game2Main);
    // The notice is sent once, before the curtain covers the screen, so the curtain has to
    // remember it until then.
    EventCenter::Broadcast(EventId::SwitchScene_SwitchSceneShowComplete);
    EXPECT_FALSE(Leaving());
    const double left = RunUntilLeaving(2);
    // Stops the test on -1, before the code below dereferences a curtain that may be gone.
    ASSERT_GT(left, 0);
    ASSERT_EQ(requests_.seen.size(), 1u);
    EXPECT_EQ(requests_.seen[0].first, "SwitchToMainScene");
    EXPECT_TRUE(Curtain()->InTransitionDone());
}

TEST_F(LoadingCurtainTest, ReplayStaysClosedForItsDelayWhateverArrives) {
    const double start = plat::engine::Time::time();
    Build(LoadingType::Replay);
    Run(0.5);
    ASSERT_EQ(requests_.seen.size(), 1u);
    EXPECT_EQ(requests_.seen[0].first, "CloseFinishedMediator");
    EventCenter::Broadcast(EventId::SwitchScene_SwitchSceneShowComplete);  // a stray show
    EXPECT_FALSE(Leaving());
    const double left = RunUntilLeaving(3);
    ASSERT_GT(left, 0);
    // The earliest time allowed is 1.75 s after the build. Had the stray show at 0.5 s released
    // the curtain, the result would be near 0.5 and fail here.
    EXPECT_GE(left - start, 0.3 + 1.5 - 0.05);  // the in-transition, then 1.5 s
    Run(1.5);
    EXPECT_EQ(Curtain(), nullptr);
}

TEST_F(LoadingCurtainTest, ARequestWhileTheCurtainIsUpReusesItWithTheNewMode) {
    Build(LoadingType::Replay);
    // Holding the pointer keeps the first curtain alive, so the comparison below cannot match a
    // new one built at the same address.
    const auto first = Curtain();
    Run(0.5);
    Build(LoadingType::Main2Game);
    EXPECT_EQ(Curtain(), first);
    EXPECT_EQ(first->Type(), LoadingType::Main2Game);
    Run(0.5);  // the in-transition played again, and its hook did the new mode's work
    // One request from each mode: the replay's close, then the scene switch. Without a second
    // in-transition the count would stay at 1.
    ASSERT_EQ(requests_.seen.size(), 2u);
    EXPECT_EQ(requests_.seen[1].first, "SwitchToGameScene");
}

}  // namespace
