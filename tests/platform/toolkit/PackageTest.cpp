/*
 * Follows a package from its compiled file through the readers into the package registry, live
 * objects and the render walk. The first three tests start from the fixture's AddTestPackage,
 * whose compiled folder then serves as the source of expected bytes and paths. The last test needs
 * no files: it builds JSON text in place and breaks it one rule at a time. The registry and the
 * root are shared state, which the fixture clears around each test.
 */
#include <fstream>
#include <sstream>

#include "ToolkitFixture.h"
#include "platform/engine/Exceptions.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/MemoryAssetSource.h"
#include "platform/toolkit/PackageBinaryCodec.h"
#include "platform/toolkit/PackageReader.h"
#include "platform/toolkit/PackageWriter.h"
#include "platform/toolkit/UIRenderWalk.h"

using namespace plat::toolkit;

namespace {

// Binary mode keeps the bytes as they are, which matters because the result is compared with
// compiled files and image sizes. A file that can't be opened gives an empty string, so the
// failure shows up in the caller's checks.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST_F(ToolkitTest, CompiledPackageReadsBackAsItsSourceSaysAndListsItsBundles) {
    AddTestPackage();
    const std::string file = ReadText(compiledDir_ / "TestPanel.uipkg");
    const std::vector<std::uint8_t> compiled(file.begin(), file.end());
    ASSERT_TRUE(PackageBinaryCodec::IsBinary(compiled)) << "the build ships the binary form";
    const PackageDescription d = PackageBinaryCodec::Read(compiled);
    EXPECT_EQ(d.id, "tstpkg01");
    EXPECT_EQ(d.name, "TestPanel");
    ASSERT_EQ(d.items.size(), 5u);
    EXPECT_EQ(d.items[0].width, 40) << "image size taken from the PNG";
    EXPECT_EQ(d.items[0].height, 30);
    ASSERT_TRUE(d.items[0].scale9Grid);
    // The grid is x, y, width, height. In the 40x30 image it leaves a border of 4 on each side: 40
    // - 4 - 32 and 30 - 4 - 22.
    EXPECT_EQ(*d.items[0].scale9Grid, (plat::engine::Rect{4, 4, 32, 22}));
    const ComponentDesc& panel = d.items[4].component;
    EXPECT_EQ(panel.children[2].src, "tab1") << "item names resolve to ids";
    EXPECT_EQ(panel.children[5].defaultItem, "cell1");
    EXPECT_EQ(panel.children[4].text, "Hello\nworld");
    EXPECT_EQ(panel.transitions[0].items[2].ease, EaseType::QuadOut);
    EXPECT_EQ(PackageBinaryCodec::Write(d), compiled) << "writing what was read gives the same bytes";
    const std::string json = PackageWriter::Write(d);
    // The right side compiles the source afresh in memory, without passing through the binary
    // form, so a member dropped on the way through the file would show as a difference.
    EXPECT_EQ(json, PackageWriter::Write(uipkg::PackageSourceCompiler::CompileSource(SourceDir() / "TestPanel.package.json")))
        << "the binary form holds all that the JSON form holds";
    // Reading and writing again must reproduce the text exactly, so the reader keeps what the
    // writer puts out.
    EXPECT_EQ(PackageWriter::Write(PackageReader::Read(json)), json);

    const std::string listing = ReadText(compiledDir_ / "listing.txt");
    // A listing line holds the asset's address, its kind, the file on disk, the bundle and an
    // empty last column, separated by tabs. The address prefix and the two bundle names are those
    // AddTestPackage sets in its options.
    EXPECT_NE(listing.find("ui/TestPanel/TestPanel.uipkg\ttext\t" + (compiledDir_ / "TestPanel.uipkg").string() +
                           "\ttestpanel_uidesc.ab\t\n"),
              std::string::npos)
        << listing;
    EXPECT_NE(listing.find("ui/TestPanel/icon.png\ttexture\t" + (compiledDir_ / "icon.png").string() + "\ttestpanel_uires.ab\t\n"),
              std::string::npos)
        << listing;
}

