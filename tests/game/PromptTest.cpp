#include <gtest/gtest.h>

#include <memory>

#include "config/tables/LanguageTextConfig.h"
#include "core/events/EventCenter.h"
#include "core/framework/ModuleRegistryBase.h"
#include "game/ScreenTestEnvironment.h"
#include "game/prompt/GeneralPromptFacade.h"
#include "game/prompt/GeneralPromptMediator.h"
#include "game/prompt/PublicAlertMediator.h"
#include "platform/mvc/Facade.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GTextField.h"
#include "ui/UIMaskManager.h"
#include "ui/helpers/GameUtil.h"

using namespace seekpix;

namespace {

class PromptTest : public gametest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        facade_ = std::make_shared<GeneralPromptFacade>();
        facade_->OnRegisterModule();
    }
    void TearDown() override {
        facade_->RemoveMediator(GeneralPromptMediator::NAME);
        facade_->RemoveMediator(PublicAlertMediator::NAME);
        facade_->OnRemoveModule();
        ScreenFixture::TearDown();
    }
    static std::shared_ptr<GeneralPromptMediator> Toast() {
        return std::dynamic_pointer_cast<GeneralPromptMediator>(
            plat::mvc::Facade::GetInstance().RetrieveMediator(GeneralPromptMediator::NAME));
    }
    static std::string ToastText() {
        return Toast()->View()->GetChildAs<plat::toolkit::GTextField>(GeneralPromptMediator::MessageTextName)->text();
    }

    std::shared_ptr<GeneralPromptFacade> facade_;
};

TEST_F(PromptTest, AToastComesInStaysAndGoesAndASecondOneReplacesIt) {
    GameUtil::ShowPrompt(0);
    EXPECT_EQ(Toast(), nullptr);

    GameUtil::ShowPrompt(1040015);
    ASSERT_NE(Toast(), nullptr);
    EXPECT_EQ(ToastText(), GameUtil::GetText(1040015));
    EXPECT_FALSE(ToastText().empty());
    Run(0.5);
    GameUtil::ShowPrompt(1040016);  // 0.5 s later: the text is replaced at once and the wait starts again
    EXPECT_EQ(ToastText(), GameUtil::GetText(1040016));
    // In-transition 0.3 s, then 1.2 s, then the out-transition 0.3 s: still up just before the end.
    Run(1.7);
    EXPECT_NE(Toast(), nullptr);
    Run(0.2);
    EXPECT_EQ(Toast(), nullptr);
}

TEST_F(PromptTest, TheToastSitsInTheMiddleOfTheRootWhateverTheScreen) {
    for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{720, 1600}, std::pair{1440, 2000}}) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        plat::engine::Screen::SetSize(w, h);
        Frame();
        GameUtil::ShowPrompt(1040015);
        const auto& view = *Toast()->View();
        const auto& root = plat::toolkit::GRoot::inst();
        const auto topLeft = view.LocalToGlobal({0, 0});
        const auto bottomRight = view.LocalToGlobal({view.width(), view.height()});
        const float scale = root.contentScaleFactor();
        EXPECT_NEAR((topLeft.x + bottomRight.x) / 2 / scale, root.width() / 2, 1);
        EXPECT_NEAR((topLeft.y + bottomRight.y) / 2 / scale, root.height() / 2, 1);
        EXPECT_LT(view.width(), root.width());
        Run(2);
    }
}

// Popups that close on a tap of the mask: a tap outside the body, sent as a pointer event through the
// stage, reaches the mask; a tap on the body does not; and no popup draws a dim of its own over the mask.
class MaskTapTest : public PromptTest {};

class MaskClosingPopup : public BaseMediator {
public:
    explicit MaskClosingPopup(const std::string& name) : BaseMediator(name) {}
    bool CloseOnMaskClick() const override { return true; }
    void OnMaskClick() override { ++maskTaps; }
    int maskTaps = 0;
};

TEST_F(MaskTapTest, TheAlertClosesOnATapOutsideItsBody) {
    int closes = 0;
    struct Counter {
        int* n;
        void On() { ++*n; }
    } counter{&closes};
    EventCenter::AddListener(EventId::GeneralPrompt_ClosePublicAlearMediator, &counter, &Counter::On);
    EventCenter::Broadcast(EventId::GeneralPrompt_BuildPublicAlearMediator);
    ASSERT_TRUE(plat::mvc::Facade::GetInstance().HasMediator(PublicAlertMediator::NAME));
    Run(0.5);  // its transition has played: taps outside the body fall through
    Tap(540, 960);  // the body
    EXPECT_EQ(closes, 0);
    Tap(540, 200);
    EXPECT_EQ(closes, 1);
    EventCenter::RemoveListener(EventId::GeneralPrompt_ClosePublicAlearMediator, &counter, &Counter::On);
    EventCenter::Broadcast(EventId::GeneralPrompt_ClosePublicAlearMediator);
    EXPECT_FALSE(plat::mvc::Facade::GetInstance().HasMediator(PublicAlertMediator::NAME));
}

TEST_F(MaskTapTest, TheShopAndAdPopupsLetATapOutsideTheirBodyReachTheMask) {
    // A point of each popup's body, and a point outside it.
    struct Case {
        const char* name;
        float bodyX, bodyY;
    };
    for (const Case& c : {Case{"ShopPopupMediator", 960, 610}, Case{"ShopRewardMediator", 540, 900},
                          Case{"LoadInterADMediator", 540, 880}}) {
        SCOPED_TRACE(c.name);
        auto popup = std::make_shared<MaskClosingPopup>(c.name);
        plat::mvc::Facade::GetInstance().RegisterMediator(popup);
        popup->Open();
        Frame();
        Tap(c.bodyX, c.bodyY);
        EXPECT_EQ(popup->maskTaps, 0);
        Tap(60, 1860);
        Tap(1020, 80);  // the top strip that the safe-area inset moves, too
        EXPECT_EQ(popup->maskTaps, 2);
        // The mask is the one dim: nothing of the popup's own covers the screen with colour.
        for (int i = 0; i < popup->View()->numChildren(); ++i) {
            const auto child = popup->View()->GetChildAt(i);
            if (child->width() < 1080 || child->height() < 1920) continue;
            EXPECT_FALSE(child->touchable()) << child->name;
            if (const auto graph = std::dynamic_pointer_cast<plat::toolkit::GGraph>(child)) {
                EXPECT_EQ(graph->fillColor().a, 0) << child->name;
            }
        }
        plat::mvc::Facade::GetInstance().RemoveMediator(c.name);
        EXPECT_FALSE(UIMaskManager::Instance().GetMask()->visible());
    }
}

}  // namespace
