/*
 * Drives a UIPackageManager of the fixture's own and compares its counts and loaded packages with
 * the records of the toolkit and the bundle manager. Two counts run side by side: a package's
 * count rises with each component made from it and falls with DecRef, while a bundle's rises with
 * each fetch and is not lowered when the package is removed. Resident packages stay outside the
 * counting. Every test but the one on the package list calls Init before it creates or releases
 * anything.
 */
#include <gtest/gtest.h>

#include "support/ui/UITestEnvironment.h"
#include "support/ui/UITestPeer.h"
#include "core/assets/AssetBundleManager.h"
#include "platform/toolkit/FontManager.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIConfig.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"
#include "ui/bindings/common/ClickPanelCom.h"
#include "ui/packages/UIPackageList.h"
#include "ui/packages/UIPackageManager.h"

using namespace seekpix;

namespace {

class UIPackageManagerTest : public uitest::UILayerTest {
protected:
    // A new manager for each test, whereas UIPackage, UIConfig and FontManager are static state
    // shared by the whole process.
    UIPackageManager packages;
    static int BundleRefs(const std::string& name) {
        const auto* record = AssetBundleManager::Instance().FindBundle(name);
        // A bundle without a record reads as 0, so callers need no null check.
        return record ? record->RefCount : 0;
    }
};

TEST_F(UIPackageManagerTest, TheListHoldsFourteenDistinctPackagesWithFolders) {
    const auto& paths = UIPackageList::Paths();
    ASSERT_EQ(paths.size(), 14u);
    std::set<std::string> names;
    for (const auto& path : paths) {
        ASSERT_NE(path.find('/'), std::string::npos) << path;
        // The package name is the part after the last slash, as in "Panel_Common/Panel_Common";
        // insert reports false for a name already seen in another path.
        EXPECT_TRUE(names.insert(path.substr(path.rfind('/') + 1)).second) << path;
    }
    for (const auto& resident : packages.GetResidentPackages()) EXPECT_TRUE(names.count(resident)) << resident;
}

TEST_F(UIPackageManagerTest, InitSetsTheToolkitUpAndLoadsTheResidentPackagesUncounted) {
    // Both flags start at the opposite of what is expected, so the checks for false prove that
    // Init wrote them.
    plat::toolkit::UIConfig::packageBundleUnloading = true;
    plat::toolkit::UIConfig::bringWindowToFrontOnClick = true;
    packages.Init();
    EXPECT_FLOAT_EQ(plat::toolkit::UIConfig::modalLayerColor.a, 0.7f);
    EXPECT_FLOAT_EQ(plat::toolkit::UIConfig::modalLayerColor.r, 0.0f);
    EXPECT_FALSE(plat::toolkit::UIConfig::packageBundleUnloading);
    EXPECT_FALSE(plat::toolkit::UIConfig::bringWindowToFrontOnClick);
    for (const auto& [font, alias] : UIPackageManager::FontAliases()) {
        ASSERT_TRUE(plat::toolkit::FontManager::Has(alias)) << alias;
        EXPECT_EQ(plat::toolkit::FontManager::GetFont(alias)->name, font);
    }
    EXPECT_EQ(UIPackageManager::FontAliases().size(), 8u);
    ASSERT_EQ(packages.GetLoadedPackages().size(), 2u);
    for (const auto& name : {"Panel_Shared", "Panel_Common"}) {
        ASSERT_TRUE(packages.GetLoadedPackages().count(name)) << name;
        EXPECT_TRUE(plat::toolkit::UIPackage::GetByName(name));
    }
    // The resource bundle is named after the package in lower case with "_uires.ab" added.
    EXPECT_EQ(packages.GetLoadedPackages().at("Panel_Common")->assetPath, "panel_common_uires.ab");
    EXPECT_EQ(packages.GetPackagePaths().at("Panel_Common"), "Panel_Common/Panel_Common");

    // The binders ran: a resident component is built as its class; creating it counts nothing.
    const auto click = packages.CreateComponent("ClickPanel", "Panel_Common");
    EXPECT_TRUE(std::dynamic_pointer_cast<ClickPanelCom>(click));
    EXPECT_TRUE(packages.GetRefCounts().empty());
    // A resident package has no count entry, so there is nothing to lower, and the idle removal
    // below does not take a missing entry for a count of 0.
    EXPECT_FALSE(packages.DecRef("Panel_Common"));
    packages.RemoveIdlePackages();
    EXPECT_TRUE(packages.GetLoadedPackages().count("Panel_Common"));
}

TEST_F(UIPackageManagerTest, CountsLiveViewsAndRemovesIdlePackagesOnlyWhenAsked) {
    packages.Init();
    const auto first = packages.CreateComponent("AlertPanel", "Panel_Prompt");
    const auto second = packages.CreateComponent("PromptPanel", "Panel_Prompt");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(packages.GetRefCount("Panel_Prompt"), 2);
    const auto added = packages.GetLoadedPackages().at("Panel_Prompt");
    // The second view reused the loaded package: its bundles were fetched once each.
    EXPECT_EQ(BundleRefs("panel_prompt_uidesc.ab"), 1);
    EXPECT_EQ(BundleRefs("panel_prompt_uires.ab"), 1);

    // DecRef answers whether the package is now idle: 2 to 1 gives false, 1 to 0 gives true, and
    // further down 0 to -1 still gives true.
    EXPECT_FALSE(packages.DecRef("Panel_Prompt"));
    EXPECT_TRUE(packages.DecRef("Panel_Prompt"));
    // At 0 the package stays, and is reused without reloading, until idle packages are removed.
    EXPECT_TRUE(packages.CreateComponent("AlertPanel", "Panel_Prompt"));
    // The same package object as before shows that it was reused and not added again.
    EXPECT_EQ(packages.GetLoadedPackages().at("Panel_Prompt"), added);
    EXPECT_TRUE(packages.DecRef("Panel_Prompt"));
    // Below 0: still an entry, dropped with the package.
    EXPECT_TRUE(packages.DecRef("Panel_Prompt"));
    EXPECT_EQ(packages.GetRefCount("Panel_Prompt"), -1);
    packages.RemoveIdlePackages();
    EXPECT_FALSE(packages.GetLoadedPackages().count("Panel_Prompt"));
    EXPECT_FALSE(packages.GetRefCounts().count("Panel_Prompt"));
    EXPECT_FALSE(plat::toolkit::UIPackage::GetByName("Panel_Prompt"));
    // The bundles stay with the bundle manager.
    EXPECT_EQ(BundleRefs("panel_prompt_uidesc.ab"), 1);

    // Added again from the same bundles, counting from 1.
    EXPECT_TRUE(packages.CreateComponent("AlertPanel", "Panel_Prompt"));
    // The entry went with the package; had it been kept at -1, this creation would have brought it
    // to 0.
    EXPECT_EQ(packages.GetRefCount("Panel_Prompt"), 1);
    EXPECT_TRUE(plat::toolkit::UIPackage::GetByName("Panel_Prompt"));
}

TEST_F(UIPackageManagerTest, UnknownPackagesAndComponentsFailButTheirReferenceStays) {
    packages.Init();
    EXPECT_ANY_THROW(packages.CreateComponent("Anything", "Panel_Unknown"));
    // The reference is counted before the package is loaded, so the exception leaves 1 behind
    // although nothing was loaded.
    EXPECT_EQ(packages.GetRefCount("Panel_Unknown"), 1);
    EXPECT_FALSE(packages.GetLoadedPackages().count("Panel_Unknown"));
    EXPECT_ANY_THROW(packages.CreateComponent("NoSuchPanel", "Panel_Ad"));
    EXPECT_EQ(packages.GetRefCount("Panel_Ad"), 1);
    // Here loading succeeds and only the component lookup fails, so both the package and its
    // reference remain.
    EXPECT_TRUE(packages.GetLoadedPackages().count("Panel_Ad"));
    // Never counted: nothing changes.
    EXPECT_FALSE(packages.DecRef("Panel_Game"));
    EXPECT_EQ(packages.GetRefCount("Panel_Game"), 0);
    EXPECT_FALSE(packages.GetRefCounts().count("Panel_Game"));
    // Removing a package that was never loaded has to pass without an exception.
    UITestPeer::RemoveLoadedPackage(packages, "Panel_Game");
}

TEST_F(UIPackageManagerTest, AddingALoadedPackageAgainFetchesItsBundlesAgainAndKeepsTheRecords) {
    packages.Init();
    // The peer reaches the adding step directly, since CreateComponent reuses a loaded package and
    // would not fetch its bundles twice.
    UITestPeer::AddPackage(packages, "Panel_Ad");
    const auto package = packages.GetLoadedPackages().at("Panel_Ad");
    UITestPeer::AddPackage(packages, "Panel_Ad");
    EXPECT_EQ(BundleRefs("panel_ad_uires.ab"), 2);
    EXPECT_EQ(packages.GetLoadedPackages().at("Panel_Ad"), package);
    // The two resident packages and Panel_Ad make 3; a second registration of Panel_Ad would make
    // 4.
    EXPECT_EQ(plat::toolkit::UIPackage::packages().size(), 3u);
}

// The operations no screen calls still keep the counts the idle-package removal goes by.
TEST_F(UIPackageManagerTest, TheSpareOperationsCountTheirReferences) {
    packages.Init();
    const auto refs = [this] { return packages.GetRefCount("Panel_Prompt"); };
    // A resident package is handed to nobody and never counted.
    EXPECT_FALSE(packages.GetPackage("Panel_Common"));
    EXPECT_FALSE(packages.GetRefCounts().count("Panel_Common"));

    EXPECT_TRUE(packages.GetPackage("Panel_Prompt"));
    EXPECT_EQ(refs(), 1);
    // With true as the last argument no object comes back, yet the reference is counted, from 1 to
    // 2.
    EXPECT_FALSE(packages.CreateObject("AlertPanel", "Panel_Prompt", true));
    EXPECT_EQ(refs(), 2);
    const auto object = packages.CreateObject("AlertPanel", "Panel_Prompt", false);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->name, "AlertPanel");
    EXPECT_EQ(object->parent(), &plat::toolkit::GRoot::inst());
    EXPECT_EQ(refs(), 3);
    // Release lowers the count from 3 to 2 and answers false because references remain.
    EXPECT_FALSE(packages.Release("AlertPanel", "Panel_Prompt"));
    EXPECT_EQ(refs(), 2);

