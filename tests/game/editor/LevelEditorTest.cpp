// The level editor in its shipped scene and templates, driven through the pointer and the input field as a
// designer drives it: placing and resetting items, dragging, the units of a save, saving what is placed
// (each item once), loading, and the commands that must change nothing (bad level numbers, unknown levels,
// missing or broken files).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "config/ConfigFileSource.h"
#include "core/paths/LevelsFolder.h"
#include "core/paths/PathConfig.h"
#include "game/GameTestEnvironment.h"
#include "game/editor/BgItemViewCom.h"
#include "game/editor/EditorComponents.h"
#include "game/editor/LevelEditor.h"
#include "game/editor/TemporaryFlower.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/widgets/UICanvas.h"
#include "platform/engine/widgets/UIInputField.h"
#include "platform/engine/widgets/UIWalk.h"

using namespace seekpix;
using plat::engine::Vector2;
using plat::engine::Vector3;

namespace {

std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(SEEKPIX_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Level 1 (picture 1) with three items, level 2 (picture 2) with two; item sprites 1 x 0.5 units, icons
// 0.64 units square, pictures 10.8 x 13.5.
class LevelEditorTest : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EditorComponents::Register();
        plat::engine::Screen::SetSize(1080, 1920);
        PutLevel(1001, 1, 2010001, {3010001, 3010002, 3010003}, "1");
        PutLevel(1002, 2, 2010002, {3010004, 3010005}, "2");
        resourcetest::BundleBuilder bundle;
        auto add = [&](const std::string& path, auto&& put) {
            put(bundle, std::string(BundlePathConfig::AssetNameOf(path)));
            List(path, "editor.ab");
        };
        for (const char* path : {PathConfig::EditorItemTemplate, PathConfig::EditorItemButtonTemplate}) {
            const std::string file = std::string("content/editor/") + (std::string(path).find("Button") != std::string::npos
                                                                           ? "EditorItemButton.template"
                                                                           : "EditorItem.template");
            add(path, [&](auto& b, const std::string& name) {
                b.Add(plat::engine::AssetKind::Template, name, resourcetest::Bytes(ReadSource(file)));
            });
        }
        for (int picture : {2010001, 2010002})
            add(PathConfig::Format(PathConfig::BeautySpriteFormat, "beauty_" + std::to_string(picture)),
                [](auto& b, const std::string& name) { b.Texture(name, 1080, 1350); });
        for (int item = 3010001; item <= 3010005; ++item) {
            add(PathConfig::Format(PathConfig::ItemSpriteFormat, "item_" + std::to_string(item)),
                [](auto& b, const std::string& name) { b.Texture(name, 100, 50); });
            add(PathConfig::Format(PathConfig::IconSpriteFormat, "icon_" + std::to_string(item)),
                [](auto& b, const std::string& name) { b.Texture(name, 64, 64); });
        }
        // Level 1 has the placement the game packs (3010002 at (0.77, 0)); level 2 has none.
        add(PathConfig::Format(PathConfig::LevelDataFormat, "1"), [](auto& b, const std::string& name) {
            b.Text(name, R"({"LevelId":1001,"LeveIndex":1,"ItemList":[{"Id":3010002,"Position":{"x":77,"y":0},)"
                         R"("Scale":{"x":100,"y":100},"Rotation":0,"Offset":{"x":0,"y":0},"Size":{"x":100,"y":50}}]})");
        });
        WriteBundle("editor.ab", bundle);
        Init();
        levels = dir_ / "levels";
        LevelsFolder::Set(levels);
        plat::engine::SceneManager::RegisterSceneDescription("LevelEditor", ReadSource("content/editor/LevelEditor.json"));
        plat::engine::SceneManager::LoadScene("LevelEditor");
        Frame();
        editor = plat::engine::SceneObject::FindObjectOfType<LevelEditor>();
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override {
        LevelsFolder::Set(std::nullopt);
        plat::engine::Screen::Reset();
        GameFixture::TearDown();
    }

    void Frame() {
        plat::engine::Time::AdvanceVirtual(1.0 / 60);
        plat::engine::Engine::RunFrame(1.0 / 60);
    }
    void Pointer(plat::engine::PointerEventKind kind, Vector2 screen) {
        plat::engine::Input::QueuePointerEvent({kind, screen, 0});
        Frame();
    }
    // A tap on the widget at a path, through the pointer.
    void Tap(const std::string& path) {
        const auto node = plat::engine::UIWalk::Find(path);
        ASSERT_TRUE(node.has_value()) << path;
        const Vector2 at = plat::engine::UICanvas::CanvasToScreen(node->VisibleRect().center());
        Pointer(plat::engine::PointerEventKind::Down, at);
        Pointer(plat::engine::PointerEventKind::Up, at);
        Frame();  // items spawned by the click start
    }
    void Command(const std::string& name, const std::string& number) {
        plat::engine::UIWalk::Find("LevelInput")->widget->GetComponent<plat::engine::UIInputField>()->SetText(number);
        Tap(name);
    }
    static Vector2 ScreenOf(Vector2 world) {
        const Vector3 s = plat::engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    void Drag(Vector2 fromWorld, Vector2 toWorld) {
        Pointer(plat::engine::PointerEventKind::Down, ScreenOf(fromWorld));
        for (int i = 1; i <= 3; ++i)
            Pointer(plat::engine::PointerEventKind::Move, ScreenOf(fromWorld + (toWorld - fromWorld) * (i / 3.0f)));
        Pointer(plat::engine::PointerEventKind::Up, ScreenOf(toWorld));
    }
    // Places the first listed item.
    void PlaceFirst() { Tap("ItemList/Content/0"); }

    std::vector<std::int32_t> ButtonIds() const {
        std::vector<std::int32_t> ids;
        for (auto* view : plat::engine::SceneObject::FindObjectsOfType<BgItemViewCom>()) ids.push_back(view->ItemId());
        return ids;
    }
    std::vector<std::int32_t> PlacedIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& f : editor->placed())
            if (f) ids.push_back(f->ItemId());
        return ids;
    }
    Vector3 PositionOf(std::int32_t id) const {
        for (const auto& f : editor->placed())
            if (f && f->ItemId() == id) return f->transform().position();
        ADD_FAILURE() << "item " << id << " is not placed";
        return {};
    }
    std::string Tip() const { return plat::engine::UIWalk::Find("TipLine")->widget->GetComponent<plat::engine::UIText>()->text; }
    bool TipIsRed() const {
        return plat::engine::UIWalk::Find("TipLine")->widget->GetComponent<plat::engine::UIText>()->color == LevelEditor::TipErrorColor;
    }
    LevelEditorData Saved(const std::string& file) const {
        const auto text = LevelsFolder::Read(file);
        EXPECT_TRUE(text.has_value()) << file;
        return LevelEditorData::Parse(text.value_or("{}"));
    }

