// The story over the real story package and the shipped (or a test's own) story table, continued as a
// player taps: the typewriter's pace, the interstitial gates by line index, the end into the main-view state,
// the picture and the video above a line, a line without text, and the two openings with no first line
// (before the lines were built, and a table without a line of the guide).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/StoryConfig.h"
#include "core/assets/Crc32.h"
#include "core/assets/ResItem.h"
#include "core/assets/ResourceManager.h"
#include "core/events/EventCenter.h"
#include "core/framework/ModuleRegistryBase.h"
#include "core/paths/PathConfig.h"
#include "core/userdata/GameSettings.h"
#include "game/ScreenTestEnvironment.h"
#include "game/story/ConversationMediator.h"
#include "game/story/StoryProxy.h"
#include "game/story/StroyFacade.h"
#include "game/story/VideoPlayManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/assets/TextureAsset.h"
#include "platform/engine/video/TestClip.h"
#include "platform/mvc/Facade.h"
#include "ui/helpers/GameUtil.h"

using namespace seekpix;

namespace {

constexpr int Guide = 1, Other = 2, NoRole = 0;

// What the story asks of the others, in order: "ad", "close", "enter(true)".
class StoryEvents {
public:
    StoryEvents() {
        EventCenter::AddListener(EventId::AD_BuildLoadInterADMediator, this, &StoryEvents::OnAd);
        EventCenter::AddListener(EventId::Story_CloseConversationMediator, this, &StoryEvents::OnClose);
        EventCenter::AddListener(EventId::MainView_EnterMainViewState, this, &StoryEvents::OnEnter);
    }
    ~StoryEvents() {
        EventCenter::RemoveListener(EventId::AD_BuildLoadInterADMediator, this, &StoryEvents::OnAd);
        EventCenter::RemoveListener(EventId::Story_CloseConversationMediator, this, &StoryEvents::OnClose);
        EventCenter::RemoveListener(EventId::MainView_EnterMainViewState, this, &StoryEvents::OnEnter);
    }
    std::vector<std::string> log;

private:
    void OnAd(ADPlacement placement) {
        log.push_back(placement == ADPlacement::InterAD_story ? "ad" : "ad " + std::to_string(static_cast<int>(placement)));
    }
    void OnClose() { log.push_back("close"); }
    void OnEnter(bool entered) { log.push_back(entered ? "enter(true)" : "enter(false)"); }
};

class StoryTest : public gametest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        GameSettings::RestoreClassDefaults();
        for (const char* picture : {"story_1", "story_2", "story_3"}) {
            auto asset = std::make_shared<plat::engine::TextureAsset>(picture, 8, 8, std::vector<std::uint8_t>{}, 100, 0.5f, 0.5f);
            Cache(PathConfig::Format(PathConfig::SpriteFormat, picture), asset);
        }
        ModuleRegistryBase::Register(std::make_shared<StroyFacade>());
        events = std::make_unique<StoryEvents>();
    }
    void TearDown() override {
        events.reset();
        plat::mvc::Facade::GetInstance().RemoveMediator(ConversationMediator::NAME);
        ModuleRegistryBase::Remove(StroyFacade::NAME);
        ScreenFixture::TearDown();
    }

    static void Cache(const std::string& path, std::shared_ptr<plat::engine::Asset> asset) {
        auto item = std::make_shared<ResItem>();
        item->Crc = Crc32::Compute(path);
        ResourceManager::Instance().CacheItem(path, item, std::move(asset));
    }
    // The clip under the story video pattern, named by the first line of the shipped table.
    static void UseVideo(const std::string& name, std::vector<std::uint8_t> bytes) {
        Cache(PathConfig::Format(PathConfig::StoryVideoFormat, name), std::make_shared<plat::engine::VideoClip>(name, std::move(bytes)));
        StoryConfig::Instance().Get(6660000)->VideoName = name;
    }
    // Replaces the story table by rows of (index from the first story id, role), each with the first line's
    // text and no picture or video.
    static void UseStoryRows(const std::vector<std::pair<int, int>>& rows) {
        auto& table = StoryConfig::Instance();
        table.Rows.clear();
        for (const auto& [index, role] : rows) {
            auto row = std::make_shared<StoryConfigData>();
            row->Id = 6660000 + index;
            row->Role = role;
            row->TextId = 7020001;
            table.Rows.Put(row->Id, row);
        }
    }

    static std::shared_ptr<ConversationMediator> Conversation() {
        return std::dynamic_pointer_cast<ConversationMediator>(
            plat::mvc::Facade::GetInstance().RetrieveMediator(ConversationMediator::NAME));
    }
    static void Open() {
        EventCenter::Broadcast(EventId::Story_BuildConversationMediator);
        Frame();
    }
    static bool ContinueShown() {
        auto c = Conversation();
        return c && c->Panel()->m_continueButton->visible();
    }
    // Runs until the line is typed out and the continue button shows.
    static void TypeOut() {
        for (int i = 0; i < 60 * 30 && !ContinueShown(); ++i) Frame();
    }
    static void TapContinue() {
        const auto& button = *Conversation()->Panel()->m_continueButton;
        const auto centre = button.LocalToRoot({button.width() / 2, button.height() / 2});
        Tap(centre.x, centre.y);
    }
    static void CompleteAd(ADPlacement placement) {
        EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, placement, static_cast<int>(placement));
        Frame();
    }

    std::unique_ptr<StoryEvents> events;
};

