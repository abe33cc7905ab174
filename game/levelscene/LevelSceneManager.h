#pragma once
// The world-space part of a level: the picture on the picture holder, one object of the item template per item
// to find under the items root, and the taps that find an item or cost a heart. It lives on the game scene's
// background object and, as a scene singleton, outlives scene loads; the game scene state binds it to the game
// rules and shows it when the scene is shown, and closes it when the scene is left. It follows the rules'
// current level and reports taps by events: Game_FindOneItem (item id) for an item, Game_LoseOneHeart (world
// point) for a miss inside the picture. Taps on the HUD never reach the picture.
//
// Every object it spawns is despawned again, also those of an item id that a level lists twice (the map by id
// keeps only the last of them).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/singleton/SceneSingleton.h"
#include "game/game/LevelData.h"
#include "game/game/LevelInfoType.h"
#include "game/levelscene/FaultComponent.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace seekpix {

class GameProxy;

class LevelSceneManager final : public SceneSingleton<LevelSceneManager> {
public:
    // The component type the game scene names.
    static constexpr const char* TypeName = "LevelSceneManager";
    // Width of the background's 9:16 area as a share of its height.
    static constexpr float BackgroundAspect = 0.5625f;

    std::shared_ptr<GameProxy> Proxy;
    std::shared_ptr<LevelData> Level;

private:
    bool listening_ = false;

public:
    plat::engine::Ref<plat::engine::SpriteRenderer> Background;
    plat::engine::Ref<plat::engine::SpriteRenderer> PictureRenderer;
    plat::engine::Rect PictureRect;
    plat::engine::Ref<plat::engine::Transform> PictureHolder;
    plat::engine::Ref<plat::engine::Transform> ItemsRoot;

private:
    plat::engine::Ref<plat::engine::SceneObject> sceneObject_;  // kept with the class; never set

public:
    bool InputEnabled = false;

private:
    bool pressed_ = true;  // kept with the class; nothing reads it

public:
    bool IsStarted = false;
    bool IsShown = false;
    plat::engine::Ref<FaultComponent> LastHit;
    std::map<std::int32_t, plat::engine::Ref<FaultComponent>> ItemComponents;

    void Setup();
    void Bind(std::shared_ptr<GameProxy> proxy);
    void Show();
    void Build();
    void Close();
    void ShowPicture();
    void SpawnItems();
    void SpawnItem(const std::shared_ptr<LevelItem>& item);
    void DespawnItems();
    // Kept with the class; nothing calls it.
    void Rebuild();

    // Every item object spawned for the level shown, in spawn order.
    const std::vector<plat::engine::Ref<plat::engine::SceneObject>>& SpawnedItems() const { return spawned_; }

protected:
    void Start() override;
    void Update() override;

private:
    void AddListeners();
    void RemoveListeners();
    void OnUpdateLevelInfo(std::int32_t levelId, LevelInfoType type);
    void OnUpdateNewLevelInfo();
    void HandleTap();
    std::shared_ptr<LevelData> CurrentLevelOfProxy() const;

    std::vector<plat::engine::Ref<plat::engine::SceneObject>> spawned_;
};

}  // namespace seekpix