    std::filesystem::path levels;
    LevelEditor* editor = nullptr;
};

TEST_F(LevelEditorTest, PlacingTakesAnItemOffTheListAndResetPutsEveryItemBackOnce) {
    Command("StartEditing", "1");
    EXPECT_TRUE(editor->editing());
    EXPECT_EQ(editor->pictureIndex(), 1);
    EXPECT_FALSE(TipIsRed());
    EXPECT_EQ(ButtonIds(), (std::vector<std::int32_t>{3010001, 3010002, 3010003}));

    PlaceFirst();
    Tap("ItemList/Content/1");  // now 3010003
    EXPECT_EQ(ButtonIds(), (std::vector<std::int32_t>{3010002}));
    EXPECT_EQ(PlacedIds(), (std::vector<std::int32_t>{3010001, 3010003}));
    // A placed item shows its scene sprite at the picture's centre, its tap area the sprite's bounds.
    const TemporaryFlower& placed = *editor->placed().front();
    EXPECT_EQ(placed.sceneObject().name(), "PlacedItem_3010001");
    ASSERT_NE(placed.Renderer()->sprite, nullptr);
    EXPECT_EQ(placed.GetComponent<plat::engine::BoxCollider2D>()->size, (Vector2{1, 0.5f}));

    Tap("Commands/Reset");
    Frame();
    EXPECT_TRUE(PlacedIds().empty());
    EXPECT_EQ(ButtonIds(), (std::vector<std::int32_t>{3010001, 3010002, 3010003}));
    // Start editing another level clears this one.
    PlaceFirst();
    Command("StartEditing", "2");
    Frame();
    EXPECT_TRUE(PlacedIds().empty());
    EXPECT_EQ(ButtonIds(), (std::vector<std::int32_t>{3010004, 3010005}));
}

