#pragma once
// A game scene for the level scene's tests: the camera, the picture holder, the items root and the background
// with the level scene manager, over tables, placement files, a picture, item sprites and the content's item
// template in bundles. The game rules run as in the game (the facade registers the proxy and its listeners
// first); taps go in as real pointer events of the engine's input.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/SceneTags.h"
#include "game/GameTestEnvironment.h"
#include "game/game/GameFacade.h"
#include "game/game/GameProxy.h"
#include "game/levelscene/FaultComponent.h"
#include "game/levelscene/LevelSceneManager.h"
#include "game/mainview/MainUserState.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/mvc/Facade.h"

namespace gametest {

class LevelSceneFixture : public GameFixture {
protected:
    // The picture is 1080 x 1350 pixels: 10.8 x 13.5 world units about the holder.
    static constexpr int PictureWidth = 1080;
    static constexpr int PictureHeight = 1350;

    void SetUp() override {
        GameFixture::SetUp();
        plat::engine::Input::Reset();
        plat::engine::ComponentRegistry::Register<seekpix::FaultComponent>(seekpix::FaultComponent::TypeName);
        plat::engine::ComponentRegistry::Register<seekpix::LevelSceneManager>(seekpix::LevelSceneManager::TypeName);
        seekpix::GameProxy::MaxLevelNumber = 0;
        seekpix::MainUserState::LevelCounter = 1;
        facade_ = std::make_shared<seekpix::GameFacade>();
        facade_->OnRegisterModule();
        proxy = std::dynamic_pointer_cast<seekpix::GameProxy>(
            plat::mvc::Facade::GetInstance().RetrieveProxy(seekpix::GameProxy::NAME));
    }
    void TearDown() override {
        if (manager) manager->Close();
        facade_->OnRemoveModule();
        seekpix::GameProxy::MaxLevelNumber = 0;
        seekpix::MainUserState::LevelCounter = 0;
        plat::engine::Input::Reset();
        GameFixture::TearDown();
    }

    // Bundles of the placement files (by level file name), the picture and item sprites of the levels put, and
    // the item template of the content.
    void WriteContent(const std::vector<std::pair<std::string, std::string>>& placements) {
        resourcetest::BundleBuilder levels;
        for (const auto& [name, text] : placements) {
            const std::string path = seekpix::PathConfig::Format(seekpix::PathConfig::LevelDataFormat, name);
            levels.Text(std::string(seekpix::BundlePathConfig::AssetNameOf(path)), text);
            List(path, "levels.ab");
        }
        WriteBundle("levels.ab", levels);
        resourcetest::BundleBuilder art;
        for (const auto& row : seekpix::BeautyConfig::Instance().GetAll()) {
            const std::string path = seekpix::PathConfig::Format(seekpix::PathConfig::BeautySpriteFormat, row->PictureName);
            art.Texture(std::string(seekpix::BundlePathConfig::AssetNameOf(path)), PictureWidth, PictureHeight);
            List(path, "art.ab");
        }
        for (const auto& row : seekpix::LevelItemConfig::Instance().GetAll()) {
            const std::string path = seekpix::PathConfig::Format(seekpix::PathConfig::ItemSpriteFormat, row->SceneSprite);
            art.Texture(std::string(seekpix::BundlePathConfig::AssetNameOf(path)), 100, 100);
            List(path, "art.ab");
        }
        std::ifstream in(std::string(SEEKPIX_SOURCE_DIR) + "/content/templates/FaultItem.template", std::ios::binary);
        art.Add(plat::engine::AssetKind::Template,
                std::string(seekpix::BundlePathConfig::AssetNameOf(seekpix::PathConfig::FaultItemTemplate)),
                std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        List(seekpix::PathConfig::FaultItemTemplate, "art.ab");
        WriteBundle("art.ab", art);
        Init();
    }

    // The game scene as the scene file lays it out, the picture's centre at the world origin.
    void BuildScene(plat::engine::Vector3 pictureCentre = {0, 0, 0}) {
        auto camera = plat::engine::SceneObject::Create("Main Camera");
        camera->SetTag(plat::engine::Camera::MainCameraTag);
        camera->AddComponent<plat::engine::Camera>().orthographicSize = 9.6f;
        camera->transform().SetPosition({0, 0, -10});
        auto holder = plat::engine::SceneObject::Create("PictureHolder");
        holder->SetTag(seekpix::SceneTags::PictureHolder);
        holder->AddComponent<plat::engine::SpriteRenderer>();
        holder->transform().SetPosition(pictureCentre);
        auto root = plat::engine::SceneObject::Create("ItemsRoot");
        root->SetTag(seekpix::SceneTags::ItemsRoot);
        root->transform().SetPosition(pictureCentre);
        itemsRoot = &root->transform();
        auto background = plat::engine::SceneObject::Create("Background");
        background->transform().SetPosition({0, 0, 1});
        background->AddComponent<plat::engine::SpriteRenderer>();
        manager = &background->AddComponent<seekpix::LevelSceneManager>();
    }

    // The rules prepare the current level (the play button's reset), and the scene state binds and shows.
    void StartPlay() {
        seekpix::EventCenter::Broadcast(seekpix::EventId::Game_InitGameLevelData);
        seekpix::EventCenter::Broadcast(seekpix::EventId::Game_Start2Game);
        Frame();  // the manager starts (set-up)
        manager->Bind(proxy);
        manager->Show();
        Frame();  // the items start and take their placements
    }

    static void Frame() {
        plat::engine::Time::AdvanceVirtual(1.0 / 60);
        plat::engine::Engine::RunFrame(1.0 / 60);
    }
    // A tap at a world point: down in one frame, up in the next.
    static void TapWorld(plat::engine::Vector2 world) {
        const auto screen = plat::engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        plat::engine::Input::QueuePointerEvent({plat::engine::PointerEventKind::Down, {screen.x, screen.y}, 0});
        Frame();
        plat::engine::Input::QueuePointerEvent({plat::engine::PointerEventKind::Up, {screen.x, screen.y}, 0});
        Frame();
    }

    // Item objects in the scene, active or not.
    static int ItemObjects() {
        int n = 0;
        for (auto* fault : plat::engine::SceneObject::FindObjectsOfType<seekpix::FaultComponent>(true)) n += fault != nullptr;
        return n;
    }

    std::shared_ptr<seekpix::GameProxy> proxy;
    seekpix::LevelSceneManager* manager = nullptr;
    plat::engine::Transform* itemsRoot = nullptr;

private:
    std::shared_ptr<seekpix::GameFacade> facade_;
};

// A placement entry at (x, y) hundredths of a unit with a square tap area of the given size.
inline std::string Entry(int id, int x, int y, int size = 100) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Position": {"x": )" + std::to_string(x) + R"(, "y": )" +
           std::to_string(y) + R"(}, "Scale": {"x": 100, "y": 100}, "Rotation": 0, "Offset": {"x": 0, "y": 0},
           "Size": {"x": )" + std::to_string(size) + R"(, "y": )" + std::to_string(size) + "}}";
}

inline std::string Placements(int levelId, int number, const std::vector<std::string>& entries) {
    std::string list;
    for (const auto& e : entries) list += (list.empty() ? "" : ", ") + e;
    return R"({"LevelId": )" + std::to_string(levelId) + R"(, "LeveIndex": )" + std::to_string(number) +
           R"(, "ItemList": [)" + list + "]}";
}

}  // namespace gametest