TEST_F(StoryTest, ALineIsTypedOneCharacterEach50MillisecondsThenTheContinueButtonShows) {
    // Opened before the main scene built the lines (Story_InitStoryData has not run): the story still shows.
    Open();
    auto conversation = Conversation();
    ASSERT_TRUE(conversation);
    ASSERT_TRUE(conversation->CurrentLine());
    EXPECT_EQ(conversation->CurrentLine()->Id, 6660000);
    const auto& text = *conversation->Panel()->m_lineText;
    const std::string english = GameUtil::GetText(7020001);
    ASSERT_EQ(text.text(), english);
    const int length = text.characterCount();
    ASSERT_GT(length, 20);
    EXPECT_FALSE(ContinueShown());

    Run(0.5 - FrameSeconds);  // the frame of the opening and 29 more: half a second
    EXPECT_EQ(text.visibleCharacters(), 10);
    // A language change while the line is typed leaves the line as it is.
    GameSettings::SetLanguage(6);
    EventCenter::Broadcast(EventId::Setting_SetLanguageComplete);
    Run(0.5);
    EXPECT_EQ(text.visibleCharacters(), 20);
    EXPECT_EQ(text.text(), english);

    Run((length - 20) * 0.05 - 2 * FrameSeconds);
    EXPECT_FALSE(ContinueShown()) << "typing goes on until the last character";
    Run(2 * FrameSeconds);
    EXPECT_TRUE(ContinueShown());
    EXPECT_EQ(text.visibleCharacters(), -1) << "the whole line shows";
    EXPECT_TRUE(events->log.empty());
}