TEST_F(ToolkitTest, PackagesFromSharedBundlesAreAddedByNameAndRemoved) {
    AddTestPackage();
    const std::string first = ReadText(compiledDir_ / "TestPanel.uipkg");
    // The fixture's package is wanted for its compiled files alone. It has to leave the registry
    // first, or TestPanel would already be present when it is added from the memory source.
    UIPackage::RemoveAllPackages();
    PackageDescription second;
    second.id = "other001";
    second.name = "Other";
    ItemDesc item;
    item.id = "c1";
    item.name = "Empty";
    second.items.push_back(item);

    auto descriptions = std::make_shared<MemoryAssetSource>();
    descriptions->Put("TestPanel.uipkg", first);
    // This description is JSON while the one above is binary, so adding both shows that AddPackage
    // takes either form.
    descriptions->Put("Other.uipkg", PackageWriter::Write(second));
    auto resources = std::make_shared<MemoryAssetSource>();
    resources->Put("icon.png", ReadText(compiledDir_ / "icon.png"));

    // Without a name, a source holding two descriptions is an argument error. A name that isn't
    // there and a null description source are format errors instead.
    EXPECT_THROW(UIPackage::AddPackage(descriptions, resources), plat::engine::ArgumentException);
    EXPECT_THROW(UIPackage::AddPackage(descriptions, resources, "Missing"), plat::engine::FormatException);
    EXPECT_THROW(UIPackage::AddPackage(nullptr, resources, "TestPanel"), plat::engine::FormatException);
    auto package = UIPackage::AddPackage(descriptions, resources, "TestPanel");
    EXPECT_EQ(UIPackage::AddPackage(descriptions, resources, "TestPanel"), package) << "added once";
    UIPackage::AddPackage(descriptions, resources, "Other");
    EXPECT_EQ(UIPackage::packages().size(), 2u);

    package->LoadAllAssets();
    // icon.png is the one resource supplied, so the loaded size must equal that file's size.
    EXPECT_EQ(package->loadedAssetBytes(), ReadText(compiledDir_ / "icon.png").size());
    package->UnloadAssets();
    EXPECT_EQ(package->loadedAssetBytes(), 0u);

    auto image = UIObjectFactory::CreateObjectFromURL("ui://TestPanel/icon");
    ASSERT_TRUE(image);
    // The assets were unloaded above, yet the texture still delivers the full image.
    EXPECT_EQ(CastObject<GImage>(image)->texture.LoadBytes()->size(), ReadText(compiledDir_ / "icon.png").size());

    UIPackage::RemovePackage("TestPanel");
    // The local pointer still keeps the package object alive, so the null result shows that the
    // registry dropped it.
    EXPECT_EQ(UIPackage::GetByName("TestPanel"), nullptr);
    // The object was made from a URL of names but reports one of ids: package id tstpkg01 followed
    // by item id img1.
    EXPECT_EQ(image->resourceURL(), "ui://tstpkg01img1") << "an object outliving its package stays valid";
    // Removal also works by id; the package before was removed by name.
    UIPackage::RemovePackage("other001");
    EXPECT_TRUE(UIPackage::packages().empty());
}

TEST_F(ToolkitTest, RenderWalkGivesDrawingOrderTransformsAlphaAndContent) {
    AddTestPackage();
    GRoot::inst().SetScreenSize(540, 960);
    auto panel = CastObject<GComponent>(UIObjectFactory::CreateObject("TestPanel", "Panel"));
    GRoot::inst().AddChild(panel);
    panel->SetAlpha(0.5f);
    panel->GetChild("bg")->SetAlpha(0.5f);

    const auto nodes = UIRenderWalk::Collect(GRoot::inst());
    std::vector<std::string> names;
    // The panel's direct children have depth 1. Keeping those alone compares sibling order without
    // the nodes nested inside them.
    for (const auto& n : nodes)
        if (n.depth == 1) names.push_back(n.object->name);
    EXPECT_EQ(names, (std::vector<std::string>{"bg", "tabA", "tabB", "caption", "items", "inner", "picture"}))
        << "the hidden mark is left out";
    const auto find = [&](const std::string& name) {
        // Returns a copy of the first node with that name. The name must be present, because the
        // search result is dereferenced directly.
        return *std::find_if(nodes.begin(), nodes.end(), [&](const RenderNode& n) { return n.object->name == name; });
    };
    const RenderNode bg = find("bg");
    // Alpha multiplies down the tree: 0.5 of the panel times 0.5 of bg.
    EXPECT_FLOAT_EQ(bg.alpha, 0.25f);
    const RenderNode caption = find("caption");
    EXPECT_FLOAT_EQ(caption.transform.Apply({0, 0}).x, 50.0f) << "UI x 100 at scale 0.5";
    // The node carries a base object pointer, so this cast relies on caption being a text field in
    // the test package.
    const auto* text = static_cast<const GTextField*>(caption.object);
    EXPECT_EQ(text->format.font, "Title");
    EXPECT_EQ(text->format.align, AlignType::Center);
    EXPECT_EQ(text->format.color, plat::engine::Color::white());

    const RenderNode picture = find("picture");
    const auto* loader = static_cast<const GLoader*>(picture.object);
    EXPECT_EQ(loader->texture().address, "ui://tstpkg01img1");
    // The factors are 1080 / 40 = 27 and 600 / 30 = 20. The smaller one fits, giving 800x600, and
    // (1080 - 800) / 2 leaves 140 on the left.
    EXPECT_EQ(loader->contentRect(), (plat::engine::Rect{140, 0, 800, 600})) << "40x30 scaled into 1080x600, centred";
    loader->texture().scale9Grid.has_value();
    auto scaled = std::make_shared<GLoader>();
    scaled->SetSize(1080, 600);
    scaled->fill = FillType::ScaleMatchWidth;
    scaled->SetURL("ui://tstpkg01img1");
    // Matching the width uses the factor 27 whatever the height, so 30 becomes 810 and exceeds the
    // loader's 600. No alignment is set on this loader, and its content starts at 0, 0.
    EXPECT_EQ(scaled->contentRect(), (plat::engine::Rect{0, 0, 1080, 810}));
}

