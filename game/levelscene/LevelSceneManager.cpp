/*
 * Stages the proxy's current level in the world and judges the taps on it. Bind stores the proxy
 * and starts listening, and Show builds the picture and items, which Build does only once both
 * IsStarted and IsShown are set. From then on the update events refresh Level, respawn or
 * reactivate items and switch InputEnabled, the gate for taps in Update. A tap changes no hearts
 * or item counts here: it goes out as an event, and the outcome comes back through
 * OnUpdateLevelInfo.
 */
#include "game/levelscene/LevelSceneManager.h"

#include "core/assets/ObjectManager.h"
#include "core/audio/AudioManager.h"
#include "core/constants/ConstStrings.h"
#include "core/constants/SceneTags.h"
#include "core/events/EventCenter.h"
#include "core/paths/PathConfig.h"
#include "game/game/GameProxy.h"
#include "game/mainview/ClickMediator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/Stage.h"

namespace seekpix {

using plat::engine::Ref;
using plat::engine::SceneObject;

void LevelSceneManager::Start() { Setup(); }

void LevelSceneManager::Setup() {
    Background = GetComponent<plat::engine::SpriteRenderer>();
    if (Background) {
        // UI pixels become world units at 100 to one: a root 1920 high gives a background 19.2
        // high and 10.8 wide.
        const float h = plat::toolkit::GRoot::inst().height() / 100;
        Background->size = {h * BackgroundAspect, h};
    }
    PictureHolder = nullptr;
    PictureRenderer = nullptr;
    if (Ref<SceneObject> holder = SceneObject::FindWithTag(SceneTags::PictureHolder)) {
        PictureHolder = &holder->transform();
        PictureRenderer = holder->GetComponent<plat::engine::SpriteRenderer>();
    }
    Ref<SceneObject> root = SceneObject::FindWithTag(SceneTags::ItemsRoot);
    ItemsRoot = root ? &root->transform() : nullptr;
    IsStarted = true;
    Build();
}

// Must come before Show, which takes the level from the proxy: with no proxy Level is null, and
// neither picture nor items are built. Binding again swaps the proxy without adding a second set
// of listeners.
void LevelSceneManager::Bind(std::shared_ptr<GameProxy> proxy) {
    Proxy = std::move(proxy);
    Level = CurrentLevelOfProxy();
    AddListeners();
}

void LevelSceneManager::Show() {
    // Close clears IsStarted, so the next Show passes through Setup again and looks up the picture
    // holder and items root afresh. The Build at the end of Setup does nothing here, because
    // IsShown is still false.
    if (!IsStarted) Setup();
    Level = CurrentLevelOfProxy();
    IsShown = true;
    Build();
}

void LevelSceneManager::Build() {
    if (!IsShown || !IsStarted) return;
    ShowPicture();
    SpawnItems();
    InputEnabled = true;
}

void LevelSceneManager::Close() {
    RemoveListeners();
    DespawnItems();
    IsStarted = false;
    IsShown = false;
    listening_ = false;
    // The object outlives the game scene: a tap on the main screen must not reach a picture that is gone.
    InputEnabled = false;
}

void LevelSceneManager::Rebuild() {
    ShowPicture();
    SpawnItems();
    InputEnabled = true;
}

void LevelSceneManager::ShowPicture() {
    if (!Level) return;
    std::shared_ptr<const plat::engine::Sprite> sprite = Level->Picture ? Level->Picture->GetSprite() : nullptr;
    if (PictureRenderer) PictureRenderer->sprite = sprite;
    const plat::engine::Vector2 size = sprite ? sprite->bounds().size() : plat::engine::Vector2{};
    const plat::engine::Vector3 centre = PictureHolder ? PictureHolder->position() : plat::engine::Vector3{};
    // Stored as corner and size, for the miss test in HandleTap: a sprite of 8 by 6 centred on (0,
    // 1) gives x -4, y -2, width 8, height 6.
    PictureRect = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    EventCenter::Broadcast<plat::engine::Rect>(EventId::Game_ShowBeautyComplete, PictureRect);
}

void LevelSceneManager::SpawnItems() {
    if (!Level) return;
    ItemComponents.clear();
    for (const auto& item : Level->Items) SpawnItem(item);
}

void LevelSceneManager::SpawnItem(const std::shared_ptr<LevelItem>& item) {
    if (!item) return;
    Ref<SceneObject> object = ObjectManager::Instance().Spawn(PathConfig::FaultItemTemplate);
    if (!object) return;
    // Recorded before the component is looked up, so DespawnItems also releases an object whose
    // template carries no FaultComponent.
    spawned_.push_back(object);
    FaultComponent* fault = object->GetComponent<FaultComponent>();
    if (fault) fault->SetData(item);
    if (ItemsRoot) object->transform().SetParent(ItemsRoot.get(), true);
    // Item ids 5, 7, 5 leave three objects in spawned_ but two entries here, with 5 naming the
    // third object.
    ItemComponents[item->Id] = fault;
}

void LevelSceneManager::DespawnItems() {
    for (const auto& object : spawned_)
        if (object) ObjectManager::Instance().Release(object, true);
    spawned_.clear();
    ItemComponents.clear();
}

void LevelSceneManager::AddListeners() {
    if (listening_) return;
    listening_ = true;
    EventCenter::AddListener(EventId::Game_UpdateLevelInfo, this, &LevelSceneManager::OnUpdateLevelInfo);
    EventCenter::AddListener(EventId::Game_UpdateNewLevelInfo, this, &LevelSceneManager::OnUpdateNewLevelInfo);
}

void LevelSceneManager::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(EventId::Game_UpdateLevelInfo, this, &LevelSceneManager::OnUpdateLevelInfo);
    EventCenter::RemoveListener(EventId::Game_UpdateNewLevelInfo, this, &LevelSceneManager::OnUpdateNewLevelInfo);
}

