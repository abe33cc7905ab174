/*
 * Checks the order in which a screen controller's hooks run while it is opened, registered with
 * the facade, removed and fitted to a safe area. A RecordingMediator writes its hooks into a log
 * that it shares with the fixture; the tests drive it through Open and the facade and compare the
 * log with the exact sequence. Take empties the log, so a comparison covers only the steps since
 * the last Take.
 */
#include <gtest/gtest.h>

#include "RecordingMediator.h"
#include "support/ui/UITestEnvironment.h"
#include "platform/engine/Screen.h"
#include "platform/mvc/Facade.h"
#include "ui/UIManager.h"

using namespace seekpix;
using uitest::Log;
using uitest::RecordingMediator;

namespace {

class BaseMediatorTest : public uitest::UILayerTest {
protected:
    void SetUp() override {
        UILayerTest::SetUp();
        SetUIRows({Row(1, "Screen", 0, 0, 0, "Panel_Prompt", "AlertPanel", 1)});
        UIManager::Instance().Init();
    }
    void TearDown() override {
        // This also runs after tests that have removed the mediator themselves, so removing a name
        // that is not registered has to be harmless.
        plat::mvc::Facade::GetInstance().RemoveMediator("Screen");
        UILayerTest::TearDown();
    }
    std::shared_ptr<RecordingMediator> Make() { return std::make_shared<RecordingMediator>("Screen", log); }
    void Register(const std::shared_ptr<RecordingMediator>& m) { plat::mvc::Facade::GetInstance().RegisterMediator(m); }
    // Moves the entries out but keeps the same shared Log object, so a mediator that holds the
    // pointer goes on writing where the fixture reads.
    Log Take() { return std::exchange(*log, {}); }

    std::shared_ptr<Log> log = std::make_shared<Log>();
};

const Log kRegistration = {"Screen.AddEventListeners", "Screen.InitData", "Screen.LoadView", "Screen.Show",
                           "Screen.InitView", "Screen.OnViewReady"};

TEST_F(BaseMediatorTest, OpenedBeforeRegistrationItShowsAtTheEndOfRegistration) {
    const auto m = Make();
    EXPECT_TRUE(m->Batching());
    m->Open();
    EXPECT_TRUE(Take().empty());
    Register(m);
    Log expected = kRegistration;
    expected.push_back("Screen.OnShow");
    EXPECT_EQ(Take(), expected);
    EXPECT_TRUE(m->IsRegistered());
    EXPECT_TRUE(m->IsLoaded());
    ASSERT_TRUE(m->View());
    EXPECT_TRUE(m->View()->batching);
}

TEST_F(BaseMediatorTest, OpenedAfterRegistrationItShowsAtOnceAndOnEveryOpen) {
    const auto m = Make();
    Register(m);
    EXPECT_EQ(Take(), kRegistration);
    m->Open();
    m->Open();
    EXPECT_EQ(Take(), (Log{"Screen.OnShow", "Screen.OnShow"}));
}

TEST_F(BaseMediatorTest, RemovalTakesListenersAndViewOutOnceOnly) {
    const auto m = Make();
    Register(m);
    m->Open();
    // Keeps the view alive past the removal, so that its disposal can still be read from it.
    const auto view = m->View();
    Take();
    plat::mvc::Facade::GetInstance().RemoveMediator("Screen");
    EXPECT_EQ(Take(), (Log{"Screen.RemoveEventListeners", "Screen.DisposeView", "Screen.Hide"}));
    EXPECT_FALSE(m->IsRegistered());
    EXPECT_FALSE(m->IsLoaded());
    EXPECT_FALSE(m->IsOpenRequested());
    EXPECT_TRUE(view->isDisposed());
    m->OnRemove();
    EXPECT_TRUE(Take().empty());
}

TEST_F(BaseMediatorTest, GetChildFindsTheViewsChildByName) {
    const auto m = Make();
    EXPECT_EQ(m->GetChild("messageText"), nullptr);
    Register(m);
    EXPECT_TRUE(m->GetChild("messageText"));
    EXPECT_EQ(m->GetChild(""), nullptr);
    EXPECT_EQ(m->GetChild("absent"), nullptr);
}

// Safe areas of a 2340-pixel screen: (lower edge, height) -> top inset, or none.
TEST_F(BaseMediatorTest, SafeAreaInsets) {
    struct Case {
        float y, height;
        float inset;  // 0: the hook does not run
    };
    // The inset is the screen's height less the area's height, whatever the lower edge: {40, 2200}
    // gives 2340 - 2200 = 140, and {96, 2244} gives 96 just as {0, 2244} does.
    const Case cases[] = {{0, 2244, 96}, {96, 2244, 96}, {40, 2200, 140}, {0, 2340, 0}};
    plat::engine::Screen::SetSize(1080, 2340);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        plat::engine::Screen::SetSafeArea({0, c.y, 1080, c.height});
        const auto m = Make();
        Register(m);
        Take();
        m->Open();
        EXPECT_FLOAT_EQ(m->SafeAreaTop(), c.inset);
        EXPECT_EQ(Take(), (c.inset > 0 ? Log{"Screen.OnSafeAreaInset", "Screen.OnShow"} : Log{"Screen.OnShow"}));
        plat::mvc::Facade::GetInstance().RemoveMediator("Screen");
    }
    // A safe area taller than the screen keeps the inset computed before.
    plat::engine::Screen::SetSafeArea({0, 0, 1080, 2244});
    const auto m = Make();
    Register(m);
    m->Open();
    // 2340 - 2400 = -60 is no usable inset, so the 96 from the first Open stays, and the hook runs
    // again for it.
    plat::engine::Screen::SetSafeArea({0, 0, 1080, 2400});
    Take();
    m->Open();
    EXPECT_FLOAT_EQ(m->SafeAreaTop(), 96);
    EXPECT_EQ(Take(), (Log{"Screen.OnSafeAreaInset", "Screen.OnShow"}));
}

}  // namespace