TEST_F(ToolkitTest, StrictReaderRejectsMalformedDescriptions) {
    // Each case breaks one rule of a small valid package.
    const std::string head = R"J({"format":"seekpix-ui-package","version":1,"id":"abcdefgh","name":"P","items":[)J";
    const std::string img = R"J({"id":"i1","name":"img","type":"image","file":"a.png","width":2,"height":2})J";
    // Wraps a component's members into a complete item and closes both of its braces. The head
    // leaves the items array open, so each text built from it must end with "]}".
    auto com = [](const std::string& body) { return R"J({"id":"c1","name":"C","type":"component","component":{)J" + body + "}}"; };
    const std::string ok = head + img + "," + com(R"J("children":[{"kind":"image","name":"x","src":"i1"}])J") + "]}";
    // The unbroken package must pass first; otherwise the cases below could throw for a reason
    // they all share.
    EXPECT_NO_THROW(PackageReader::Read(ok));

    // Several cases differ from valid text by one value. The lone page "a" has index 0, so
    // selecting 1 is past the end. Source c1 is the enclosing component itself: as an image it has
    // the wrong type, as a component it forms a cycle. 1e999 is too large for a double. The label
    // is printed on failure, since the texts are hard to tell apart.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "{"},
        {"not an object", "[1,2]"},
        {"wrong format", R"J({"format":"other","version":1,"id":"abcdefgh","name":"P","items":[]})J"},
        {"newer version", R"J({"format":"seekpix-ui-package","version":2,"id":"abcdefgh","name":"P","items":[]})J"},
        {"short id", R"J({"format":"seekpix-ui-package","version":1,"id":"abc","name":"P","items":[]})J"},
        {"unknown member", R"J({"format":"seekpix-ui-package","version":1,"id":"abcdefgh","name":"P","items":[],"x":1})J"},
        {"duplicate item id", head + img + "," + img + "]}"},
        {"image without file", head + R"J({"id":"i1","name":"img","type":"image"})J" + "]}"},
        {"wrong type", head + com(R"J("width":"wide")J") + "]}"},
        {"negative size", head + com(R"J("width":-5)J") + "]}"},
        {"unknown kind", head + com(R"J("children":[{"kind":"video","name":"v"}])J") + "]}"},
        {"member of another kind", head + com(R"J("children":[{"kind":"graph","name":"g","text":"t"}])J") + "]}"},
        {"dangling source", head + com(R"J("children":[{"kind":"component","name":"k","src":"zz"}])J") + "]}"},
        {"image source naming a component", head + com(R"J("children":[{"kind":"image","name":"k","src":"c1"}])J") + "]}"},
        {"component containing itself", head + com(R"J("children":[{"kind":"component","name":"k","src":"c1"}])J") + "]}"},
        {"controller without pages", head + com(R"J("controllers":[{"name":"c","pages":[]}])J") + "]}"},
        {"selected page past the last", head + com(R"J("controllers":[{"name":"c","pages":["a"],"selected":1}])J") + "]}"},
        {"gear on unknown controller",
         head + com(R"J("children":[{"kind":"graph","name":"g","gears":[{"type":"display","controller":"q","pages":[]}]}])J") + "]}"},
        {"gear on unknown page",
         head + com(R"J("controllers":[{"name":"c","pages":["a"]}],"children":[{"kind":"graph","name":"g","gears":[{"type":"display","controller":"c","pages":["b"]}]}])J") + "]}"},
        {"transition on unknown child",
         head + com(R"J("transitions":[{"name":"t","items":[{"type":"alpha","target":"nobody"}]}])J") + "]}"},
        {"unknown ease", head + com(R"J("transitions":[{"name":"t","items":[{"type":"hook","ease":"wobble"}]}])J") + "]}"},
        {"infinite number", head + com(R"J("width":1e999)J") + "]}"},
        {"bad colour", head + com(R"J("children":[{"kind":"graph","name":"g","fillColor":"red"}])J") + "]}"},
    };
    for (const auto& [what, text] : cases) {
        EXPECT_THROW(PackageReader::Read(text), plat::engine::FormatException) << what;
    }
}
