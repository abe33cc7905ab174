/*
 * Drives the login screen through broadcast events, taps and passing time, and checks what it asks
 * of the rest of the game. Build() broadcasts the build event, Login() then looks the mediator up
 * in the facade by name, and Run() and Tap() carry the screen on from there. LoginEvents listens
 * to the outgoing events and appends one entry for each, so comparing its log checks order as well
 * as content. A tap or the time-out takes the mediator out of the facade, which is why Login() is
 * asked afresh after either.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventCenter.h"
#include "core/framework/ModuleRegistryBase.h"
#include "game/ScreenTestEnvironment.h"
#include "game/login/LoginMediator.h"
#include "game/login/LoginViewFacade.h"
#include "platform/engine/SceneManager.h"
#include "platform/mvc/Facade.h"
#include "platform/skeleton/SkeletonComponent.h"

using namespace seekpix;

namespace {

// Writes what the login screen asks of the others: "main scene", "close", "language", "enter(true)".
class LoginEvents {
public:
    // The listeners are registered with this object's address, so the object must stay where it is
    // until the destructor has removed the same event and method pairs.
    LoginEvents() {
        EventCenter::AddListener(EventId::SwitchScene_SwitchToMainScene, this, &LoginEvents::OnMain);
        EventCenter::AddListener(EventId::LoginView_CloseLoginViewMediator, this, &LoginEvents::OnClose);
        EventCenter::AddListener(EventId::Setting_BuildLanguageMediator, this, &LoginEvents::OnLanguage);
        EventCenter::AddListener(EventId::MainView_EnterMainViewState, this, &LoginEvents::OnEnter);
    }
    ~LoginEvents() {
        EventCenter::RemoveListener(EventId::SwitchScene_SwitchToMainScene, this, &LoginEvents::OnMain);
        EventCenter::RemoveListener(EventId::LoginView_CloseLoginViewMediator, this, &LoginEvents::OnClose);
        EventCenter::RemoveListener(EventId::Setting_BuildLanguageMediator, this, &LoginEvents::OnLanguage);
        EventCenter::RemoveListener(EventId::MainView_EnterMainViewState, this, &LoginEvents::OnEnter);
    }
    std::vector<std::string> log;

private:
    void OnMain() { log.push_back("main scene"); }
    void OnClose() { log.push_back("close"); }
    void OnLanguage() { log.push_back("language"); }
    void OnEnter(bool entered) { log.push_back(entered ? "enter(true)" : "enter(false)"); }
};

class LoginMediatorTest : public gametest::ScreenFixture {
protected:
    // The facade and the listeners must be in place before a test calls Build(), or the first
    // events would go unlogged.
    void SetUp() override {
        ScreenFixture::SetUp();
        ModuleRegistryBase::Register(std::make_shared<LoginViewFacade>());
        events = std::make_unique<LoginEvents>();
    }
    void TearDown() override {
        // The log stops listening before the mediator is removed, so nothing that the removal
        // broadcasts reaches it.
        events.reset();
        ModuleRegistryBase::Remove(LoginViewFacade::NAME);
        plat::mvc::Facade::GetInstance().RemoveMediator(LoginMediator::NAME);
        ScreenFixture::TearDown();
    }
    static std::shared_ptr<LoginMediator> Login() {
        return std::dynamic_pointer_cast<LoginMediator>(plat::mvc::Facade::GetInstance().RetrieveMediator(LoginMediator::NAME));
    }
    // Yields an empty string when the object is null, has no skeleton or plays nothing on track 0,
    // so a comparison with a named animation fails cleanly instead of crashing. A looping entry
    // gets " (loop)" appended.
    static std::string Playing(const plat::engine::Ref<plat::engine::SceneObject>& object) {
        auto* skeleton = object ? plat::skeleton::SkeletonComponent::FindIn(*object) : nullptr;
        const auto entry = skeleton ? skeleton->Skeleton()->State().GetCurrent(0) : std::nullopt;
        return entry ? entry->animation + (entry->loop ? " (loop)" : "") : "";
    }
    static void Build() { EventCenter::Broadcast(EventId::LoginView_BuildLoginViewMediator); }

    std::unique_ptr<LoginEvents> events;
};

TEST_F(LoginMediatorTest, WithoutATapTheMainSceneLoadsAtOneSecondAndTheMainViewFollowsAtTwelve) {
    Build();
    const auto login = Login();
    ASSERT_TRUE(login);
    ASSERT_TRUE(login->View());
    EXPECT_TRUE(login->View()->onStage());
    // Both intros play: the first once (then it rests), the second in a loop.
    EXPECT_EQ(Playing(login->IntroObjectA()), std::string(LoginMediator::IntroAnimation));
    EXPECT_EQ(Playing(login->IntroObjectB()), std::string(LoginMediator::IntroAnimation) + " (loop)");

    // The two runs straddle the one-second mark: nothing at 0.95 s, the scene switch by 1.05 s.
    Run(0.95);
    EXPECT_TRUE(events->log.empty());
    Run(0.1);
    EXPECT_EQ(events->log, (std::vector<std::string>{"main scene"}));

    Run(10.8);  // 11.85 s
    EXPECT_EQ(events->log.size(), 1u);
    EXPECT_EQ(Playing(login->IntroObjectA()), std::string(LoginMediator::IdleAnimation) + " (loop)");
    // This brings the total to 0.95 + 0.1 + 10.8 + 0.2 = 12.05 s, just past the time-out. The
    // close must come before the main view is entered.
    Run(0.2);
    EXPECT_EQ(events->log, (std::vector<std::string>{"main scene", "close", "enter(true)"}));
    EXPECT_FALSE(Login()) << "the time-out closes the login view";
}

TEST_F(LoginMediatorTest, ATapOpensTheLanguagePickerAndTheSceneSwitchStillComes) {
    Build();
    Run(0.3);
    Tap(540, 1565);  // the button
    EXPECT_EQ(events->log, (std::vector<std::string>{"close", "language"}));
    EXPECT_FALSE(Login());
    // With the 0.3 s before the tap this makes 1.3 s, so the one-second scene switch has fired
    // although its view is already gone.
    Run(1.0);
    EXPECT_EQ(events->log, (std::vector<std::string>{"close", "language", "main scene"}));
    // The time-out went with the view: the main view waits for the story's end.
    Run(12);
    EXPECT_EQ(events->log.size(), 3u);
}

TEST_F(LoginMediatorTest, TheIntrosStayWhenTheMainSceneLoadsBeneath) {
    Build();
    // The shared pointer keeps the mediator alive across the scene load, so the last two checks
    // concern the intro objects alone.
    const auto login = Login();
    plat::engine::SceneManager::RegisterSceneDescription("IntroTestScene", "{}");
    plat::engine::SceneManager::LoadScene("IntroTestScene");
    Run(0.1);
    EXPECT_TRUE(login->IntroObjectA());
    EXPECT_TRUE(login->IntroObjectB());
}

TEST_F(LoginMediatorTest, ASecondBuildKeepsTheScreenThatStands) {
    Build();
    const auto first = Login();
    Build();
    EXPECT_EQ(Login(), first);
    // A second set of timers would have logged "main scene" twice by now.
    Run(1.05);
    EXPECT_EQ(events->log, (std::vector<std::string>{"main scene"})) << "one screen, one set of timers";
}

}  // namespace
