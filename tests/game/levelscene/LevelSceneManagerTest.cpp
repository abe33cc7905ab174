// The level scene: taps that find an item or cost a heart, the UI-first rule, input across hearts, retry,
// completion and the next level, items without a placement, overlapping items, and every spawned object going
// when the next level is built in the same scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levelscene/LevelSceneTestEnvironment.h"
#include "game/mainview/ClickMediator.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/toolkit/EngineBridge.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GRoot.h"

using namespace seekpix;
using plat::engine::Vector2;

namespace {

// The level scene's reports, in order: "find(id)" and "heart(x,y)".
class TapRecorder {
public:
    TapRecorder() {
        EventCenter::AddListener(EventId::Game_FindOneItem, this, &TapRecorder::OnFind);
        EventCenter::AddListener(EventId::Game_LoseOneHeart, this, &TapRecorder::OnHeart);
    }
    ~TapRecorder() {
        EventCenter::RemoveListener(EventId::Game_FindOneItem, this, &TapRecorder::OnFind);
        EventCenter::RemoveListener(EventId::Game_LoseOneHeart, this, &TapRecorder::OnHeart);
    }
    TapRecorder(const TapRecorder&) = delete;
    TapRecorder& operator=(const TapRecorder&) = delete;
    std::vector<std::string> Take() { return std::exchange(events_, {}); }

private:
    void OnFind(std::int32_t id) { events_.push_back("find(" + std::to_string(id) + ")"); }
    void OnHeart(plat::engine::Vector3 p) {
        events_.push_back("heart(" + std::to_string(static_cast<int>(std::lround(p.x * 10))) + "," +
                          std::to_string(static_cast<int>(std::lround(p.y * 10))) + ")");
    }
    std::vector<std::string> events_;
};

constexpr int A = 3010001, B = 3010002, C = 3010003;

class LevelSceneTest : public gametest::LevelSceneFixture {
protected:
    // Level 1: A at (2, 3) and B at (-3, -4), tap areas of one unit; C has no placement. Level 2: two items.
    void SetUp() override {
        LevelSceneFixture::SetUp();
        PutLevel(1001, 1, 2010001, {A, B, C});
        PutLevel(1002, 2, 2010002, {3010004, 3010005});
        WriteContent({{"level_1001", gametest::Placements(1001, 1, {gametest::Entry(A, 200, 300), gametest::Entry(B, -300, -400)})},
                      {"level_1002", gametest::Placements(1002, 2, {gametest::Entry(3010004, 100, 100),
                                                                     gametest::Entry(3010005, -100, -100)})}});
        BuildScene();
        StartPlay();
        ClickMediator::TapEffectEnabled = true;
    }
    void TearDown() override {
        ClickMediator::TapEffectEnabled = true;
        LevelSceneFixture::TearDown();
    }
    seekpix::FaultComponent* Fault(std::int32_t id) { return manager->ItemComponents.at(id).get(); }

