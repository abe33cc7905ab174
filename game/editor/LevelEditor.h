#pragma once
// The level designers' tool, a scene of its own (seekpix --editor): the designer types a level number and
// starts editing, which shows the level's picture and its items as buttons; a button places its item on the
// picture, the pointer drags placed items, and save writes the placement of every placed item as the
// level's placement file in the levels folder (LevelsFolder), named by the picture index. Load places the
// items of that file again, or, for a level with no file there yet, of the placement file packed in the
// game's bundles. Reset puts every item back in the list; undo does nothing.
//
// The scene names the editor's widgets and objects by path ("EditorCanvas/Commands/Save") in the
// component's properties: "tipsText", "levelIdInput", "beautyImg", "itemsParent", "scrollContent",
// "startEditingButton", "loadButton", "undoPreStepButton", "resetButton", "saveButton".
//
// Nothing is lost by a bad command: a level number that is empty, not a whole number, out of range or not
// positive shows its error on the tip line in red and changes nothing; an unknown number opens no level and
// a save then writes nothing; a load reads and parses its file before it changes anything; a save lists
// every placed item once, as it stands, and replaces the file whole or not at all.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/editor/TemporaryFlower.h"
#include "game/game/LevelData.h"
#include "game/game/LevelEditorData.h"
#include "game/game/LevelItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/widgets/UIButton.h"
#include "platform/engine/widgets/UIInputField.h"
#include "platform/engine/widgets/UIRect.h"
#include "platform/engine/widgets/UIText.h"

namespace seekpix {

class LevelEditor : public plat::engine::Component {
public:
    static constexpr const char* TypeName = "LevelEditor";

    // Tip-line texts; the error texts also go to the engine's error log.
    static constexpr const char* NoNumberText = "Type a level number first";
    static constexpr const char* NotANumberFormat = "\"{}\" is not a level number: type a whole number";
    static constexpr const char* OutOfRangeFormat = "\"{}\" is too large for a level number";
    static constexpr const char* NotPositiveFormat = "Level numbers start at 1, not {}";
    static constexpr const char* UnknownLevelFormat = "There is no level {}";
    static constexpr const char* EditingFormat = "Editing level {}: tap an item below to place it, then drag it";
    static constexpr const char* NoFileFormat = "Level {} has no placement file at {}, nor a packed one";
    static constexpr const char* PackedSourceText = "the packed level";
    static constexpr const char* UnreadableFileFormat = "The placement file {} cannot be used: {}";
    static constexpr const char* LoadedFormat = "Loaded level {}: {} items placed from {}";
    static constexpr const char* SkippedFormat = " ({} entries of items not in the level skipped)";
    static constexpr const char* ResetText = "Every item is back in the list";
    static constexpr const char* SavedFormat = "Saved level {}: {} items to {}";
    static constexpr const char* NothingToSaveText = "Nothing saved: no level is open";
    static constexpr const char* SaveFailedFormat = "Level {} was not saved: {}";
    static constexpr const char* NoTablesFormat = "The level tables cannot be read: {}";
    static constexpr const char* MissingObjectFormat = "Level editor: the scene has no object {} for \"{}\"";
    static constexpr const char* SpawnFailedFormat = "Level editor: cannot spawn {}";

    static constexpr plat::engine::Color TipOkColor{0, 1, 0, 1};
    static constexpr plat::engine::Color TipErrorColor{1, 0, 0, 1};

    // The tip line: green when ok, else red.
    void SetTips(const std::string& text, bool ok);

    // The commands of the five buttons.
    void OnStartEditingClick();
    void Load();
    void OnUndoPreStepClick();
    void OnResetClick();
    void OnSaveClick();

    // Read access for the scene's owner and tests.
    std::int32_t levelNumber() const { return LevelNumber; }
    std::int32_t pictureIndex() const { return PictureIndex; }
    const std::shared_ptr<LevelData>& level() const { return Level; }
    bool editing() const { return Editing; }
    const std::vector<plat::engine::Ref<TemporaryFlower>>& placed() const { return Placed; }
    const std::shared_ptr<LevelEditorData>& record() const { return Record; }
    const std::map<std::int32_t, plat::engine::Ref<plat::engine::SceneObject>>& listButtons() const { return ListButtons; }
    TemporaryFlower* selected() const { return Selected.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void LoadProperties(const nlohmann::json& properties) override;

private:
    void OnSelectLevelItem(std::shared_ptr<LevelItem> item);
    // The typed level number, or none after showing why it is not one.
    std::optional<std::int32_t> ReadLevelNumber();
    void Fail(const std::string& text);
    std::shared_ptr<LevelEditorData> NewRecord() const;
    void ApplyLoaded(const LevelEditorData& record);
    void ShowLevel();
    void BuildItemButtons();
    void PlaceItem(const std::shared_ptr<LevelItem>& item, std::shared_ptr<ItemConfigData> entry);
    void ReleasePlaced();
    void ReleaseButtons();
    void ClearAll();
    bool WriteRecord();
    std::string PlacementFileName() const;
    std::string PlacementFileText(std::string_view fileName) const;
    void ResolveSceneObjects();

    std::int32_t LevelNumber = 0;
    std::int32_t PictureIndex = 0;
    std::shared_ptr<LevelData> Level;
    plat::engine::Ref<plat::engine::UIText> _tipsText;
    plat::engine::Ref<plat::engine::UIInputField> _levelIdInput;
    plat::engine::Ref<plat::engine::SpriteRenderer> _beautyImg;
    plat::engine::Ref<plat::engine::Transform> _ItemsParent;
    plat::engine::Ref<plat::engine::UIRect> _ScrollContent;
    plat::engine::Ref<plat::engine::UIButton> _startEditingButton;
    plat::engine::Ref<plat::engine::UIButton> _loadButton;
    plat::engine::Ref<plat::engine::UIButton> _undoPreStepButton;
    plat::engine::Ref<plat::engine::UIButton> _resetButton;
    plat::engine::Ref<plat::engine::UIButton> _saveButton;
    bool Editing = false;
    std::vector<plat::engine::Ref<TemporaryFlower>> Placed;
    std::map<std::int32_t, plat::engine::Ref<TemporaryFlower>> PlacedById;
    std::shared_ptr<LevelEditorData> Record;
    std::map<std::int32_t, plat::engine::Ref<plat::engine::SceneObject>> ListButtons;
    plat::engine::Ref<TemporaryFlower> Selected;
    plat::engine::Vector3 PressPoint;
    bool Pressed = false;
    bool Dragging = false;
    plat::engine::Vector3 DragOffset;

    // The scene's object paths of the fields above, from the properties.
    std::map<std::string, std::string, std::less<>> paths_;
    bool listening_ = false;
};

}  // namespace seekpix