std::shared_ptr<LevelData> LevelSceneManager::CurrentLevelOfProxy() const { return Proxy ? Proxy->CurrentLevel : nullptr; }

void LevelSceneManager::OnUpdateLevelInfo(std::int32_t levelId, LevelInfoType type) {
    Level = CurrentLevelOfProxy();
    // An update for a level other than the proxy's current one is dropped.
    if (!Level || Level->Id != levelId) return;
    switch (type) {
        case LevelInfoType::HeartNum:
            // Zero hearts lock the picture; when hearts are given back, the same case unlocks it.
            InputEnabled = Level->Hearts > 0;
            break;
        case LevelInfoType::ItemNum:
            // Finding an item that does not complete the level leaves the input as it was.
            if (Level->IsCompleted) InputEnabled = false;
            break;
        case LevelInfoType::Retry:
            // Found items come back, those of a repeated id too.
            for (const auto& object : spawned_)
                if (object)
                    if (FaultComponent* fault = object->GetComponent<FaultComponent>()) fault->SetActive(true);
            InputEnabled = true;
            break;
    }
}

void LevelSceneManager::OnUpdateNewLevelInfo() {
    // Comes first because SpawnItems clears only the map: the old level's objects would otherwise
    // stay in the scene and in spawned_.
    DespawnItems();
    Level = CurrentLevelOfProxy();
    ShowPicture();
    SpawnItems();
    InputEnabled = true;
}

void LevelSceneManager::Update() {
    if (!InputEnabled) return;
    const bool down = plat::engine::Input::GetMouseButtonDown(0);
    // The UI's hit test only matters in a frame where the pointer went down or up: asked only then.
    if (!down && !plat::engine::Input::GetMouseButtonUp(0)) return;
    if (plat::toolkit::Stage::inst().isTouchOnUI()) return;
    if (down) {
        pressed_ = true;
        HandleTap();
    } else {
        pressed_ = false;
    }
}

void LevelSceneManager::HandleTap() {
    plat::engine::Camera* camera = plat::engine::Camera::main();
    if (!camera) return;
    const plat::engine::Vector3 screen = plat::engine::Input::mousePosition();
    const plat::engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, camera->nearClipPlane});
    if (plat::engine::Collider2D* hit = plat::engine::Physics2D::OverlapPoint({world.x, world.y})) {
        FaultComponent* fault = hit->GetComponent<FaultComponent>();
        LastHit = fault;
        // A collider that belongs to no item swallows the tap: nothing is found and no heart is
        // lost.
        if (!fault) return;
        // Switched off before the event goes out, so the listeners already see the item inactive
        // and another tap there cannot hit it.
        fault->SetActive(false);
        EventCenter::Broadcast<std::int32_t>(EventId::Game_FindOneItem, fault->ItemId);
        return;
    }
    // Reached only when no collider was hit. A tap outside the picture, on the bare background,
    // has no effect.
    if (PictureRect.Contains({world.x, world.y})) {
        ClickMediator::TapEffectEnabled = false;
        AudioManager::Instance().PlaySound(ConstStrings::WrongClick, false);
        EventCenter::Broadcast<plat::engine::Vector3>(EventId::Game_LoseOneHeart, world);
    }
}

}  // namespace seekpix
