/*
 * Checks where the popup layer's one mask lies and whether it shows while popups are shown,
 * hidden, closed and tapped. The fixture fills the UI table, initialises the UI manager and keeps
 * the popup layer's root; the tests then show recording mediators through the UI manager and hide
 * them directly or with CloseView. Positions are child indices under that root, so the mask's
 * index can be compared with a popup's. Both managers are singletons, so a test that needs other
 * rows has to destroy them and fetch the root again.
 */
#include <gtest/gtest.h>

#include "RecordingMediator.h"
#include "support/ui/UITestEnvironment.h"
#include "platform/toolkit/EventContext.h"
#include "platform/toolkit/GRoot.h"
#include "ui/UIManager.h"
#include "ui/UIMaskManager.h"

using namespace seekpix;
using uitest::Log;
using uitest::RecordingMediator;

namespace {

class UIMaskManagerTest : public uitest::UILayerTest {
protected:
    void SetUp() override {
        UILayerTest::SetUp();
        std::vector<UIConfigData> rows;
        int id = 1;
        // Layer 3 is the popup layer, window type 2 brings the mask, and destroy mode 7 keeps a
        // view after it closes.
        for (const char* name : {"A", "B", "C"}) rows.push_back(Row(id++, name, 3, 2, 0, "Panel_Prompt", "AlertPanel", 7));
        // Asks for the mask like the others, but its view on layer 0 is no child of popupRoot.
        rows.push_back(Row(id++, "Elsewhere", 0, 2, 0, "Panel_Prompt", "AlertPanel", 7));
        SetUIRows(rows);
        UIManager::Instance().Init();
        popupRoot = UIManager::Instance().GetLayerRoot(UILayer::PopupLayer);
    }
    std::shared_ptr<RecordingMediator> Popup(const std::string& name) {
        auto m = std::make_shared<RecordingMediator>(name, log);
        UIManager::Instance().ShowView(m);  // creates the view on its layer and shows it
        return m;
    }
    static UIMaskManager& mask() { return UIMaskManager::Instance(); }
    int MaskIndex() const { return popupRoot->GetChildIndex(*mask().GetMask()); }
    int IndexOf(const RecordingMediator& m) const { return popupRoot->GetChildIndex(*m.View()); }
    // The mask lies directly under the popup.
    void ExpectUnder(const RecordingMediator& m) const {
        EXPECT_TRUE(mask().GetMask()->visible());
        // With the mask at index 0 the popup has to be at 1; a view between the two, or the mask
        // above the popup, fails.
        EXPECT_EQ(MaskIndex() + 1, IndexOf(m)) << m.MediatorName();
    }
    void ExpectHidden() const {
        EXPECT_FALSE(mask().GetMask()->visible());
        EXPECT_EQ(MaskIndex(), 0);
    }
    // Raises the click event on the mask itself, without pointer input or hit testing.
    void Click() {
        plat::toolkit::EventContext context;
        mask().GetMask()->onClick.Call(context);
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<plat::toolkit::GComponent> popupRoot;
};

TEST_F(UIMaskManagerTest, TheMaskFollowsTheTopPopupThroughShowsAndHides) {
    const auto a = Popup("A"), b = Popup("B"), c = Popup("C");
    const auto& graph = *mask().GetMask();
    EXPECT_FLOAT_EQ(graph.fillColor().a, UIMaskManager::MaskAlpha);
    EXPECT_FLOAT_EQ(graph.fillColor().r, 0.0f);
    EXPECT_EQ(graph.lineSize(), 0.0f);
    EXPECT_EQ(graph.name, UIMaskManager::MaskName);
    ExpectUnder(*c);
    // Hides through the mediator, not CloseView, so the mask has to be released by Hide alone.
    c->Hide();
    ExpectUnder(*b);
    b->Hide();
    ExpectUnder(*a);
    a->Hide();
    ExpectHidden();
    EXPECT_TRUE(mask().GetPopupStack().empty());
}

TEST_F(UIMaskManagerTest, HidingAPopupBelowTheTopLeavesTheMaskUnderTheTop) {
    const auto a = Popup("A"), b = Popup("B"), c = Popup("C");
    b->Hide();
    ExpectUnder(*c);
    // The stack lists popups from the lowest to the top, so taking out the middle one keeps the
    // order of the rest.
    EXPECT_EQ(mask().GetPopupStack(), (std::vector<std::shared_ptr<BaseMediator>>{a, c}));
    c->Hide();
    ExpectUnder(*a);
}

TEST_F(UIMaskManagerTest, HidingAPopupThatShowsNoMaskTakesNoOtherPopupsEntry) {
    const auto a = Popup("A"), b = Popup("B");
    b->Hide();
    b->Hide();  // hidden twice: the second hide has nothing to release
    ExpectUnder(*a);
    EXPECT_EQ(mask().GetPopupStack(), (std::vector<std::shared_ptr<BaseMediator>>{a}));
}

TEST_F(UIMaskManagerTest, APopupShownTwiceReleasesTheMaskWithOneHide) {
    const auto a = Popup("A");
    a->Show();
    // A second entry for the same popup would outlive the single Hide below and keep the mask
    // visible.
    EXPECT_EQ(mask().GetPopupStack().size(), 1u);
    a->Hide();
    ExpectHidden();
}

// Reverse popups: the covered popup comes back over the mask, and closing both leaves no mask behind.
TEST_F(UIMaskManagerTest, ReverseStackedPopupsLeaveNoMaskWhenBothClose) {
    std::vector<UIConfigData> rows = {Row(1, "A", 3, 2, 1, "Panel_Prompt", "AlertPanel", 7),
                                      Row(2, "B", 3, 2, 1, "Panel_Prompt", "AlertPanel", 7)};
    // SetUp has already run Init with normal rows, so both singletons and the toolkit root start
    // afresh. The old popupRoot pointer would keep the discarded layer alive and give indices from
    // it, hence the new fetch.
    UIManager::DestroyInstance();
    UIMaskManager::DestroyInstance();
    plat::toolkit::GRoot::inst().Reset();
    SetUIRows(rows);
    UIManager::Instance().Init();
    popupRoot = UIManager::Instance().GetLayerRoot(UILayer::PopupLayer);
    const auto a = Popup("A"), b = Popup("B");
    ExpectUnder(*b);
    UIManager::Instance().CloseView(b);
    ExpectUnder(*a);
    UIManager::Instance().CloseView(a);
    ExpectHidden();
}

TEST_F(UIMaskManagerTest, AMaskTapReachesOnlyAPopupThatClosesOnIt) {
    auto a = std::make_shared<RecordingMediator>("A", log);
    a->closesOnMaskClick = true;
    UIManager::Instance().ShowView(a);
    Click();
    EXPECT_EQ(a->maskClicks, 1);
    // A popup that keeps its mask taps shown over it: the tap does nothing.
    const auto b = Popup("B");
    Click();
    EXPECT_EQ(a->maskClicks, 1);
    EXPECT_EQ(b->maskClicks, 0);
    b->Hide();
    Click();
    EXPECT_EQ(a->maskClicks, 2);
}

TEST_F(UIMaskManagerTest, APopupOnAnotherLayerPutsTheMaskAtTheBottomOfThePopupLayer) {
    const auto a = Popup("A");
    const auto elsewhere = Popup("Elsewhere");
    EXPECT_TRUE(mask().GetMask()->visible());
    EXPECT_EQ(MaskIndex(), 0);
    elsewhere->Hide();
    ExpectUnder(*a);
}

}  // namespace