    TapRecorder taps;
};

TEST_F(LevelSceneTest, ATapFindsTheItemUnderItOrCostsAHeartOnlyInsideThePicture) {
    EXPECT_EQ(manager->PictureRect, (plat::engine::Rect{-5.4f, -6.75f, 10.8f, 13.5f}));
    struct Case {
        Vector2 world;
        std::vector<std::string> reported;
    } cases[] = {
        {{2.2f, 3.3f}, {"find(3010001)"}},
        {{5.4f, 0}, {}},        // the right edge of the picture is outside
        {{0, 6.75f}, {}},       // and so is the top edge
        {{6, -2}, {}},          // outside the picture: nothing
        {{0.5f, -0.5f}, {"find(3010003)"}},  // without a placement: the template's place and tap area
        {{2.2f, 3.3f}, {"heart(22,33)"}},    // a found item cannot be hit again
        {{4, -5}, {"heart(40,-50)"}},
        {{-5.4f, -6.75f}, {"heart(-54,-68)"}},  // the lower left corner is inside; the last heart goes
        {{-3, -4}, {}},                         // no hearts: taps do nothing
    };
    for (const auto& c : cases) {
        TapWorld(c.world);
        EXPECT_EQ(taps.Take(), c.reported) << c.world.x << "," << c.world.y;
    }
    EXPECT_FALSE(ClickMediator::TapEffectEnabled) << "a miss skips the click layer's tap effect";
    EXPECT_FALSE(Fault(A)->IsActive());
    EXPECT_TRUE(Fault(B)->IsActive());
}

TEST_F(LevelSceneTest, AReviveOrARetryBringsInputBackAndARetryBringsEveryItemBack) {
    TapWorld({2, 3});
    for (int i = 0; i < 3; ++i) TapWorld({4, -5});
    taps.Take();
    TapWorld({-3, -4});
    EXPECT_TRUE(taps.Take().empty());

    EventCenter::Broadcast(EventId::Game_LevelRecoveryHeartNum);
    TapWorld({-3, -4});
    EXPECT_EQ(taps.Take(), std::vector<std::string>{"find(3010002)"});

    for (int i = 0; i < 3; ++i) TapWorld({4, -5});
    EventCenter::Broadcast(EventId::Game_RetryLevel);
    for (std::int32_t id : {A, B, C}) EXPECT_TRUE(Fault(id)->IsActive()) << id;
    TapWorld({2, 3});
    TapWorld({-3, -4});
    EXPECT_EQ(taps.Take(), (std::vector<std::string>{"heart(40,-50)", "heart(40,-50)", "heart(40,-50)",
                                                     "find(3010001)", "find(3010002)"}));
}

TEST_F(LevelSceneTest, AfterTheLastItemInputStaysOffUntilTheNextLevelIsBuilt) {
    TapWorld({2, 3});
    TapWorld({-3, -4});
    TapWorld({0, 0});
    EXPECT_TRUE(proxy->LevelsById.at(1001)->IsCompleted);
    EXPECT_FALSE(manager->InputEnabled);
    taps.Take();
    TapWorld({4, -5});
    EXPECT_TRUE(taps.Take().empty());

    EventCenter::Broadcast(EventId::Game_StartNextLevel);  // the rules reset level 2 and the scene rebuilds
    Frame();
    EXPECT_TRUE(manager->InputEnabled);
    EXPECT_EQ(ItemObjects(), 2);
    TapWorld({1, 1});
    EXPECT_EQ(taps.Take(), std::vector<std::string>{"find(3010004)"});
}

TEST_F(LevelSceneTest, PlacementsSetPositionScaleRotationAndTapAreaUnderTheItemsRoot) {
    auto* fault = Fault(A);
    EXPECT_EQ(fault->gameObject().name(), std::string(FaultComponent::ObjectNamePrefix) + std::to_string(A));
    EXPECT_EQ(&fault->transform().parent()->sceneObject(), &itemsRoot->sceneObject());
    EXPECT_EQ(fault->transform().localPosition(), (plat::engine::Vector3{2, 3, 0}));
    EXPECT_TRUE(fault->GetComponent<plat::engine::SpriteRenderer>()->sprite) << "the item's scene sprite";
    // C keeps the template's transform and tap area.
    EXPECT_EQ(Fault(C)->transform().localPosition(), (plat::engine::Vector3{0, 0, 0}));
    EXPECT_EQ(Fault(C)->GetComponent<plat::engine::BoxCollider2D>()->size, (Vector2{1.5f, 1.5f}));

    // Given again after its start, an item applies at once.
    auto placement = std::make_shared<ItemConfigData>(ItemConfigData{A, {-100, 50}, {200, 50}, 90, {10, -20}, {300, 40}});
    auto item = std::make_shared<LevelItem>(A);
    item->Placement = placement;
    fault->SetData(item);
    EXPECT_EQ(fault->transform().localPosition(), (plat::engine::Vector3{-1, 0.5f, 0}));
    EXPECT_EQ(fault->transform().localScale(), (plat::engine::Vector3{2, 0.5f, 0}));
    EXPECT_FLOAT_EQ(fault->transform().localRotation(), 90);
    const auto* box = fault->GetComponent<plat::engine::BoxCollider2D>();
    EXPECT_EQ(box->size, (Vector2{3, 0.4f}));
    EXPECT_EQ(box->offset, (Vector2{0.1f, -0.2f}));
}

TEST_F(LevelSceneTest, ATapOnTheHudNeitherFindsNorCostsAHeart) {
    plat::toolkit::EngineBridge::Attach();
    auto button = std::make_shared<plat::toolkit::GGraph>();
    // A HUD object over item A: (2, 3) in the world is (740, 660) on the 1080 x 1920 screen.
    button->SetXY(690, 610);
    button->SetSize(100, 100);
    plat::toolkit::GRoot::inst().AddChild(button);
    TapWorld({2, 3});
    TapWorld({2.4f, 2.6f});
    EXPECT_TRUE(taps.Take().empty());
    EXPECT_TRUE(Fault(A)->IsActive());
    plat::toolkit::GRoot::inst().RemoveChild(*button);
    TapWorld({2, 3});
    EXPECT_EQ(taps.Take(), std::vector<std::string>{"find(3010001)"});
    plat::toolkit::EngineBridge::Detach();
}

TEST_F(LevelSceneTest, LeavingTheSceneDespawnsItsItemsAndTakesNoTaps) {
    manager->Close();
    Frame();
    EXPECT_EQ(ItemObjects(), 0);
    TapWorld({4, -5});
    EXPECT_TRUE(taps.Take().empty()) << "a tap on the next screen reached the picture that is gone";
}

class RepeatedItemTest : public gametest::LevelSceneFixture {};

TEST_F(RepeatedItemTest, EveryObjectOfARepeatedIdGoesWhenTheNextLevelIsBuilt) {
    // The row lists A twice: two objects, of which the map by id keeps the second.
    PutLevel(1001, 1, 2010001, {A, A, B});
    PutLevel(1002, 2, 2010002, {C});
    WriteContent({{"level_1001", gametest::Placements(1001, 1, {gametest::Entry(A, 200, 300), gametest::Entry(B, -300, -400)})},
                  {"level_1002", gametest::Placements(1002, 2, {gametest::Entry(C, 100, 100)})}});
    BuildScene();
    StartPlay();
    EXPECT_EQ(ItemObjects(), 3);
    TapRecorder taps;
    TapWorld({2, 3});
    TapWorld({-3, -4});
    ASSERT_TRUE(proxy->LevelsById.at(1001)->IsCompleted);

    EventCenter::Broadcast(EventId::Game_StartNextLevel);
    Frame();
    EXPECT_EQ(ItemObjects(), 1) << "an object of the repeated id stayed in the scene";
    taps.Take();
    TapWorld({0, 0});  // where the first A stood (it had no placement of its own)
    EXPECT_EQ(taps.Take(), std::vector<std::string>{"heart(0,0)"});
}

class OverlapTest : public gametest::LevelSceneFixture {};

TEST_F(OverlapTest, OneTapOnOverlappingItemsReportsTheOneDrawnOnTop) {
    PutLevel(1001, 1, 2010001, {A, B});
    WriteContent({{"level_1001", gametest::Placements(1001, 1, {gametest::Entry(A, 0, 0, 200), gametest::Entry(B, 50, 0, 200)})}});
    BuildScene();
    StartPlay();
    // The renderer draws children of the items root in order, so the last child is on top.
    const auto* top = &itemsRoot->GetChild(itemsRoot->childCount() - 1)->sceneObject();
    ASSERT_EQ(top->GetComponent<FaultComponent>()->ItemId, B);
    TapRecorder taps;
    TapWorld({0.25f, 0});
    EXPECT_EQ(taps.Take(), std::vector<std::string>{"find(3010002)"});
    TapWorld({0.25f, 0});
    EXPECT_EQ(taps.Take(), std::vector<std::string>{"find(3010001)"});
}

}  // namespace
