/*
 * Builds the game's content once per process and puts the process-wide services back to a known
 * state around each test. The first request for the content compiles the package folders and
 * tables and gathers templates and skeletons; bundles and their manifest go to a temporary folder,
 * while the compiled tables stay in memory. SetUp points the bundle path and the config loader at
 * that result and then reloads the tables through the loader, so the order there matters. SetUp
 * and TearDown share one reset of the toolkit and the managers, since those outlive a single test.
 * The folder is removed when the process exits normally.
 */
#include "support/ui/UITestEnvironment.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>

#include "config/ConfigFileSource.h"
#include "config/ConfigLoader.h"
#include "config/tables/AllConfigTables.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/BundleFileWriter.h"
#include "core/assets/BundlePathConfig.h"
#include "core/assets/Crc32.h"
#include "core/assets/ManifestCodec.h"
#include "core/assets/ObjectManager.h"
#include "core/assets/ResourceManager.h"
#include "core/paths/PathConfig.h"
#include "core/timers/TimerUtil.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/mvc/Facade.h"
#include "platform/toolkit/FontManager.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"
#include "tools/tablec/TableCompiler.h"
#include "tools/uipkg/PackageSourceCompiler.h"
#include "ui/UIManager.h"
#include "ui/UIMaskManager.h"
#include "ui/helpers/SkeletonDataLoader.h"
#include "support/TestRandom.h"

