/*
 * Builds views from the test package and checks which class each object gets, when its construct
 * hook runs and where its texts come from. The structs below are registered for package items by
 * URL; the factory then makes them in place of the plain kinds, for the view itself, for nested
 * children and for list cells. Each hook fetches children by name into fields, which works because
 * the tree is complete by then. The later tests cover failed lookups and texts replaced through
 * TextSource.
 */
#include <map>

#include "ToolkitFixture.h"
#include "platform/engine/Exceptions.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/TextSource.h"
#include "platform/toolkit/Transition.h"

using namespace plat::toolkit;

namespace {

// Classes shaped like the game's bound component classes: fields bound by name in the construct hook.
struct InnerCom : GComponent {
    // Static, so it counts over all instances and tests; a test that reads the counters has to set
    // them to zero first.
    static inline int constructed = 0;
    std::shared_ptr<GTextField> label;
    void OnConstruct() override {
        ++constructed;
        label = GetChildAs<GTextField>("label");
    }
};

struct CellCom : GButton {
    static inline int constructed = 0;
    std::shared_ptr<GLoader> icon;
    void OnConstruct() override {
        ++constructed;
        icon = GetChildAs<GLoader>("icon");
    }
};

struct PanelCom : GComponent {
    static inline int constructed = 0;
    std::shared_ptr<Controller> page;
    std::shared_ptr<InnerCom> inner;
    std::shared_ptr<GList> items;
    std::shared_ptr<GTextField> missing;
    std::shared_ptr<Transition> show;
    // Stays -1 if the hook never runs, which tells that apart from a hook that ran with no
    // children.
    int childrenAtConstruct = -1;
    void OnConstruct() override {
        ++constructed;
        childrenAtConstruct = numChildren();
        page = GetController("page");
        inner = GetChildAs<InnerCom>("inner");
        items = GetChildAs<GList>("items");
        // No child has this name. The lookup gives null rather than throwing, unlike a child that
        // exists with another class.
        missing = GetChildAs<GTextField>("noSuchChild");
        show = GetTransition("show");
    }
};

// Binds a text field as a button: the build must fail.
struct BadPanelCom : GComponent {
    std::shared_ptr<GButton> caption;
    void OnConstruct() override { caption = GetChildAs<GButton>("caption"); }
};

}  // namespace

TEST_F(ToolkitTest, RegisteredClassesAreBuiltEverywhereWithTheirConstructHookOnce) {
    auto package = AddTestPackage();
    InnerCom::constructed = CellCom::constructed = PanelCom::constructed = 0;
    UIObjectFactory::SetPackageItemExtension("ui://tstpkg01panel1", [] { return std::make_shared<PanelCom>(); });
    UIObjectFactory::SetPackageItemExtension("ui://tstpkg01inner1", [] { return std::make_shared<InnerCom>(); });
    // Registration by package and item name reaches the same item.
    UIObjectFactory::SetPackageItemExtension("ui://TestPanel/Cell", [] { return std::make_shared<CellCom>(); });

    auto object = UIObjectFactory::CreateObject("TestPanel", "Panel");
    auto panel = std::dynamic_pointer_cast<PanelCom>(object);
    ASSERT_TRUE(panel) << "the view is an instance of its registered class";
    EXPECT_EQ(PanelCom::constructed, 1);
    EXPECT_EQ(InnerCom::constructed, 1) << "the nested child too";
    EXPECT_EQ(panel->childrenAtConstruct, 8) << "the hook runs after the whole tree is built";
    ASSERT_TRUE(panel->inner);
    ASSERT_TRUE(panel->inner->label);
    EXPECT_EQ(panel->inner->label->text(), "inner");
    EXPECT_TRUE(panel->page);
    EXPECT_TRUE(panel->show);
    EXPECT_EQ(panel->missing, nullptr) << "a child the package lacks leaves the field null";

    // List items made later come from the registration as well.
    panel->items->SetNumItems(2);
    auto cell = std::dynamic_pointer_cast<CellCom>(panel->items->GetChildAt(1));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->icon);
    EXPECT_EQ(CellCom::constructed, 2);

    // An item without a registration is a plain object of its kind.
    UIObjectFactory::ClearPackageItemExtensions();
    auto plain = UIObjectFactory::CreateObject("TestPanel", "Cell");
    EXPECT_EQ(plain->kind(), ObjectKind::Button);
    EXPECT_EQ(std::dynamic_pointer_cast<CellCom>(plain), nullptr);
    // The object was asked for by name, yet it reports the URL made of ids.
    EXPECT_EQ(plain->resourceURL(), "ui://tstpkg01cell1");
}

