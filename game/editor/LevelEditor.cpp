/*
 * Edits the item placement of one level at a time. Starting or loading picks the level; its
 * unplaced items become list buttons, a click or a loaded entry turns an item into a placed
 * object, the mouse drags it, and a save captures the placed objects into Record and writes them.
 * Placed keeps the order for the save and PlacedById tells which ids are out, so PlaceItem fills
 * both and ReleasePlaced empties both. Awake finds the widgets and indexes the levels before Start
 * connects the buttons. Mouse and save do nothing until Editing is set.
 */
#include "game/editor/LevelEditor.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <type_traits>

#include <fmt/format.h>

#include "config/ConfigLoader.h"
#include "core/assets/ObjectManager.h"
#include "core/events/EventCenter.h"
#include "core/paths/LevelsFolder.h"
#include "core/paths/PathConfig.h"
#include "game/editor/BgItemViewCom.h"
#include "game/editor/LevelConfigIndex.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Input.h"
#include "platform/engine/JsonProperties.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/widgets/UICanvas.h"
#include "platform/engine/widgets/UIEventSystem.h"

namespace seekpix {
namespace {

using plat::engine::Debug;
using plat::engine::Ref;
using plat::engine::SceneObject;
using plat::engine::Transform;
using plat::engine::Vector3;

template <class... A>
std::string Format(const char* pattern, A&&... args) {
    // The pattern is checked against its arguments at run time, not by the compiler: a placeholder
    // without an argument throws.
    return fmt::format(fmt::runtime(pattern), std::forward<A>(args)...);
}

// An object of the loaded scenes by a path of names: the first an object anywhere, each further one a child.
Transform* FindPath(std::string_view path) {
    // For "A/B/C" the root is A, then B is looked up under A and C under B. A path without a slash
    // is the root's name alone. A name that is not found makes the result null and ends the walk.
    std::size_t slash = path.find('/');
    Ref<SceneObject> root = SceneObject::Find(path.substr(0, slash));
    Transform* at = root ? &root->transform() : nullptr;
    while (at && slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
        slash = path.find('/');
        at = at->Find(path.substr(0, slash));
    }
    return at;
}

// The result is a view into the caller's characters, so the string behind it has to outlive it.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// LoadProperties reads these keys and ResolveSceneObjects looks them up again by the same
// spelling. A key missing here gets no path, and its field stays null.
constexpr const char* ReferenceKeys[] = {"tipsText",           "levelIdInput", "beautyImg",   "itemsParent",
                                         "scrollContent",      "startEditingButton", "loadButton",
                                         "undoPreStepButton", "resetButton",  "saveButton"};

}  // namespace

void LevelEditor::LoadProperties(const nlohmann::json& properties) {
    for (const char* key : ReferenceKeys) {
        std::string path;
        plat::engine::JsonProperties::Read(properties, key, path);
        if (!path.empty()) paths_[key] = path;
    }
}

void LevelEditor::ResolveSceneObjects() {
    // Fills one field from its configured path. A missing path, object or component is logged and
    // leaves the field null, so the editor runs on without that widget; each use of these fields
    // tests for null first.
    auto find = [&]<class T>(const char* key, Ref<T>& field) {
        const auto it = paths_.find(key);
        Transform* at = it == paths_.end() ? nullptr : FindPath(it->second);
        T* component = nullptr;
        // A Transform field takes the found object as it is; the other types are looked up as
        // components on it.
        if constexpr (std::is_same_v<T, Transform>) component = at;
        else component = at ? at->GetComponent<T>() : nullptr;
        if (!component) Debug::LogError(Format(MissingObjectFormat, it == paths_.end() ? "(none)" : it->second, key));
        field = component;
    };
    find("tipsText", _tipsText);
    find("levelIdInput", _levelIdInput);
    find("beautyImg", _beautyImg);
    find("itemsParent", _ItemsParent);
    find("scrollContent", _ScrollContent);
    find("startEditingButton", _startEditingButton);
    find("loadButton", _loadButton);
    find("undoPreStepButton", _undoPreStepButton);
    find("resetButton", _resetButton);
    find("saveButton", _saveButton);
}

void LevelEditor::Awake() {
    // Comes first because the error branch below writes to the tip text, which is found here.
    ResolveSceneObjects();
    // The editor works on the tables as they are now, not as an earlier run of the game cached them. A table
    // that cannot be read leaves no level to open: the tip line says why.
    try {
        ConfigLoader::PreloadAll();
        // Needs the tables loaded above. If either step throws, the rest of Awake still runs, so
        // the editor starts in a defined state.
        LevelConfigIndex::Instance().Build();
    } catch (const std::exception& error) {
        Debug::LogException(error);
        SetTips(Format(NoTablesFormat, error.what()), false);
    }
    Placed.clear();
    Editing = false;
    // 0 means that no level has been opened; the tests for LevelNumber > 0 rely on it.
    LevelNumber = 0;
}

void LevelEditor::Start() {
    Placed.clear();
    PlacedById.clear();
    if (auto* b = _startEditingButton.get()) b->onClick.AddListener(this, &LevelEditor::OnStartEditingClick);
    if (auto* b = _loadButton.get()) b->onClick.AddListener(this, &LevelEditor::Load);
    if (auto* b = _undoPreStepButton.get()) b->onClick.AddListener(this, &LevelEditor::OnUndoPreStepClick);
    if (auto* b = _resetButton.get()) b->onClick.AddListener(this, &LevelEditor::OnResetClick);
    if (auto* b = _saveButton.get()) b->onClick.AddListener(this, &LevelEditor::OnSaveClick);
    EventCenter::AddListener(EventId::LevelEditor_SelectLevelItem, this, &LevelEditor::OnSelectLevelItem);
    listening_ = true;
}

void LevelEditor::OnDestroy() {
    if (auto* b = _startEditingButton.get()) b->onClick.RemoveListener(this, &LevelEditor::OnStartEditingClick);
    if (auto* b = _loadButton.get()) b->onClick.RemoveListener(this, &LevelEditor::Load);
    if (auto* b = _undoPreStepButton.get()) b->onClick.RemoveListener(this, &LevelEditor::OnUndoPreStepClick);
    if (auto* b = _resetButton.get()) b->onClick.RemoveListener(this, &LevelEditor::OnResetClick);
    if (auto* b = _saveButton.get()) b->onClick.RemoveListener(this, &LevelEditor::OnSaveClick);
    // Start may not have run when the object is destroyed; the flag limits the removal to a
    // listener that was added.
    if (listening_) EventCenter::RemoveListener(EventId::LevelEditor_SelectLevelItem, this, &LevelEditor::OnSelectLevelItem);
    listening_ = false;
}

void LevelEditor::SetTips(const std::string& text, bool ok) {
    if (auto* tips = _tipsText.get()) {
        tips->text = text;
        tips->color = ok ? TipOkColor : TipErrorColor;
    }
}

// For errors the user has to see: the same text goes to the log and, in the error color, to the
// tip line.
void LevelEditor::Fail(const std::string& text) {
    Debug::LogError(text);
    SetTips(text, false);
}

// Gives a number from 1 to the largest 32-bit value, or nothing after reporting the reason. " +12
// " gives 12, "-" is not a number, and "-5" and "000" are not positive.
std::optional<std::int32_t> LevelEditor::ReadLevelNumber() {
    // Kept in a local because the trimmed text and the digits are views into it.
    const std::string typed = _levelIdInput ? _levelIdInput->text() : std::string();
    const std::string_view text = Trimmed(typed);
    if (text.empty()) {
        Fail(NoNumberText);
        return std::nullopt;
    }
    std::string_view digits = text;
    const bool negative = digits.front() == '-';
    if (digits.front() == '-' || digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        Fail(Format(NotANumberFormat, text));
        return std::nullopt;
    }
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    std::int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Tested after each digit, so the 64-bit value stops growing long before it could
        // overflow. The limit is 2147483647, and one more with a minus sign, so that -2147483648
        // is reported as not positive rather than out of range.
        if (value > std::numeric_limits<std::int32_t>::max() + std::int64_t{negative}) {
            Fail(Format(OutOfRangeFormat, text));
            return std::nullopt;
        }
    }
    if (negative) value = -value;
    if (value <= 0) {
        Fail(Format(NotPositiveFormat, value));
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Reads Level unchecked, so the callers set Level first.
std::shared_ptr<LevelEditorData> LevelEditor::NewRecord() const {
    auto record = std::make_shared<LevelEditorData>();
    record->LevelId = Level->Id;
    record->LeveIndex = Level->LevelNumber;
    return record;
}

// Named by picture, not by level number: levels with the same PictureIndex share one placement
// file.
std::string LevelEditor::PlacementFileName() const { return std::to_string(PictureIndex); }

// Used in messages: the full path when the levels folder gives one, otherwise the bare file name.
std::string LevelEditor::PlacementFileText(std::string_view fileName) const {
    const auto file = LevelsFolder::FileOf(fileName);
    return file ? file->string() : std::string(fileName);
}

// Opens a level with nothing placed and does not read its file; a save then writes just the items
// placed since.
void LevelEditor::OnStartEditingClick() {
    const auto number = ReadLevelNumber();
    if (!number) return;
    // Tests and clears the earlier level's state, so it has to run before the members below take
    // the new level.
    if (LevelNumber > 0 && Level && Record) ClearAll();
    LevelNumber = *number;
    // Set even for an unknown level, so that a save click reaches WriteRecord and shows that there
    // is nothing to save.
    Editing = true;
    Level = LevelConfigIndex::Instance().GetByNumber(LevelNumber);
    if (Level) {
        PictureIndex = Level->PictureIndex;
        Record = NewRecord();
        SetTips(Format(EditingFormat, LevelNumber), true);
    } else {
        // No record: a save now writes nothing, so no other level's file can be overwritten.
        Record.reset();
        Fail(Format(UnknownLevelFormat, LevelNumber));
    }
    ShowLevel();
}

void LevelEditor::Load() {
    const auto number = ReadLevelNumber();
    if (!number) return;
    const std::shared_ptr<LevelData> level = LevelConfigIndex::Instance().GetByNumber(*number);
    if (!level) {
        Fail(Format(UnknownLevelFormat, *number));
        return;
    }
    // Read and parse first: a load that finds no usable file leaves the scene, the record and the file
    // name as they are, so that the next save cannot write one level's items into another's file.
    const std::string fileName = std::to_string(level->PictureIndex);
    std::string source = PlacementFileText(fileName);
    std::shared_ptr<LevelEditorData> loaded;
    try {
        std::optional<std::string> text = LevelsFolder::Read(fileName);
        // A level nobody has refined yet starts from the placement the game plays today.
        if (!text && (text = level->ReadPackedPlacement())) source = PackedSourceText;
        // Parsing happens inside the try as well. By now source names the text in use, so a parse
        // error is reported against the right one.
        if (text) loaded = std::make_shared<LevelEditorData>(LevelEditorData::Parse(*text));
    } catch (const plat::engine::Exception& error) {
        Fail(Format(UnreadableFileFormat, source, error.what()));
        return;
    }
    if (!loaded) {
        Fail(Format(NoFileFormat, *number, PlacementFileText(fileName)));
        return;
    }
    // The placed items go before ApplyLoaded: ids still in PlacedById would be taken for items
    // already placed and skipped.
    if (LevelNumber > 0 && Level && Record) ClearAll();
    LevelNumber = *number;
    Level = level;
    PictureIndex = level->PictureIndex;
    ApplyLoaded(*loaded);
    std::string tip = Format(LoadedFormat, LevelNumber, Placed.size(), source);
    // Counts null entries and ids the level does not have, but not repeats. For entries 3, 3, 9
    // and a null in a level with item 3 but not 9, one item is placed and two are skipped.
    const auto skipped = std::count_if(loaded->ItemList.begin(), loaded->ItemList.end(),
                                       [&](const auto& e) { return !e || !Level->ItemsById.count(e->Id); });
    if (skipped > 0) tip += Format(SkippedFormat, skipped);
    SetTips(tip, true);
}

void LevelEditor::ApplyLoaded(const LevelEditorData& loaded) {
    Record = NewRecord();
    // An item listed more than once (files saved by appending) is placed once, where the game puts it: at
    // its last entry.
    std::map<std::int32_t, std::shared_ptr<ItemConfigData>> lastEntry;
    // Later entries overwrite earlier ones. For 4, 7, 4 the map holds the second entry of 4, and
    // the loop below places 4 with it, then 7, and passes over the last 4 because it is already
    // placed.
    for (const auto& entry : loaded.ItemList)
        if (entry) lastEntry[entry->Id] = entry;
    for (const auto& entry : loaded.ItemList) {
        if (!entry || PlacedById.count(entry->Id)) continue;
        const auto item = std::find_if(Level->Items.begin(), Level->Items.end(),
                                       [&](const auto& i) { return i && i->Id == entry->Id; });
        if (item != Level->Items.end()) PlaceItem(*item, lastEntry[entry->Id]);
    }
    // After the placing, because buttons are made just for the items that are not in PlacedById.
    ShowLevel();
    Editing = true;
}

void LevelEditor::ShowLevel() {
    if (!Level) {
        // No level: no picture either, rather than the last level's picture with nothing to place on it.
        if (auto* picture = _beautyImg.get()) picture->sprite = nullptr;
        return;
    }
    if (auto* picture = _beautyImg.get()) picture->sprite = Level->Picture ? Level->Picture->GetSprite() : nullptr;
    BuildItemButtons();
}

void LevelEditor::BuildItemButtons() {
    if (!Level) return;
    // Empties the map without releasing the button objects, so old buttons have to be released
    // before this call.
    ListButtons.clear();
    for (const auto& item : Level->Items) {
        if (!item || PlacedById.count(item->Id)) continue;
        const Ref<SceneObject> button = ObjectManager::Instance().Spawn(PathConfig::EditorItemButtonTemplate);
        if (!button) {
            Debug::LogError(Format(SpawnFailedFormat, PathConfig::EditorItemButtonTemplate));
            // One failed button does not stop the others from being made.
            continue;
        }
        if (auto* content = _ScrollContent.get()) button->transform().SetParent(&content->transform(), false);
        // The view may not have started yet; it then keeps the item and draws it in its Start.
        if (auto* view = button->GetComponent<BgItemViewCom>()) view->SetItem(item);
        ListButtons[item->Id] = button;
    }
}

void LevelEditor::OnSelectLevelItem(std::shared_ptr<LevelItem> item) {
    if (!item) return;
    if (const auto it = ListButtons.find(item->Id); it != ListButtons.end() && it->second)
        ObjectManager::Instance().Release(it->second, true);
    // No entry: the item comes from the list, not from a loaded file.
    PlaceItem(item, nullptr);
}

// Spawns the object for an item and enters it in both collections. When the spawn fails or the
// object has no TemporaryFlower, neither is touched, so the item counts as unplaced and is left
// out of a save.
void LevelEditor::PlaceItem(const std::shared_ptr<LevelItem>& item, std::shared_ptr<ItemConfigData> entry) {
    const Ref<SceneObject> object = ObjectManager::Instance().Spawn(PathConfig::EditorItemTemplate);
    TemporaryFlower* flower = object ? object->GetComponent<TemporaryFlower>() : nullptr;
    if (!flower) {
        Debug::LogError(Format(SpawnFailedFormat, PathConfig::EditorItemTemplate));
        if (object) ObjectManager::Instance().Release(object, true);
        return;
    }
    flower->SetItem(item, std::move(entry));
    if (auto* parent = _ItemsParent.get()) object->transform().SetParent(parent, true);
    Placed.emplace_back(flower);
    // The id lookup behind the button list and the duplicate check in ApplyLoaded.
    PlacedById[item->Id] = flower;
}

void LevelEditor::ReleasePlaced() {
    for (const auto& flower : Placed)
        if (flower) ObjectManager::Instance().Release(&flower->sceneObject(), true);
    PlacedById.clear();
    Placed.clear();
    // A drag under way loses its target here, so Update does not move a released object.
    Selected = nullptr;
}

void LevelEditor::ReleaseButtons() {
    for (const auto& [id, button] : ListButtons)
        if (button) ObjectManager::Instance().Release(button, true);
}

// Clears the objects and their lookups; Level, Record and LevelNumber are left for the caller to
// replace.
void LevelEditor::ClearAll() {
    ReleasePlaced();
    ReleaseButtons();
    ListButtons.clear();
}

void LevelEditor::OnUndoPreStepClick() {}

void LevelEditor::OnResetClick() {
    // Has to come before BuildItemButtons, which leaves out the ids still in PlacedById. Record
    // stays, so a save right after a reset writes an empty item list.
    ReleasePlaced();
    ReleaseButtons();
    BuildItemButtons();
    if (Level) SetTips(ResetText, true);
}

void LevelEditor::OnSaveClick() {
    if (!Editing) return;
    if (Record) {
        // Each save lists the items placed now, each once, in placing order: a removed item must not stay in
        // the file, nor an item placed again keep its old entry first, where the game's hint would look.
        Record->ItemList.clear();
        for (const auto& flower : Placed)
            if (flower) Record->ItemList.push_back(flower->Capture());
    }
    if (WriteRecord()) {
        // Record is set here, since WriteRecord returns false without one.
        const std::string saved = Format(SavedFormat, LevelNumber, Record->ItemList.size(), PlacementFileText(PlacementFileName()));
        Debug::Log(saved);
        SetTips(saved, true);
    }
}

bool LevelEditor::WriteRecord() {
    if (!Record) {
        SetTips(NothingToSaveText, false);
        return false;
    }
    // An engine exception becomes a failure message and a false result, so OnSaveClick does not
    // announce a save; the placed items stay for another try.
    try {
        LevelsFolder::Write(PlacementFileName(), Record->ToJson());
    } catch (const plat::engine::Exception& error) {
        Fail(Format(SaveFailedFormat, LevelNumber, error.what()));
        return false;
    }
    return true;
}

// Follows the left button through three stages: the press picks an item, holding it in a later
// frame starts the drag, and the release ends both.
void LevelEditor::Update() {
    if (!Editing) return;
    using plat::engine::Input;
    const plat::engine::Camera* camera = plat::engine::Camera::main();
    if (!camera) return;
    const Vector3 mouse = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        Pressed = true;
        PressPoint = camera->ScreenToWorldPoint({mouse.x, mouse.y, camera->nearClipPlane});
        // A press on a widget (a list button, a command) is the widget's, even over an item.
        const auto canvasPoint = plat::engine::UICanvas::ScreenToCanvas({mouse.x, mouse.y});
        if (!plat::engine::UIEventSystem::Raycast(canvasPoint)) {
            if (auto* hit = plat::engine::Physics2D::OverlapPoint({PressPoint.x, PressPoint.y})) {
                // A hit object without a TemporaryFlower selects nothing.
                if (auto* flower = hit->GetComponent<TemporaryFlower>()) {
                    Selected = flower;
                    const Vector3 at = flower->transform().position();
                    // The distance from the pressed point to the item's position, so that the item
                    // does not jump to the mouse. An item at (5, 3) pressed at (4, 2) gives (1,
                    // 1); with the mouse at (7, 4) it moves to (8, 5).
                    DragOffset = {at.x - PressPoint.x, at.y - PressPoint.y, 0};
                }
            }
        }
    } else if (Input::GetMouseButtonUp(0)) {
        Pressed = false;
        Dragging = false;
        Selected = nullptr;
        PressPoint = {};
    } else if (Input::GetMouseButton(0) && Pressed) {
        Dragging = true;
    }
    // Dragging also becomes true after a press on empty ground or on a widget, so Selected has to
    // be tested too.
    if (Dragging && Selected) {
        const Vector3 w = camera->ScreenToWorldPoint({mouse.x, mouse.y, camera->nearClipPlane});
        Transform& t = Selected->transform();
        // Keeps the item's own z; the mouse point lies at the camera's near plane and has no depth
        // to give the item.
        t.SetPosition({w.x + DragOffset.x, w.y + DragOffset.y, t.position().z});
    }
}

}  // namespace seekpix