TEST_F(LevelEditorTest, DraggingMovesThePressedItemAndAPressOnNothingMovesNothing) {
    Command("StartEditing", "2");
    PlaceFirst();
    // Grabbed off its centre, the item keeps that offset from the pointer.
    Drag({0.3f, 0.1f}, {2.3f, -1.9f});
    EXPECT_NEAR(PositionOf(3010004).x, 2, 1e-3);
    EXPECT_NEAR(PositionOf(3010004).y, -2, 1e-3);
    EXPECT_EQ(editor->selected(), nullptr);

    Drag({-4, 5}, {0, 0});  // nothing under the press
    EXPECT_NEAR(PositionOf(3010004).x, 2, 1e-3);
    // A press on the list is the list's, even over an item dragged under it.
    const auto list = plat::engine::UIWalk::Find("ItemList")->VisibleRect().center();
    const Vector3 under = plat::engine::Camera::main()->ScreenToWorldPoint(
        {plat::engine::UICanvas::CanvasToScreen(list).x, plat::engine::UICanvas::CanvasToScreen(list).y, 0});
    Drag({2, -2}, {under.x, under.y});
    Drag({under.x, under.y}, {0, 0});
    EXPECT_NEAR(PositionOf(3010004).x, under.x, 1e-3);
}

TEST_F(LevelEditorTest, ASaveWritesEachPlacedItemOnceInTheFileUnits) {
    Command("StartEditing", "1");
    PlaceFirst();
    PlaceFirst();
    TemporaryFlower& first = *editor->placed()[0];
    first.transform().SetPosition({1.234f, -0.567f, 0});
    first.transform().SetRotation(30.9f);
    Tap("Commands/Save");
    Tap("Commands/Save");  // saving again writes the same, not every item twice

    const LevelEditorData saved = Saved("1");
    EXPECT_EQ(saved.LevelId, 1001);
    EXPECT_EQ(saved.LeveIndex, 1);
    ASSERT_EQ(saved.ItemList.size(), 2u);
    const ItemConfigData& e = *saved.ItemList[0];
    EXPECT_EQ(e.Id, 3010001);
    EXPECT_EQ(e.Position, (Vector2{123, -56}));
    EXPECT_EQ(e.Scale, (Vector2{100, 100}));
    EXPECT_EQ(e.Rotation, 30);
    EXPECT_EQ(e.Size, (Vector2{100, 50}));
    EXPECT_EQ(e.Offset, (Vector2{0, 0}));
    EXPECT_EQ(saved.ItemList[1]->Id, 3010002);
    const std::string text = *LevelsFolder::Read("1");
    EXPECT_NE(text.find(R"("LevelId":1001,"LeveIndex":1,"ItemList":[{"Id":3010001,"Position":{"x":123,"y":-56})"),
              std::string::npos) << text;
    // Written whole through a temporary file, readable as a source file.
    struct stat info {};
    ASSERT_EQ(::stat((levels / "1.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_FALSE(std::filesystem::exists(levels / "1.json.saving"));

    // After a reset the file lists only what is placed again, in the new order.
    Tap("Commands/Reset");
    Tap("ItemList/Content/1");
    PlaceFirst();
    Tap("Commands/Save");
    const LevelEditorData again = Saved("1");
    ASSERT_EQ(again.ItemList.size(), 2u);
    EXPECT_EQ(again.ItemList[0]->Id, 3010002);
    EXPECT_EQ(again.ItemList[1]->Id, 3010001);
    EXPECT_EQ(again.ItemList[1]->Position, (Vector2{0, 0}));
}

TEST_F(LevelEditorTest, LoadPlacesTheFileItemsWhereItSaysAndListsOnlyTheOthers) {
    // Nothing in the levels folder yet: the packed placement is the one to refine, and a save goes to the
    // folder.
    Command("Load", "1");
    EXPECT_NE(Tip().find(LevelEditor::PackedSourceText), std::string::npos) << Tip();
    EXPECT_EQ(PlacedIds(), (std::vector<std::int32_t>{3010002}));
    EXPECT_NEAR(PositionOf(3010002).x, 0.77f, 1e-6);
    Tap("Commands/Save");
    EXPECT_EQ(Saved("1").ItemList.at(0)->Position, (Vector2{77, 0}));

    // The file places 3010003 twice (its last entry counts, as in the game), an item of another level, and
    // 3010001 at values a float cannot hold exactly in hundredths.
    const std::string entry = R"({"Id":%d,"Position":{"x":%d,"y":%d},"Scale":{"x":80,"y":120},"Rotation":-15,)"
                              R"("Offset":{"x":3,"y":-7},"Size":{"x":29,"y":57}})";
    auto Entry = [&](int id, int x, int y) {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, entry.c_str(), id, x, y);
        return std::string(buffer);
    };
    std::ofstream(levels / "1.json") << R"({"LevelId":1001,"LeveIndex":1,"ItemList":[)" << Entry(3010003, 10, 10) << ","
                                     << Entry(3010099, 0, 0) << "," << Entry(3010001, 29, -57) << ","
                                     << Entry(3010003, 250, -410) << "]}";
    Command("Load", "1");
    EXPECT_TRUE(editor->editing());
    EXPECT_FALSE(TipIsRed()) << Tip();
    EXPECT_EQ(PlacedIds(), (std::vector<std::int32_t>{3010003, 3010001}));
    EXPECT_EQ(ButtonIds(), (std::vector<std::int32_t>{3010002}));
    EXPECT_NEAR(PositionOf(3010003).x, 2.5f, 1e-5);
    EXPECT_NEAR(PositionOf(3010003).y, -4.1f, 1e-5);
    const TemporaryFlower& f = *editor->placed()[0];
    EXPECT_NEAR(f.transform().rotation(), -15, 1e-5);
    EXPECT_NEAR(f.transform().localScale().x, 0.8f, 1e-6);
    EXPECT_NEAR(f.GetComponent<plat::engine::BoxCollider2D>()->size.y, 0.57f, 1e-6);

    // Saved straight back, every number comes out as it went in.
    Tap("Commands/Save");
    const LevelEditorData saved = Saved("1");
    ASSERT_EQ(saved.ItemList.size(), 2u);
    EXPECT_EQ(saved.ItemList[0]->Position, (Vector2{250, -410}));
    EXPECT_EQ(saved.ItemList[1]->Position, (Vector2{29, -57}));
    for (const auto& e : saved.ItemList) {
        EXPECT_EQ(e->Scale, (Vector2{80, 120}));
        EXPECT_EQ(e->Rotation, -15);
        EXPECT_EQ(e->Offset, (Vector2{3, -7}));
        EXPECT_EQ(e->Size, (Vector2{29, 57}));
    }
}

TEST_F(LevelEditorTest, BadCommandsChangeNothingAndNeverWriteAnotherLevelsFile) {
    Command("StartEditing", "1");
    PlaceFirst();
    const std::string levelOneBefore = "kept";
    std::filesystem::create_directories(levels);
    std::ofstream(levels / "2.json") << "level two's own file";

    // Numbers that are not level numbers: red tip, the level and its placed item stay.
    for (const char* typed : {"", "   ", "abc", "12x", "1.5", "9999999999", "0", "-3", "+"}) {
        Command("StartEditing", typed);
        EXPECT_TRUE(TipIsRed()) << typed;
        EXPECT_EQ(editor->levelNumber(), 1) << typed;
        EXPECT_EQ(PlacedIds(), (std::vector<std::int32_t>{3010001})) << typed;
        Command("Load", typed);
        EXPECT_EQ(PlacedIds(), (std::vector<std::int32_t>{3010001})) << typed;
    }

    // A load of level 2, which has no usable file, changes nothing: the next save is still level 1's.
    std::ofstream(levels / "2.json") << "{ not json";
    Command("Load", "2");
    EXPECT_TRUE(TipIsRed());
    std::filesystem::remove(levels / "2.json");
    Command("Load", "2");
    EXPECT_TRUE(TipIsRed());
    Command("Load", "7");  // no such level
    EXPECT_TRUE(TipIsRed());
    EXPECT_EQ(editor->pictureIndex(), 1);
    EXPECT_EQ(PlacedIds(), (std::vector<std::int32_t>{3010001}));
    Tap("Commands/Save");
    EXPECT_EQ(Saved("1").ItemList.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(levels / "2.json"));

    // Start editing an unknown number opens no level, and a save then writes nothing at all.
    std::ofstream(levels / "1.json") << levelOneBefore;
    Command("StartEditing", "7");
    EXPECT_TRUE(TipIsRed());
    EXPECT_EQ(editor->record(), nullptr);
    EXPECT_TRUE(ButtonIds().empty());
    Tap("Commands/Save");
    EXPECT_EQ(*LevelsFolder::Read("1"), levelOneBefore);
    // Surrounding blanks are no fault; the level opens.
    Command("StartEditing", " 2 ");
    EXPECT_FALSE(TipIsRed()) << Tip();
    EXPECT_EQ(ButtonIds(), (std::vector<std::int32_t>{3010004, 3010005}));
}

TEST_F(LevelEditorTest, ATableThatCannotBeReadIsNamedOnTheTipLine) {
    // The preload reads ExtraConfig12, which only the editor loads; without it there is nothing to edit.
    ConfigFileSource::SetLoader([](const std::string& path) -> std::optional<ConfigFileSource::Bytes> {
        if (path.find("ExtraConfig12") != std::string::npos) return std::nullopt;
        return gametest::EmptyTable();
    });
    plat::engine::SceneManager::LoadScene("LevelEditor");
    EXPECT_TRUE(TipIsRed());
    EXPECT_NE(Tip().find("ExtraConfig12"), std::string::npos) << Tip();
}

}  // namespace