TEST_F(ToolkitTest, BindingAChildOfAnotherClassFailsTheBuild) {
    AddTestPackage();
    UIObjectFactory::SetPackageItemExtension("ui://tstpkg01panel1", [] { return std::make_shared<BadPanelCom>(); });
    // The exception from the hook passes through the factory to the caller; no half-bound view is
    // returned.
    EXPECT_THROW(UIObjectFactory::CreateObject("TestPanel", "Panel"), plat::engine::InvalidCastException);
}

TEST_F(ToolkitTest, UnknownPackageOrComponentGivesNothingAndLogsAnError) {
    AddTestPackage();
    EXPECT_EQ(UIObjectFactory::CreateObject("NoSuchPackage", "Panel"), nullptr);
    EXPECT_EQ(UIObjectFactory::CreateObject("TestPanel", "NoSuchComponent"), nullptr);
    EXPECT_EQ(UIObjectFactory::CreateObjectFromURL("ui://tstpkg01nothere"), nullptr);
    // One error for each of the three failed lookups: unknown package, unknown name and unknown
    // id.
    EXPECT_EQ(errors.size(), 3u);
}

// Texts that the package names by id come from the text source: at creation, and again for a whole tree when
// the source's texts change; a text the source lacks, or no source at all, leaves the package's own in place.
TEST_F(ToolkitTest, TextsNamedByIdComeFromTheTextSource) {
    AddTestPackage();
    std::map<int, std::string> texts = {{7, "Bonjour"}, {8, "Onglet"}};
    // The map is captured by reference, so assigning to it later changes what the source answers
    // without setting it again. An empty string is how the source says it has no text for an id.
    TextSource::Set([&texts](int id) {
        const auto it = texts.find(id);
        return it == texts.end() ? std::string() : it->second;
    });
    auto panel = std::dynamic_pointer_cast<GComponent>(UIObjectFactory::CreateObject("TestPanel", "Panel"));
    ASSERT_TRUE(panel);
    auto caption = panel->GetChildAs<GTextField>("caption");
    auto tab = panel->GetChildAs<GButton>("tabB");
    ASSERT_TRUE(caption && tab);
    EXPECT_EQ(caption->text(), "Bonjour");
    EXPECT_EQ(tab->title(), "Onglet");
    EXPECT_EQ(panel->GetChildAs<GButton>("tabA")->title(), "") << "a button that names no text keeps its own";

    // Id 8 is gone from the map while 7 has a new text, so one ApplyTree call covers both the
    // replaced and the kept case.
    texts = {{7, "Hallo"}};
    TextSource::ApplyTree(*panel);
    EXPECT_EQ(caption->text(), "Hallo");
    EXPECT_EQ(tab->title(), "Onglet") << "the source lacks it now: the text shown stays";

    // With the source removed, a newly built panel shows the text stored in the package.
    TextSource::Set(nullptr);
    auto plain = std::dynamic_pointer_cast<GComponent>(UIObjectFactory::CreateObject("TestPanel", "Panel"));
    EXPECT_EQ(plain->GetChildAs<GTextField>("caption")->text(), "Hello\nworld");
}