namespace uitest {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector and no error, so a wrong path shows up later
// as an empty asset.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Joins four bytes, the most significant first: 00 00 01 80 gives 384. Nothing checks the range,
// so the caller must make sure that at + 3 lies inside the vector.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

struct Content {
    fs::path folder;
    std::map<std::string, std::vector<std::uint8_t>> tables;  // table path -> file bytes
};

// Turns name and bytes pairs into entries of one kind and writes them as a single bundle. The
// bundle's file name in the folder and the name passed to the writer are the same string, which is
// also the one the manifest entries have to use.
void WriteBundle(const fs::path& folder, const std::string& name, const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& files,
                 plat::engine::AssetKind kind) {
    std::vector<plat::engine::BundleEntry> entries;
    for (const auto& [asset, bytes] : files) {
        plat::engine::BundleEntry entry;
        entry.Kind = kind;
        entry.Name = asset;
        entry.Data = bytes;
        // A PNG keeps its width at byte 16 and its height at byte 20, both big-endian, so 24 bytes
        // are the least that can be read. A shorter texture is still written, with the size a new
        // entry starts with.
        if (kind == plat::engine::AssetKind::Texture && bytes.size() >= 24) {
            entry.Width = BigEndian(bytes, 16);
            entry.Height = BigEndian(bytes, 20);
        }
        entries.push_back(std::move(entry));
    }
    seekpix::BundleFileWriter::Write((folder / name).string(), name, entries);
}

// Template path and description of each scene object the tests' views load: a bare object, and the game's
// own effect and intro templates from the content.
std::vector<std::pair<std::string, std::string>> EffectTemplates() {
    auto content = [](const char* file) {
        const auto bytes = ReadFile(fs::path(SEEKPIX_SOURCE_DIR) / "content" / "templates" / file);
        return std::string(bytes.begin(), bytes.end());
    };
    // The first entry is written out here and holds nothing but a name, for tests that need an
    // object without effects; the others are read from the source tree at the time of the call.
    return {{TemplatePath, R"({"name": "GuideHand"})"},
            {seekpix::PathConfig::ClickEffectTemplate, content("ClickEffect.template")},
            {seekpix::PathConfig::GuideHandTemplate, content("GuideHand.template")},
            {seekpix::PathConfig::LoginIntroATemplate, content("IntroA.template")},
            {seekpix::PathConfig::LoginIntroBTemplate, content("IntroB.template")},
            {seekpix::PathConfig::LoadingTopTemplate, content("LoadingTop.template")},
            {seekpix::PathConfig::LoadingBottomTemplate, content("LoadingBottom.template")},
            {seekpix::PathConfig::FinishEffectTemplate, content("FinishEffect.template")}};
}

// Compiles every package folder and writes its two bundles the way the content pipeline names them.
Content BuildContent() {
    Content content;
    // The process id keeps test programs that run side by side out of each other's folders. Ids
    // get reused, so whatever an earlier process left under the same name is deleted before the
    // folder is made. ContentCleanup builds this same path again; change both together.
    content.folder = fs::temp_directory_path() / ("seekpix-ui-test-" + std::to_string(::getpid()));
    fs::remove_all(content.folder);
    fs::create_directories(content.folder);
    const fs::path sources = fs::path(SEEKPIX_SOURCE_DIR) / "content" / "ui";
    for (const auto& dir : fs::directory_iterator(sources)) {
        if (!dir.is_directory()) continue;
        const std::string folder = dir.path().filename().string();
        uipkg::CompileOptions options;
        options.sourceFolder = dir.path();
        // The compiler's own output lies in a subfolder of the content folder, so it stays apart
        // from the bundles and is deleted with them.
        options.outputFolder = content.folder / "compiled" / folder;
        options.artFolder = SEEKPIX_UI_ART_DIR;
        const auto compiled = uipkg::PackageSourceCompiler::CompileFolder(options);
        // Descriptions and images are gathered separately because a bundle written here holds one
        // asset kind. All packages compiled from one source folder share its two bundles.
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> descriptions, images;
        for (const auto& package : compiled) {
            descriptions.push_back({package.descriptionFile.filename().string(), ReadFile(package.descriptionFile)});
            for (const auto& image : package.images) images.push_back({image.filename().string(), ReadFile(image)});
        }
        std::string prefix = folder;
        // Bundle names use the folder name in lower case: a folder Abc gives abc followed by the
        // suffix. The cast to unsigned char is needed because std::tolower is undefined for
        // negative char values.
        for (auto& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        WriteBundle(content.folder, prefix + seekpix::UIPackageManager::DescriptionBundleSuffix, descriptions,
                    plat::engine::AssetKind::Text);
        WriteBundle(content.folder, prefix + seekpix::UIPackageManager::ResourceBundleSuffix, images,
                    plat::engine::AssetKind::Texture);
    }
    // A template bundle and the manifest that lists it, for the scene objects views hold: a bare object, and
    // the effects and intros with skeletal animations over the content's own skeletons.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> templates;
    seekpix::AssetBase manifest;
    for (const auto& [path, text] : EffectTemplates()) {
        // The bundle knows a template by the last part of its path, the manifest by the whole
        // path: Assets/GameRes/Fx/GuideHand is stored as GuideHand. The same string must go into
        // both, or the manifest would name an asset the bundle does not hold.
        const std::string asset = fs::path(path).filename().string();
        templates.push_back({asset, std::vector<std::uint8_t>(text.begin(), text.end())});
        manifest.ABbaseList.push_back(seekpix::ABBase{path, seekpix::Crc32::Compute(path), "uitest_fx", asset, {}});
    }
    WriteBundle(content.folder, "uitest_fx", templates, plat::engine::AssetKind::Template);
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> skeletons;
    for (const auto& file : fs::directory_iterator(fs::path(SEEKPIX_SOURCE_DIR) / "content" / "skeletons")) {
        if (file.path().extension() != ".json") continue;
        // Skeletons keep their extension in the path and in the asset name, so a.json is listed as
        // skeletons/a.json.
        const std::string path = std::string(SkeletonFolder) + file.path().filename().string();
        skeletons.push_back({file.path().filename().string(), ReadFile(file.path())});
        manifest.ABbaseList.push_back(
            seekpix::ABBase{path, seekpix::Crc32::Compute(path), "uitest_skeletons", file.path().filename().string(), {}});
    }
    WriteBundle(content.folder, "uitest_skeletons", skeletons, plat::engine::AssetKind::Text);

    // Parsed once and used twice: for the first picture's name just below and for the table bytes
    // at the end.
    const auto tables = seekpix::tablec::TableCompiler::ParseFolder(fs::path(SEEKPIX_SOURCE_DIR) / "content" / "tables");
    // The picture of the first level, so that screens can show it and save it to the gallery.
    const auto& pictures = tables.Of<seekpix::BeautyConfig>();
    // Without a picture row there is no name to publish the picture under, so both the bundle and
    // its manifest entry are left out.
    if (!pictures.empty()) {
        const std::string path = seekpix::PathConfig::Format(seekpix::PathConfig::BeautySpriteFormat, pictures.front().PictureName);
        const std::string asset(seekpix::BundlePathConfig::AssetNameOf(path));
        // The bytes come from one fixed test picture, whatever the first row names; only the path
        // and the asset name follow the table.
        WriteBundle(content.folder, "uitest_pictures",
                    {{asset, ReadFile(fs::path(SEEKPIX_SOURCE_DIR) / "content" / "test" / "picture.png")}},
                    plat::engine::AssetKind::Texture);
        manifest.ABbaseList.push_back(seekpix::ABBase{path, seekpix::Crc32::Compute(path), "uitest_pictures", asset, {}});
    }
    // The manifest is encoded at this point, so it has to come after the last addition to its
    // list. An entry added later would not reach the bundle.
    WriteBundle(content.folder, std::string(seekpix::BundlePathConfig::ManifestBundleName),
                {{std::string(seekpix::BundlePathConfig::ManifestAssetName), seekpix::ManifestCodec::Write(manifest)}},
                plat::engine::AssetKind::Text);
    // Runs once for each table type in the list. The key is the path made from the table's file
    // name, and the loader that SetUp installs looks requested paths up in this map.
    seekpix::ReadConfigTables::ForEach([&]<class Table>() {
        content.tables[seekpix::ConfigLoader::TablePath(Table::FileName)] =
            seekpix::tablec::TableCompiler::WriteTable(tables.Of<Table>());
    });
    return content;
}

// The build runs on the first call and later tests in the process reuse its result, as compiling
// everything for each test would be slow. If the build throws, the static stays uninitialised and
// the next call tries again.
const Content& TheContent() {
    static const Content content = BuildContent();
    return content;
}

// Removes the folder when the test program ends.
struct ContentCleanup {
    // Works the path out again instead of asking TheContent, which would build everything at exit
    // in a program that never needed it. The content static, made after this object, is also
    // already destroyed by the time this runs.
    ~ContentCleanup() {
        // With an error code a failed removal is ignored; the throwing form would end the process
        // from inside a destructor.
        std::error_code ec;
        fs::remove_all(fs::temp_directory_path() / ("seekpix-ui-test-" + std::to_string(::getpid())), ec);
    }
} cleanup;

// Goes from the top layer down: the UI managers first, then the toolkit's root, packages and
// fonts, and last the managers that load assets. SetUp calls it as well as TearDown, so a test
// does not depend on how the code before it left these singletons.
void ResetToolkitAndManagers() {
    seekpix::UIManager::DestroyInstance();
    seekpix::UIMaskManager::DestroyInstance();
    plat::toolkit::GRoot::inst().Reset();
    plat::toolkit::UIPackage::RemoveAllPackages();
    plat::toolkit::UIObjectFactory::ClearPackageItemExtensions();
    plat::toolkit::FontManager::Clear();
    seekpix::ResourceManager::DestroyInstance();
    seekpix::ObjectManager::DestroyInstance();
    seekpix::AssetBundleManager::DestroyInstance();
    plat::engine::Screen::Reset();
}

}  // namespace

const fs::path& StreamingFolder() { return TheContent().folder; }

void UILayerTest::SetUp() {
    // The timer service lives for the process: a timer that an earlier test left pending (a screen's delay
    // that test did not wait out) must not fire in this one.
    const std::vector<int> pending = seekpix::TimerUtil::Manager().ActiveIds();
    // Walks a copy of the ids, since removal changes the set of active timers. An id does not say
    // which kind of timer it belongs to, so both removals are called for it.
    for (const int id : pending) {
        seekpix::TimerUtil::RemoveTimer(id);
        seekpix::TimerUtil::RemoveFrameTimer(id);
    }
    const Content& content = TheContent();
    plat::engine::Engine::Reset();
    // Seeded for each test, so the numbers a test draws do not depend on which tests ran before
    // it.
    testsupport::SeedTestRandom();
    ResetToolkitAndManagers();
    seekpix::BundlePathConfig::SetStreamingAssetsPath(content.folder.string());
    // The loader outlives this call, yet its captured reference stays valid because the content is
    // a static. A path that is not in the map gives nullopt, and a known one gives a copy of the
    // bytes.
    seekpix::ConfigFileSource::SetLoader([&content](const std::string& path) -> std::optional<seekpix::ConfigFileSource::Bytes> {
        const auto it = content.tables.find(path);
        if (it == content.tables.end()) return std::nullopt;
        return it->second;
    });
    // Needs the loader set just above, as the rows are read through it. The reload also replaces
    // rows that an earlier test changed in these tables.
    seekpix::ReadConfigTables::ForEach([]<class Table>() { Table::Instance().Reload(); });
    seekpix::SkeletonDataLoader::Clear();
    seekpix::SkeletonDataLoader::Install();
    // Collects only messages of type Error and Exception, so a test can check that none were
    // logged; warnings pass unrecorded. The listener captures this, so TearDown has to remove it
    // by its token before the fixture is destroyed.
    logToken_ = plat::engine::Debug::AddLogMessageReceivedThreaded(
        [this](const std::string& message, const std::string&, plat::engine::LogType type) {
            if (type == plat::engine::LogType::Error || type == plat::engine::LogType::Exception) errors.push_back(message);
        });
}

void UILayerTest::TearDown() {
    // Screens and data holders a test left registered in the process-wide facade go now, through their
    // removal hooks (listeners out, views closed), while the managers they close their views with still stand:
    // a later test would otherwise find them in the way, or have them hear its events.
    auto& facade = plat::mvc::Facade::GetInstance();
    for (const auto& name : facade.MediatorNames()) facade.RemoveMediator(name);
    for (const auto& name : facade.ProxyNames()) facade.RemoveProxy(name);
    // Removed after the mediators and proxies, so errors logged by their removal hooks are still
    // collected, while those from the reset below are not.
    plat::engine::Debug::RemoveLogMessageReceivedThreaded(logToken_);
    ResetToolkitAndManagers();
    plat::engine::Engine::Reset();
    seekpix::ConfigFileSource::SetLoader(nullptr);
}

// Changes only the table in memory. Each row is copied into an object of its own, so the caller's
// vector may go away afterwards.
void UILayerTest::SetUIRows(const std::vector<seekpix::UIConfigData>& rows) {
    auto& table = seekpix::UIConfig::Instance();
    table.Rows.clear();
    for (const auto& row : rows) table.Rows.Put(row.Id, std::make_shared<seekpix::UIConfigData>(row));
}

// Batching is always on here, and fields that are not set keep the defaults of UIConfigData.
seekpix::UIConfigData UILayerTest::Row(int id, const std::string& name, int layer, int windowType, int showMode,
                                       const std::string& package, const std::string& component, int destroyMode) {
    seekpix::UIConfigData row;
    row.Id = id;
    row.Name = name;
    row.Layer = layer;
    row.WindowType = windowType;
    row.ShowMode = showMode;
    row.Package = package;
    row.Component = component;
    row.Batching = true;
    row.DestroyMode = destroyMode;
    return row;
}

}  // namespace uitest