TEST_F(StoryTest, TheInterstitialComesAfterTheLinesOfIndex2And4AndNeverAfterTheLast) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> rows;
        std::vector<std::string> told;  // line indices as shown, "ad" for a request, then the end
    };
    const Case cases[] = {
        {"the shipped order",
         {{0, Guide}, {1, Guide}, {2, Guide}, {3, Guide}, {4, Guide}, {5, Guide}, {6, Other}},
         {"0", "1", "2", "ad", "3", "4", "ad", "5", "close", "enter(true)"}},
        {"an Other line before index 2: the gates follow the index, not the count of lines shown",
         {{0, Guide}, {1, Other}, {2, Guide}, {3, Guide}, {4, Guide}, {5, Guide}},
         {"0", "2", "ad", "3", "4", "ad", "5", "close", "enter(true)"}},
        {"index 4 last: the story ends without an ad",
         {{0, Guide}, {2, Guide}, {3, NoRole}, {4, Guide}},
         {"0", "2", "ad", "4", "close", "enter(true)"}},
        {"table order, not id order",
         {{4, Guide}, {0, Guide}, {2, Guide}},
         {"4", "ad", "0", "2", "close", "enter(true)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseStoryRows(c.rows);
        EventCenter::Broadcast(EventId::Story_InitStoryData);
        events->log.clear();
        Open();
        std::vector<std::string> told;
        for (int step = 0; step < 20 && Conversation(); ++step) {
            TypeOut();
            ASSERT_TRUE(ContinueShown());
            told.push_back(std::to_string(Conversation()->CurrentLine()->Index));
            const std::size_t before = events->log.size();
            TapContinue();
            for (std::size_t i = before; i < events->log.size(); ++i) told.push_back(events->log[i]);
            if (told.back() != "ad") continue;
            // Waiting for the ad: nothing is typed, and another placement's completion changes nothing.
            Run(1);
            EXPECT_FALSE(ContinueShown());
            CompleteAd(ADPlacement::InterAD_Next);
            Run(1);
            EXPECT_FALSE(ContinueShown());
            CompleteAd(ADPlacement::InterAD_story);
        }
        EXPECT_EQ(told, c.told);
        EXPECT_FALSE(Conversation()) << "the conversation closed";
        plat::mvc::Facade::GetInstance().RemoveMediator(ConversationMediator::NAME);
    }
}

// A line without text has nothing to type: its continue button shows at once, above it its picture.
TEST_F(StoryTest, ALineWithoutTextOffersTheContinueAtOnceAndStillShowsItsPicture) {
    UseStoryRows({{0, Guide}, {1, Guide}});
    StoryConfig::Instance().Get(6660000)->TextId = 0;  // no such text
    StoryConfig::Instance().Get(6660000)->PictureName = "story_1";
    EventCenter::Broadcast(EventId::Story_InitStoryData);
    Open();
    ASSERT_TRUE(Conversation());
    EXPECT_TRUE(ContinueShown());
    const auto& line = Conversation()->CurrentLine();
    ASSERT_TRUE(line && line->Picture);
    EXPECT_EQ(Conversation()->Panel()->m_picture->texture().native, line->Picture->texture);
    TapContinue();
    EXPECT_EQ(Conversation()->CurrentLine()->Index, 1);
    EXPECT_FALSE(ContinueShown()) << "the next line is typed first";
}

TEST_F(StoryTest, ATableWithoutALineOfTheGuideEndsTheStoryAtOnceWithALogLine) {
    UseStoryRows({{0, Other}, {1, NoRole}});
    EventCenter::Broadcast(EventId::Story_InitStoryData);
    std::vector<std::string> warnings;
    const int token = plat::engine::Debug::AddLogMessageReceivedThreaded(
        [&](const std::string& message, const std::string&, plat::engine::LogType type) {
            if (type == plat::engine::LogType::Warning) warnings.push_back(message);
        });
    Open();
    plat::engine::Debug::RemoveLogMessageReceivedThreaded(token);
    EXPECT_EQ(events->log, (std::vector<std::string>{"close", "enter(true)"}));
    EXPECT_FALSE(Conversation());
    EXPECT_EQ(warnings, std::vector<std::string>{ConversationMediator::NoLinesText});
    EXPECT_TRUE(errors.empty());
}

TEST_F(StoryTest, TheVideoPlaysAboveItsLineAndABrokenOneIsLoggedWhileTheStoryGoesOn) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> clip;
        bool plays;
    };
    const Case cases[] = {
        {"story_good", enginetest::EncodeClip(72, 96, 24, 24), true},
        {"story_broken", std::vector<std::uint8_t>(2048, 0x33), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseVideo(c.name, c.clip);
        errors.clear();
        EventCenter::Broadcast(EventId::Story_InitStoryData);
        Open();
        Run(0.5);
        auto& manager = VideoPlayManager::Instance();
        const auto& picture = *Conversation()->Panel()->m_picture;
        ASSERT_TRUE(manager.Texture());
        EXPECT_EQ(manager.Texture()->width(), 1080);
        EXPECT_EQ(manager.Texture()->height(), 1920);
        EXPECT_EQ(picture.texture().native, manager.Texture()->texture()) << "the line's loader shows the video";
        EXPECT_EQ(picture.fill, plat::toolkit::FillType::ScaleMatchWidth);
        if (c.plays) {
            EXPECT_TRUE(manager.Player()->isPlaying());
            EXPECT_GE(manager.Player()->frame(), 10);
            EXPECT_GT(manager.Texture()->texture()->revision, 0u);
            EXPECT_TRUE(errors.empty());
        } else {
            EXPECT_FALSE(manager.Player()->isPlaying());
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].rfind(VideoPlayManager::ErrorPrefix, 0), 0u) << errors[0];
        }
        // The story goes on, and the next line's picture replaces the video.
        TypeOut();
        ASSERT_TRUE(ContinueShown());
        TapContinue();
        EXPECT_EQ(Conversation()->CurrentLine()->Index, 1);
        ASSERT_TRUE(Conversation()->CurrentLine()->Picture);
        EXPECT_EQ(picture.texture().native, Conversation()->CurrentLine()->Picture->texture);
        plat::mvc::Facade::GetInstance().RemoveMediator(ConversationMediator::NAME);
    }
}

// Without a clip or without a loader the video that plays stops and nothing new starts.
TEST_F(StoryTest, AMissingClipOrLoaderStopsTheVideoAndStartsNothing) {
    UseVideo("story_good", enginetest::EncodeClip(72, 96, 24, 48));
    EventCenter::Broadcast(EventId::Story_InitStoryData);
    Open();
    Run(0.3);
    auto& manager = VideoPlayManager::Instance();
    const auto clip = Conversation()->CurrentLine()->GetVideoClip();
    const auto& loader = Conversation()->Panel()->m_picture;
    ASSERT_TRUE(manager.Player()->isPlaying());
    manager.PlayClip(nullptr, loader);
    EXPECT_FALSE(manager.Player()->isPlaying());
    manager.PlayClip(clip, loader);
    Run(0.1);
    ASSERT_TRUE(manager.Player()->isPlaying());
    manager.PlayClip(clip, nullptr);
    Run(0.1);
    EXPECT_FALSE(manager.Player()->isPlaying());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
