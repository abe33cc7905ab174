/*
 * Runs the real game rules and the HUD mediator against each other through EventCenter, and turns
 * the broadcasts they send into short strings that a test compares. SetUp starts the rules and
 * leaves the first level in level, which Place then fills with items. OpenHud registers the HUD,
 * and Find and Miss play the part of the level scene. Resource requests make a round trip: they
 * are logged, written to MainUserState and announced again. The counters and resources are static,
 * so they are set before each test and reset after it.
 */
#pragma once
// The in-game HUD over the real UI packages and tables: the game rules with the shipped levels, the first
// level prepared for play with placements the test gives, a main camera as the game scene has, and the events
// the HUD sends recorded. Resource changes are applied to the main user state and announced, as the main
// view's proxy does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventCenter.h"
#include "game/ScreenTestEnvironment.h"
#include "game/game/GameFacade.h"
#include "game/game/GameMediator.h"
#include "game/game/GameProxy.h"
#include "game/game/LevelEditorData.h"
#include "game/mainview/MainUserState.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"

namespace gametest {

class HudFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // These statics outlive a test, so they get known values before the level events below are
        // broadcast: first level, no gold, one hint.
        seekpix::GameProxy::MaxLevelNumber = 0;
        seekpix::MainUserState::LevelCounter = 1;
        seekpix::MainUserState::Resources = {{seekpix::UserResourceType::Gold, 0}, {seekpix::UserResourceType::Prompt, 1}};
        auto camera = plat::engine::SceneObject::Create("Main Camera");
        camera->SetTag(plat::engine::Camera::MainCameraTag);
        // Half the view height in world units: 19.2 units in all, so on a 1080 x 1920 screen one
        // unit covers 100 pixels.
        camera->AddComponent<plat::engine::Camera>().orthographicSize = 9.6f;
        camera->transform().SetPosition({0, 0, -10});
        facade_ = std::make_shared<seekpix::GameFacade>();
        facade_->OnRegisterModule();
        proxy = facade_->Proxy();
        using seekpix::EventCenter;
        using seekpix::EventId;
        // The recorders are added before the two level events, so anything of theirs sent during
        // the start is logged too. A test that wants only later events calls Take first.
        EventCenter::AddListener(EventId::MainView_ReduceUserResource, this, &HudFixture::OnReduce);
        EventCenter::AddListener(EventId::MainView_AddUserResource, this, &HudFixture::OnAdd);
        EventCenter::AddListener(EventId::Shop_BuildShopPopupMediator, this, &HudFixture::OnShopPopup);
        EventCenter::AddListener(EventId::Game_BuildGameFailMediator, this, &HudFixture::OnFail);
        EventCenter::AddListener(EventId::Finished_BuildFinishedMediator, this, &HudFixture::OnFinish);
        EventCenter::AddListener(EventId::Game_ShowGuideHand, this, &HudFixture::OnShowHand);
        EventCenter::AddListener(EventId::Game_HideGuideHand, this, &HudFixture::OnHideHand);
        EventCenter::Broadcast(EventId::Game_InitGameLevelData);
        EventCenter::Broadcast(EventId::Game_Start2Game);
        // Read after the start events, once there is a current level. It keeps pointing at this
        // level even if the proxy later moves on to another.
        level = proxy->CurrentLevel;
    }
    void TearDown() override {
        using seekpix::EventCenter;
        using seekpix::EventId;
        // The HUD goes while the rules and the recorders are still there, the reverse of the order
        // they came in.
        plat::mvc::Facade::GetInstance().RemoveMediator(seekpix::GameMediator::NAME);
        // Each listener was added with this fixture's address. One left behind would be called on
        // an object that gtest has already destroyed.
        EventCenter::RemoveListener(EventId::MainView_ReduceUserResource, this, &HudFixture::OnReduce);
        EventCenter::RemoveListener(EventId::MainView_AddUserResource, this, &HudFixture::OnAdd);
        EventCenter::RemoveListener(EventId::Shop_BuildShopPopupMediator, this, &HudFixture::OnShopPopup);
        EventCenter::RemoveListener(EventId::Game_BuildGameFailMediator, this, &HudFixture::OnFail);
        EventCenter::RemoveListener(EventId::Finished_BuildFinishedMediator, this, &HudFixture::OnFinish);
        EventCenter::RemoveListener(EventId::Game_ShowGuideHand, this, &HudFixture::OnShowHand);
        EventCenter::RemoveListener(EventId::Game_HideGuideHand, this, &HudFixture::OnHideHand);
        facade_->OnRemoveModule();
        seekpix::GameProxy::MaxLevelNumber = 0;
        seekpix::MainUserState::RestoreClassDefaults();
        ScreenFixture::TearDown();
    }

    // The level's placement file, as "id x y" (hundredths of a unit) entries in file order.
    void Place(const std::vector<std::tuple<int, int, int>>& entries) {
        std::string list;
        // For example {3010001, 200, 300} puts the item at (2, 3) units. Scale 100 means 1.0 and
        // Size 100 a tap area one unit wide. The comma goes in only once list has text, so no
        // entries give an empty ItemList.
        for (const auto& [id, x, y] : entries)
            list += (list.empty() ? "" : ",") + std::string(R"({"Id":)") + std::to_string(id) + R"(,"Position":{"x":)" +
                    std::to_string(x) + R"(,"y":)" + std::to_string(y) +
                    R"(},"Scale":{"x":100,"y":100},"Rotation":0,"Offset":{"x":0,"y":0},"Size":{"x":100,"y":100}})";
        level->Placements = std::make_shared<seekpix::LevelEditorData>(
            seekpix::LevelEditorData::Parse(R"({"LevelId":1001,"LeveIndex":1,"ItemList":[)" + list + "]}"));
        level->AttachPlacements();
    }
    // The game scene state builds the HUD; the level scene then reports the picture's rectangle.
    void OpenHud() {
        hud = std::make_shared<seekpix::GameMediator>();
        plat::mvc::Facade::GetInstance().RegisterMediator(hud);
        // No level scene runs here, so the fixture sends the report itself. The rectangle is the
        // lower left corner and the size: x from -5.4 to 5.4 and y from -6.75 to 6.75, centred on
        // the origin.
        seekpix::EventCenter::Broadcast<plat::engine::Rect>(seekpix::EventId::Game_ShowBeautyComplete,
                                                             plat::engine::Rect{-5.4f, -6.75f, 10.8f, 13.5f});
    }
    static void Find(std::int32_t id) {
        seekpix::EventCenter::Broadcast<std::int32_t>(seekpix::EventId::Game_FindOneItem, id);
    }
    // The point is in world units, as the level scene reports it, not in screen pixels.
    static void Miss(plat::engine::Vector3 at) {
        seekpix::EventCenter::Broadcast<plat::engine::Vector3>(seekpix::EventId::Game_LoseOneHeart, at);
    }
    // Leaves the list empty, so each check sees only what happened since the one before.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::shared_ptr<seekpix::GameProxy> proxy;
    std::shared_ptr<seekpix::LevelData> level;
    std::shared_ptr<seekpix::GameMediator> hud;
    std::vector<std::string> events;