    // Unloading gives up one reference and reloading takes one, so the pair ends at 2 again.
    packages.UnloadAssets("Panel_Prompt");
    EXPECT_EQ(refs(), 1);
    packages.ReloadAssets("Panel_Prompt");
    EXPECT_EQ(refs(), 2);

    // Removal takes the package out whatever its count; without force the count entry stays.
    packages.RemovePackage("Panel_Prompt", false);
    EXPECT_FALSE(packages.GetLoadedPackages().count("Panel_Prompt"));
    EXPECT_FALSE(plat::toolkit::UIPackage::GetByName("Panel_Prompt"));
    // The removal itself took one reference, from 2 to 1, and left the entry in place.
    EXPECT_EQ(refs(), 1);
    // Even with force, a resident package is not removed.
    packages.RemovePackage("Panel_Common", true);
    EXPECT_TRUE(packages.GetLoadedPackages().count("Panel_Common"));
}

TEST_F(UIPackageManagerTest, ClearForgetsEveryPackageCountAndFont) {
    packages.Init();
    packages.CreateComponent("AlertPanel", "Panel_Prompt");
    packages.Clear();
    EXPECT_TRUE(packages.GetLoadedPackages().empty());
    EXPECT_TRUE(packages.GetRefCounts().empty());
    EXPECT_TRUE(packages.GetPackagePaths().empty());
    // Clear reaches the toolkit's static package list too, not just this manager's maps.
    EXPECT_TRUE(plat::toolkit::UIPackage::packages().empty());
    EXPECT_FALSE(plat::toolkit::FontManager::Has("Title"));
}

}  // namespace
