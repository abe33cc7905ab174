/*
 * Builds UI components from packages and checks that they come out as the registered C++ classes
 * with their fields bound. The first fixture works on the packages that UIManager loads; the
 * second writes a small package as JSON text, so that it can leave a child out or give it another
 * kind. CreateInstance looks its item up among the loaded packages, so a test adds the package
 * before it asks for an object.
 */
#include <gtest/gtest.h>

#include <set>

#include "BindingTable.h"
#include "support/ui/UITestEnvironment.h"
#include "support/ui/UITestPeer.h"
#include "platform/engine/Exceptions.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/MemoryAssetSource.h"
#include "platform/toolkit/PackageReader.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"
#include "ui/UIManager.h"
#include "ui/bindings/game/GameIconButtonCom.h"
#include "ui/bindings/game/GamePanelCom.h"
#include "ui/bindings/setting/SettingPanelCom.h"
#include "ui/bindings/setting/SettingToggleRowCom.h"
#include "ui/bindings/story/StoryIconButtonCom.h"
#include "ui/bindings/story/StoryPackageBinder.h"

using namespace seekpix;

namespace {

class BindingsTest : public uitest::UILayerTest {
protected:
    void SetUp() override {
        UILayerTest::SetUp();
        UIManager::Instance().Init();
    }
};

// Every class, built from the shipped packages, is an instance of its class at its item's address with every
// field bound; the family has 70 classes in the ten packages.
TEST_F(BindingsTest, EveryClassBuildsFromThePackagesWithAllFieldsBound) {
    const auto& cases = uitest::BindingCases();
    EXPECT_EQ(cases.size(), 70u);
    std::set<std::string> urls;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        auto& packages = UIManager::Instance().GetPackageManager().GetLoadedPackages();
        // Many classes share a package, so one is added only when the loaded set lacks it; this
        // also skips what Init has loaded.
        if (!packages.count(c.package)) UITestPeer::AddPackage(UIManager::Instance(), c.package);
        const auto built = c.build();
        ASSERT_TRUE(built.created);
        EXPECT_TRUE(built.urlMatchesItem) << built.url;
        // The second member of insert's result is false for an address already in the set, so two
        // classes that claim the same item fail here.
        EXPECT_TRUE(urls.insert(built.url).second) << "address used twice: " << built.url;
        // The count is checked apart from the flags: a builder that reported too few fields would
        // otherwise pass as long as those few were bound.
        ASSERT_EQ(static_cast<int>(built.fields.size()), c.fieldCount);
        for (const auto& [field, bound] : built.fields) EXPECT_TRUE(bound) << field;
    }
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BindingsTest, NestedChildrenAreTheirRegisteredClassesAndUnboundItemsTheirPlainKind) {
    UITestPeer::AddPackage(UIManager::Instance(), "Panel_Setting");
    UITestPeer::AddPackage(UIManager::Instance(), "Panel_Game");
    const auto setting = SettingPanelCom::CreateInstance();
    ASSERT_TRUE(setting);
    for (const auto& row : {setting->m_row1, setting->m_row2, setting->m_row3, setting->m_row4}) {
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->m_switchButton);
    }
    // The hearts of the HUD are list items of a registered class; the list holds three of them.
    const auto game = GamePanelCom::CreateInstance();
    ASSERT_TRUE(game);
    ASSERT_EQ(game->m_heartList->numChildren(), 3);
    for (const auto& heart : game->m_heartList->children()) EXPECT_TRUE(std::dynamic_pointer_cast<GameIconButtonCom>(heart));
    // The settings button of the HUD is a plain button: its item has no class.
    ASSERT_TRUE(game->m_settingButton);
    // typeid of the dereferenced pointer gives the dynamic type, so a class derived from GButton
    // fails here, where a dynamic cast would let it through.
    EXPECT_EQ(typeid(*game->m_settingButton), typeid(plat::toolkit::GButton));
    // Components of unbound packages come out as plain components.
    UITestPeer::AddPackage(UIManager::Instance(), "Panel_Prompt");
    const auto alert = plat::toolkit::UIObjectFactory::CreateObject("Panel_Prompt", "AlertPanel");
    ASSERT_TRUE(alert);
    EXPECT_EQ(typeid(*alert), typeid(plat::toolkit::GComponent));
}

TEST_F(BindingsTest, CreateInstanceGivesNullWithoutThePackage) {
    // Init does not load this class's package, so the lookup finds no item and the result is null,
    // not an exception.
    EXPECT_EQ(StoryIconButtonCom::CreateInstance(), nullptr);
}

// A stand-in story package with the continue button's item: its construct hook binds by name.
class BindingFaultsTest : public uitest::UILayerTest {
protected:
    // Inserts the given JSON as the button item's children. The controller named button stays in
    // the text whatever the children are, so m_button can bind while m_icon depends on the
    // argument.
    static std::string Package(const std::string& buttonChildren) {
        return std::string(R"({"format": ")") + std::string(plat::toolkit::PackageReader::kFormat) +
               R"(", "version": 1, "id": "56tsep4q", "name": "Panel_Story", "items": [
                 {"id": "k01", "name": "StoryIconButton", "type": "component", "component": {"extension": "button",
                  "width": 100, "height": 100, "controllers": [{"name": "button", "pages": ["up", "down"]}],
                  "children": [)" + buttonChildren + R"(]}},
                 {"id": "k02", "name": "Wrong", "type": "component", "component": {"width": 10, "height": 10}}]})";
    }
    static std::shared_ptr<plat::toolkit::UIPackage> Add(const std::string& text) {
        // Registers the story classes with the factory, so that the item is built as
        // StoryIconButtonCom and not as a plain component.
        StoryPackageBinder::BindAll();
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        return plat::toolkit::UIPackage::AddPackageFromBytes(bytes, std::make_shared<plat::toolkit::MemoryAssetSource>());
    }
};

TEST_F(BindingFaultsTest, AMissingChildLeavesItsFieldNullAndAChildOfAnotherKindFails) {
    Add(Package(""));
    const auto missing = StoryIconButtonCom::CreateInstance();
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->m_button);
    EXPECT_EQ(missing->m_icon, nullptr);

    // The next package has the same id and name, so the first one has to go before it is added.
    plat::toolkit::UIPackage::RemoveAllPackages();
    Add(Package(R"({"kind": "text", "name": "icon", "width": 10, "height": 10})"));
    EXPECT_THROW(StoryIconButtonCom::CreateInstance(), plat::engine::InvalidCastException);
}

TEST_F(BindingFaultsTest, CreateInstanceFailsWhenTheItemIsOfAnotherClass) {
    // This has to come before the replacement below, because Add runs BindAll, which would
    // register the proper class for the address again.
    Add(Package(""));
    // The address of the button now builds a class of another kind.
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(StoryIconButtonCom::URL,
                                                            [] { return std::make_shared<plat::toolkit::GComponent>(); });
    EXPECT_THROW(StoryIconButtonCom::CreateInstance(), plat::engine::InvalidCastException);
}

}  // namespace