private:
    // Every type other than Gold is logged as "hint".
    static std::string Res(seekpix::UserResourceType t) { return t == seekpix::UserResourceType::Gold ? "gold" : "hint"; }
    // The new amount is stored before the announcement, so a listener that reads Resources sees
    // it. Amounts stop at zero: with 1 hint, a reduction of 2 leaves 0, not -1.
    void Apply(seekpix::UserResourceType t, int delta) {
        seekpix::MainUserState::Resources[t] = std::max(0, seekpix::MainUserState::Resources[t] + delta);
        seekpix::EventCenter::Broadcast<seekpix::UserResourceType>(seekpix::EventId::MainView_UpdateUserResource, t);
    }
    void OnReduce(seekpix::UserResourceType t, int n) {
        // Logged before it is applied, so the request stands ahead of any event the update sets
        // off. The number is the amount asked for, even when less was there to take.
        events.push_back("reduce " + Res(t) + " " + std::to_string(n));
        Apply(t, -n);
    }
    void OnAdd(seekpix::UserResourceType t, int n) {
        events.push_back("add " + Res(t) + " " + std::to_string(n));
        Apply(t, n);
    }
    // This handler and the two below only log the request; they open no screen.
    void OnShopPopup(seekpix::UserResourceType t) { events.push_back("shop popup " + Res(t)); }
    void OnFail() { events.push_back("out of hearts"); }
    void OnFinish() { events.push_back("finish screen"); }
    void OnShowHand(plat::engine::Vector2 p, bool hideOnTouch) {
        // The casts cut off the fraction, so 539.9 is logged as 539.
        events.push_back("hand at " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) +
                         (hideOnTouch ? " hides on touch" : ""));
    }
    void OnHideHand() { events.push_back("hide hand"); }

    // Kept so that TearDown removes the module through the same object that registered it.
    std::shared_ptr<seekpix::GameFacade> facade_;
};

}  // namespace gametest
