#include <gtest/gtest.h>

#include "RecordingMediator.h"
#include "support/ui/UITestEnvironment.h"
#include "support/ui/UITestPeer.h"
#include <filesystem>

#include "core/assets/AssetBundleManager.h"
#include "core/assets/BundlePathConfig.h"
#include "platform/engine/Exceptions.h"
#include "platform/toolkit/GRoot.h"
#include "ui/UIManager.h"
#include "ui/UIMaskManager.h"

using namespace seekpix;
using uitest::Log;
using uitest::RecordingMediator;

namespace {

constexpr int kNormal = 0, kReverse = 1, kHideOtherAll = 2;
constexpr int kNone = 0, kImmediately = 1, kSceneChange = 2, kKeep = 7;
constexpr const char* kPackage = "Panel_Prompt";

class UIManagerTest : public uitest::UILayerTest {
protected:
    // Views of one package on the bottom layer, normal windows, so that the mask stays out of the way.
    void Rows(std::initializer_list<std::tuple<const char*, int, int>> rows) {
        std::vector<UIConfigData> table;
        int id = 1;
        for (const auto& [name, showMode, destroyMode] : rows)
            table.push_back(Row(id++, name, 0, 0, showMode, kPackage, "AlertPanel", destroyMode));
        table.push_back(Row(id++, "Other", 0, 0, kNormal, "Panel_Ad", "LoadInterADPanel", kSceneChange));
        SetUIRows(table);
        UIManager::Instance().Init();
    }
    std::shared_ptr<RecordingMediator> Make(const std::string& name) {
        return std::make_shared<RecordingMediator>(name, log);
    }
    Log Take() { return std::exchange(*log, {}); }
    static UIManager& ui() { return UIManager::Instance(); }
    static int Refs(const std::string& package) { return ui().GetPackageManager().GetRefCount(package); }
    static bool Loaded(const std::string& package) {
        return ui().GetPackageManager().GetLoadedPackages().count(package) != 0;
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(UIManagerTest, LayerRootsStandInLayerOrderUnderTheUIRoot) {
    Rows({});
    auto& root = plat::toolkit::GRoot::inst();
    const char* names[] = {"BottomLayer", "FixedUILayer", "PromptLayer", "PopupLayer", "TopLayer", "LoadingLayer"};
    for (int i = 0; i < 6; ++i) {
        const auto layer = ui().GetLayerRoot(static_cast<UILayer>(i));
        ASSERT_TRUE(layer);
        EXPECT_EQ(root.GetChildAt(i), layer);
        EXPECT_EQ(layer->name, names[i]);
        EXPECT_FALSE(layer->opaque());
        EXPECT_EQ(layer->size().x, root.size().x);
    }
    // The mask waits at the bottom of the popup layer, hidden.
    const auto popupRoot = ui().GetLayerRoot(UILayer::PopupLayer);
    EXPECT_EQ(popupRoot->GetChildAt(0), UIMaskManager::Instance().GetMask());
    EXPECT_FALSE(UIMaskManager::Instance().GetMask()->visible());
}

TEST_F(UIManagerTest, ReverseViewsStackAndTheClosingOneLeavesTheStack) {
    Rows({{"A", kReverse, kKeep}, {"B", kReverse, kKeep}});
    const auto a = Make("A"), b = Make("B");
    ui().ShowView(a);
    ui().ShowView(b);
    EXPECT_EQ(Take(), (Log{"A.Show", "A.ShowNoMask", "B.Show"}));
    EXPECT_TRUE(a->View()->visible());
    EXPECT_TRUE(b->View()->visible());

    ui().CloseView(b);
    EXPECT_EQ(Take(), (Log{"B.Hide", "A.Reshow"}));
    EXPECT_FALSE(b->View()->visible());
    EXPECT_TRUE(a->View()->visible());

    // Closing the view below the top hides that view; the top stays shown and on top.
    ui().ShowView(b);
    Take();
    ui().CloseView(a);
    EXPECT_EQ(Take(), (Log{"A.Hide"}));
    EXPECT_FALSE(a->View()->visible());
    EXPECT_TRUE(b->View()->visible());
    ASSERT_EQ(ui().GetReverseStack().size(), 1u);
    EXPECT_EQ(ui().GetReverseStack().back(), b);

    ui().CloseView(b);
    EXPECT_EQ(Take(), (Log{"B.Hide"}));
    EXPECT_TRUE(ui().GetReverseStack().empty());
    // A mediator that is not on the stack closes nothing else.
    ui().CloseView(a);
    EXPECT_TRUE(Take().empty());
}

// Shown views are hidden and re-shown in the order they were shown, then the stacked ones from the top.
TEST_F(UIManagerTest, HideOtherAllHidesEveryShownViewAndReshowsThemWhenItCloses) {
    Rows({{"Z", kNormal, kKeep}, {"N", kNormal, kKeep}, {"R", kReverse, kKeep}, {"Q", kReverse, kKeep}, {"H", kHideOtherAll, kKeep}});
    const auto z = Make("Z"), n = Make("N"), r = Make("R"), q = Make("Q"), h = Make("H");
    for (const auto& m : {z, n, r, q}) ui().ShowView(m);
    Take();
    ui().ShowView(h);
    EXPECT_EQ(Take(), (Log{"Z.Hide", "N.Hide", "Q.Hide", "R.Hide", "H.Show"}));
    for (const auto& m : {z, n, r, q}) EXPECT_FALSE(m->View()->visible()) << m->MediatorName();
    // Shown again while shown: only Show.
    ui().ShowView(h);
    EXPECT_EQ(Take(), (Log{"H.Show"}));

    ui().CloseView(h);
    EXPECT_EQ(Take(), (Log{"H.Hide", "Z.Reshow", "N.Reshow", "Q.Reshow", "R.Reshow"}));
    for (const auto& m : {z, n, r, q}) EXPECT_TRUE(m->View()->visible()) << m->MediatorName();
    EXPECT_FALSE(h->View()->visible());
}

TEST_F(UIManagerTest, NormalViewShownTwiceIsShownTwiceAndClosedOnce) {
    Rows({{"N", kNormal, kKeep}});
    const auto n = Make("N");
    ui().ShowView(n);
    ui().ShowView(n);
    ui().CloseView(n);
    ui().CloseView(n);
    EXPECT_EQ(Take(), (Log{"N.Show", "N.Show", "N.Hide"}));
    // Kept: the next mediator of the name gets the same view without a new package reference.
    const auto view = n->View();
    const auto next = Make("N");
    ui().ShowView(next);
    EXPECT_EQ(next->View(), view);
    EXPECT_EQ(Refs(kPackage), 1);
}

// None and Immediately both dispose at close and drop the package reference; the next show builds anew.
TEST_F(UIManagerTest, NoneAndImmediatelyDisposeTheViewAtClose) {
    for (int mode : {kNone, kImmediately}) {
        SCOPED_TRACE(mode);
        UIManager::DestroyInstance();
        plat::toolkit::GRoot::inst().Reset();
        Rows({{"V", kNormal, mode}});
        const auto first = Make("V");
        ui().ShowView(first);
        const auto view = first->View();
        EXPECT_EQ(Refs(kPackage), 1);
        ui().CloseView(first);
        EXPECT_TRUE(view->isDisposed());
        EXPECT_EQ(ui().GetViews().count("V"), 0u);
        EXPECT_EQ(Refs(kPackage), 0);
        EXPECT_TRUE(Loaded(kPackage));  // removed only at a scene change

        const auto second = Make("V");
        ui().ShowView(second);
        EXPECT_NE(second->View(), view);
        EXPECT_EQ(Refs(kPackage), 1);
    }
}

TEST_F(UIManagerTest, SceneChangeViewQueuedTwiceIsDisposedOnceAndDropsOneReference) {
    Rows({{"S", kNormal, kSceneChange}});
    const auto s = Make("S");
    ui().ShowView(s);
    const auto view = s->View();
    ui().CloseView(s);
    // Shown again before the scene change: the cached view comes back without a new reference.
    ui().ShowView(s);
    EXPECT_EQ(s->View(), view);
    EXPECT_FALSE(view->isDisposed());
    ui().CloseView(s);
    EXPECT_EQ(ui().GetSceneChangeQueue(), (std::vector<std::string>{"S", "S"}));
    EXPECT_EQ(Refs(kPackage), 1);

    ui().OnSceneChanged();
    EXPECT_TRUE(view->isDisposed());
    EXPECT_TRUE(ui().GetSceneChangeQueue().empty());
    // One reference dropped, the count reached 0 and the idle package went.
    EXPECT_EQ(ui().GetPackageManager().GetRefCounts().count(kPackage), 0u);
    EXPECT_FALSE(Loaded(kPackage));

    // Built again from its bundles, counting from 1.
    const auto again = Make("S");
    ui().ShowView(again);
    EXPECT_TRUE(again->View());
    EXPECT_TRUE(Loaded(kPackage));
    EXPECT_EQ(Refs(kPackage), 1);
}

TEST_F(UIManagerTest, ASceneChangeWithAnEmptyQueueRemovesNoPackage) {
    Rows({{"I", kNormal, kImmediately}});
    const auto i = Make("I");
    ui().ShowView(i);
    ui().CloseView(i);
    ASSERT_EQ(Refs(kPackage), 0);
    ui().OnSceneChanged();
    EXPECT_TRUE(Loaded(kPackage));
    // A queued view of another package lets the scene change remove every idle package.
    const auto other = Make("Other");
    ui().ShowView(other);
    ui().CloseView(other);
    ui().OnSceneChanged();
    EXPECT_FALSE(Loaded(kPackage));
    EXPECT_FALSE(Loaded("Panel_Ad"));
}

TEST_F(UIManagerTest, AShowModeOutsideTheMembersLeavesTheViewHiddenAndCloseOnlyAppliesTheDestroyMode) {
    Rows({{"X", 5, kImmediately}});
    const auto x = Make("X");
    ui().ShowView(x);
    ASSERT_TRUE(x->View());
    EXPECT_FALSE(x->View()->visible());
    EXPECT_EQ(ui().GetViews().count("X"), 1u);
    ui().CloseView(x);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(x->View()->isDisposed());
}

TEST_F(UIManagerTest, AMediatorWithoutARowGetsNoViewAndAnError) {
    Rows({});
    const auto m = Make("Nobody");
    EXPECT_EQ(m->Layer(), 0);
    EXPECT_EQ(m->WindowType(), UIWindowType::Normal);
    EXPECT_EQ(m->ShowMode(), UIShowMode::Normal);
    EXPECT_EQ(m->DestroyMode(), UIDestroyMode::None);
    EXPECT_TRUE(m->Package().empty());
    ui().ShowView(m);
    EXPECT_EQ(m->View(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nobody"), std::string::npos);
}

TEST_F(UIManagerTest, ARowNamedTwiceFailsInit) {
    SetUIRows({Row(1, "Twice", 0, 0, 0, kPackage, "AlertPanel", 1), Row(2, "Twice", 0, 0, 0, kPackage, "PromptPanel", 1)});
    EXPECT_THROW(ui().Init(), plat::engine::DuplicateKeyException);
}

TEST_F(UIManagerTest, AComponentThePackageLacksFailsTheShowAndCachesNothing) {
    SetUIRows({Row(1, "Broken", 0, 0, 0, kPackage, "NoSuchPanel", 1)});
    ui().Init();
    const auto m = Make("Broken");
    EXPECT_ANY_THROW(ui().ShowView(m));
    EXPECT_EQ(ui().GetViews().count("Broken"), 0u);
}

// The shipped UI panel table and the shipped packages agree: every row's view builds on its layer.
TEST_F(UIManagerTest, EveryShippedPanelRowBuildsItsViewOnItsLayer) {
    ui().Init();
    ASSERT_FALSE(ui().GetConfigs().empty());
    for (const auto& [name, row] : ui().GetConfigs()) {
        SCOPED_TRACE(name);
        const auto view = UITestPeer::CreateView(ui(), name);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->parent(), ui().GetLayerRoot(static_cast<UILayer>(static_cast<int>(row->Layer))).get());
        EXPECT_FALSE(view->visible());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The same with the bundles the build's packer wrote, when the build has produced them.
TEST_F(UIManagerTest, ThePackedBundlesOfTheBuildServeEveryShippedPanel) {
    const auto folder = std::filesystem::path(SEEKPIX_BINARY_DIR) / "StreamingAssets";
    if (!std::filesystem::exists(folder / "panel_common_uidesc.ab")) GTEST_SKIP() << "no packed content in " << folder;
    AssetBundleManager::DestroyInstance();
    BundlePathConfig::SetStreamingAssetsPath(folder.string());
    ui().Init();
    for (const auto& [name, row] : ui().GetConfigs()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(UITestPeer::CreateView(ui(), name));
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UIManagerTest, ClearTellsTheShownMediatorsAndForgetsEverything) {
    Rows({{"N", kNormal, kKeep}, {"R", kReverse, kKeep}});
    const auto n = Make("N"), r = Make("R");
    ui().ShowView(n);
    ui().ShowView(r);
    Take();
    ui().Clear();
    EXPECT_EQ(Take(), (Log{"N.OnUIClear"}));
    EXPECT_TRUE(ui().GetConfigs().empty());
    EXPECT_TRUE(ui().GetViews().empty());
    EXPECT_TRUE(ui().GetShownMediators().empty());
    EXPECT_TRUE(ui().GetReverseStack().empty());
    EXPECT_TRUE(ui().GetPackageManager().GetLoadedPackages().empty());
    EXPECT_TRUE(ui().GetLayerRoot(UILayer::PopupLayer));
}

}  // namespace
