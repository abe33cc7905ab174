/*
 * Exercises the UI layer's helpers against engine state: localized texts, the prompt event,
 * disposal of view lists, camera sizing, world to UI coordinates, sprites on loaders, and random
 * picks and shuffles. The helpers are mostly static functions that read global state when they are
 * called, so a test sets the language, screen size, main camera or seed first. The fixture
 * supplies one text row and restores the language afterwards.
 */
#include <gtest/gtest.h>

#include "support/ui/UITestEnvironment.h"
#include "config/tables/LanguageTextConfig.h"
#include "core/events/EventCenter.h"
#include "core/userdata/GameSettings.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/toolkit/UIPackage.h"
#include "ui/UIManager.h"
#include "ui/helpers/AppConstants.h"
#include "ui/helpers/CameraAdaptive.h"
#include "ui/helpers/GameUtil.h"
#include "ui/helpers/UIHelper.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GRoot.h"
#include "platform/engine/Random.h"

using namespace seekpix;

namespace {

class GameUtilTest : public uitest::UILayerTest {
protected:
    void SetUp() override {
        UILayerTest::SetUp();
        auto row = std::make_shared<LanguageTextConfigData>();
        row->Id = kTextId;
        // Each column gets a different word, so a lookup that reads a neighbouring column shows up
        // as a wrong text.
        row->Text1 = "en";
        row->Text2 = "zh";
        row->Text3 = "et";
        row->Text4 = "es";
        row->Text5 = "fr";
        row->Text6 = "id";
        row->Text7 = "ja";
        row->Text8 = "ko";
        row->Text9 = "vi";
        row->Text10 = "pt";
        LanguageTextConfig::Instance().Rows.Put(kTextId, row);
        // Language is static and would carry over into later tests, so TearDown puts this value
        // back.
        previousLanguage_ = GameSettings::Language;
    }
    void TearDown() override {
        GameSettings::Language = previousLanguage_;
        UILayerTest::TearDown();
    }
    static constexpr int kTextId = 999001;

private:
    int previousLanguage_ = 0;
};

TEST_F(GameUtilTest, GetTextTakesTheColumnOfTheCurrentLanguage) {
    // The numbers do not follow the column order: 6 takes Text2 and 39 takes Text9. 0, 40 and -1
    // have no column of their own and fall back to Text1, the one that 10 takes.
    const std::pair<int, const char*> cases[] = {
        {10, "en"}, {6, "zh"},  {11, "et"}, {34, "es"}, {14, "fr"}, {20, "id"},
        {22, "ja"}, {23, "ko"}, {39, "vi"}, {28, "pt"}, {0, "en"},  {40, "en"}, {-1, "en"},
    };
    for (const auto& [language, expected] : cases) {
        SCOPED_TRACE(language);
        GameSettings::Language = language;
        EXPECT_EQ(GameUtil::GetText(kTextId), expected);
        // An id without a row gives an empty text in whichever language is set, not an error.
        EXPECT_EQ(GameUtil::GetText(123456789), "");
    }
}

TEST_F(GameUtilTest, GetTextTurnsLineBreakMarkersIntoLineBreaks) {
    // The doubled backslash puts two characters, a backslash and an n, into the row; the helper
    // turns each such pair into one newline, the one at the end included. The edit does not reach
    // other tests, since SetUp puts in a new row.
    LanguageTextConfig::Instance().Get(kTextId)->Text1 = "one\\ntwo\\n";
    GameSettings::Language = 10;
    EXPECT_EQ(GameUtil::GetText(kTextId), "one\ntwo\n");
}

struct PromptListener {
    std::vector<int> shown;
    void OnPrompt(int id) { shown.push_back(id); }
};

TEST_F(GameUtilTest, ShowPromptBroadcastsEveryTextIdButZero) {
    PromptListener listener;
    EventCenter::AddListener(EventId::GeneralPrompt_BuildGeneralPromptMediator, &listener, &PromptListener::OnPrompt);
    GameUtil::ShowPrompt(0);
    GameUtil::ShowPrompt(1030001);
    // The listener is a local object, so it has to be taken out before the test returns, or the
    // event centre would keep a pointer to a dead object.
    EventCenter::RemoveListener(EventId::GeneralPrompt_BuildGeneralPromptMediator, &listener, &PromptListener::OnPrompt);
    EXPECT_EQ(listener.shown, std::vector<int>{1030001});
}

// The counter lives outside the object, so disposals can still be read after the list has let its
// entries go.
struct Disposable {
    int* disposed;
    void Dispose() { ++*disposed; }
};

TEST_F(GameUtilTest, DisposeViewsDisposesEveryEntryAndEmptiesOrDropsTheList) {
    int disposed = 0;
    auto views = std::make_shared<std::vector<std::shared_ptr<Disposable>>>();
    for (int i = 0; i < 3; ++i) views->push_back(std::make_shared<Disposable>(Disposable{&disposed}));
    // A null entry is passed over: four entries give a count of 3.
    views->push_back(nullptr);
    GameUtil::DisposeViews(views, false);
    EXPECT_EQ(disposed, 3);
    ASSERT_TRUE(views);
    EXPECT_TRUE(views->empty());
    views->push_back(std::make_shared<Disposable>(Disposable{&disposed}));
    // With true the helper also resets the caller's own pointer, which is why views itself is null
    // afterwards; with false the list object stays and can be filled again.
    GameUtil::DisposeViews(views, true);
    EXPECT_EQ(disposed, 4);
    EXPECT_EQ(views, nullptr);
    GameUtil::DisposeViews(views, true);  // a dropped list is left alone
}

TEST_F(GameUtilTest, CameraAdaptiveKeepsTheVisibleWidthOnATallScreen) {
    plat::engine::Screen::SetSize(1080, 2340);
    auto object = plat::engine::SceneObject::Create("Main Camera");
    object->SetTag(plat::engine::Camera::MainCameraTag);
    auto& camera = object->AddComponent<plat::engine::Camera>();
    // Made the way a scene file makes it.
    CameraAdaptive::Register();
    auto* made = plat::engine::ComponentRegistry::Create(CameraAdaptive::TypeName, *object);
    ASSERT_TRUE(dynamic_cast<CameraAdaptive*>(made));
    auto& adaptive = *static_cast<CameraAdaptive*>(made);
    plat::engine::Engine::RunFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(adaptive.DesignHeight, 9.6f);
    // The half width to keep is 9.6 * 0.5625 = 5.4 units. At an aspect of 1080 / 2340, about
    // 0.4615, that takes a half height of 5.4 / 0.4615 = 11.7.
    EXPECT_NEAR(camera.orthographicSize, 0.5625 * 9.6 / (1080.0 / 2340.0), 1e-4);
    EXPECT_NEAR(camera.orthographicSize, 11.7, 1e-4);
}

// The HUD places its effects with WorldToUI: the camera's screen point over the root's scale, less 200 UI pixels
// per unit of the camera's half height (UI pixels with y up from the bottom of the design canvas).
TEST_F(GameUtilTest, WorldToUIGoesThroughTheMainCameraAndTheRootsScale) {
    EXPECT_EQ(UIHelper::WorldToUI({1, 2, 0}), plat::engine::Vector2(0, 0)) << "no camera: the origin";
    plat::engine::Screen::SetSize(540, 960);
    auto& root = plat::toolkit::GRoot::inst();
    root.SetScreenSize(540, 960);
    // Both ratios, 540 / 1080 and 960 / 1920, are 0.5, so the expected scale does not depend on
    // which of them the root uses.
    root.SetContentScaleFactor(1080, 1920);  // scale 0.5
    auto object = plat::engine::SceneObject::Create("Main Camera");
    object->SetTag(plat::engine::Camera::MainCameraTag);
    auto& camera = object->AddComponent<plat::engine::Camera>();
    camera.orthographicSize = 9.6f;
    // The view is 2 * 9.6 = 19.2 units high, and 960 / 19.2 gives 50 pixels a unit. With the
    // camera at x 0.5, the point at x 1 is half a unit to its right.
    object->transform().SetPosition({0.5f, 0, -10});
    // 50 screen pixels a unit: (1, 2) is 25 and 100 pixels off the centre (270, 480).
    const auto ui = UIHelper::WorldToUI({1, 2, 0});
    EXPECT_FLOAT_EQ(ui.x, (270 + 25) / 0.5f);
    // 580 / 0.5 = 1160, less 200 * 9.6 = 1920, gives -760: y is negative here although the point
    // lies above the screen's centre.
    EXPECT_FLOAT_EQ(ui.y, (480 + 100) / 0.5f - 200 * 9.6f);
}

TEST_F(GameUtilTest, SetSpriteShowsTheWholeTextureThatHoldsTheSprite) {
    auto texture = std::make_shared<plat::engine::Texture2D>();
    texture->name = "atlas";
    texture->width = 64;
    texture->height = 32;
    auto sprite = std::make_shared<plat::engine::Sprite>();
    sprite->texture = texture;
    // The sprite covers only a part of the texture, so showing the sprite's own rectangle would
    // give 16 x 16 and fail the checks below.
    sprite->rect = {8, 8, 16, 16};
    auto loader = std::make_shared<plat::toolkit::GLoader>();
    UIHelper::SetSprite(loader.get(), sprite);
    const auto& shown = loader->texture();
    EXPECT_EQ(shown.native, texture);
    EXPECT_EQ(shown.width, 64);
    EXPECT_EQ(shown.height, 32);
    EXPECT_EQ(shown.region, (plat::engine::Rect{0, 0, 64, 32}));

    UIHelper::SetSprite(loader.get(), nullptr);  // nothing changes
    EXPECT_EQ(loader->texture().native, texture);
    UIHelper::SetSprite(nullptr, sprite);  // no loader: nothing happens
}

TEST_F(GameUtilTest, CohortsComeFromTheLabelsAndShuffleKeepsTheItems) {
    for (int i = 0; i < 20; ++i) {
        const auto cohort = AppConstants::PickCohort();
        EXPECT_NE(std::find(AppConstants::CohortLabels.begin(), AppConstants::CohortLabels.end(), cohort),
                  AppConstants::CohortLabels.end());
    }
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    GameUtil::Shuffle(items);
    // Sorting takes the order out of the comparison, so equality means that no item was lost or
    // doubled.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // Every item lands in every place about equally often: a shuffle that does nothing, or one that never
    // leaves an item where it was, fails by far (each count is 250 on average, with a spread of 15).
    constexpr int Size = 8, Runs = 2000;
    // Indexed by item, then place. The bounds 150 and 350 lie over six spreads from the average of
    // 250, so a fair shuffle practically never fails. A shuffle that does nothing would put 2000
    // on the diagonal and 0 elsewhere.
    int landed[Size][Size] = {};
    for (int run = 0; run < Runs; ++run) {
        // Made anew for each run, so an item's number is also its starting place.
        std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
        GameUtil::Shuffle(list);
        for (int place = 0; place < Size; ++place) ++landed[list[static_cast<std::size_t>(place)]][place];
    }
    for (int item = 0; item < Size; ++item)
        for (int place = 0; place < Size; ++place) {
            EXPECT_GT(landed[item][place], 150) << "item " << item << " at " << place;
            EXPECT_LT(landed[item][place], 350) << "item " << item << " at " << place;
        }
}

// Cohorts and shuffles draw from the engine's source, so a seed repeats them.
TEST_F(GameUtilTest, ASeedRepeatsTheCohortPickAndTheShuffle) {
    auto draw = [] {
        std::vector<std::string> picks;
        for (int i = 0; i < 10; ++i) picks.push_back(AppConstants::PickCohort());
        std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        GameUtil::Shuffle(list);
        for (int v : list) picks.push_back(std::to_string(v));
        return picks;
    };
    plat::engine::Random::Seed(99);
    const auto first = draw();
    // Without seeding again, the second draw would go on from where the first one left the source.
    plat::engine::Random::Seed(99);
    EXPECT_EQ(draw(), first);
}

// The icon addresses the sub-views hand out name images of the resident common package.
TEST_F(GameUtilTest, ResourceIconAddressesNameImagesOfTheCommonPackage) {
    UIManager::Instance().Init();
    EXPECT_TRUE(plat::toolkit::UIPackage::GetItemByURL(BaseViewCom::GoldIconURL));
    EXPECT_TRUE(plat::toolkit::UIPackage::GetItemByURL(BaseViewCom::PromptIconURL));
}

}  // namespace
