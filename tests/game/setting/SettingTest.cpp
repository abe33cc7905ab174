// The settings module over the real setting package and language table, tapped as a player taps: the
// language picker's pick, move to the top, confirm and 5 s confirmation; the settings popup's switches acting
// on the audio, the toolkit's sound and the vibration; the settings' language list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/events/EventCenter.h"
#include "core/framework/ModuleRegistryBase.h"
#include "core/userdata/GameSettings.h"
#include "game/ScreenTestEnvironment.h"
#include "game/setting/LanguageMediator.h"
#include "game/setting/LanguageSetMediator.h"
#include "game/setting/SettingFacade.h"
#include "game/setting/SettingMediator.h"
#include "platform/engine/Handheld.h"
#include "platform/engine/RecordingAudioDevice.h"
#include "platform/engine/WavBytes.h"
#include "platform/engine/audio/AudioOutput.h"
#include "platform/mvc/Facade.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/UIConfig.h"
#include "ui/helpers/GameUtil.h"

using namespace seekpix;

namespace {

// Language ids from the table, not row positions: in the shipped order English is row 0, Chinese
// row 1, Estonian row 2 and Japanese row 6.
constexpr int English = 10, Chinese = 6, Estonian = 11, Japanese = 22;

// What the settings screens announce, in order.
class SettingEvents {
public:
    // Listens from construction to destruction. It registers its own address, so the object must
    // not be copied or moved; the fixture keeps it behind a pointer.
    SettingEvents() {
        EventCenter::AddListener(EventId::Setting_CloseLanguageViewMediator, this, &SettingEvents::OnClosePicker);
        EventCenter::AddListener(EventId::Setting_SetLanguageComplete, this, &SettingEvents::OnLanguage);
        EventCenter::AddListener(EventId::Story_BuildConversationMediator, this, &SettingEvents::OnStory);
    }
    ~SettingEvents() {
        EventCenter::RemoveListener(EventId::Setting_CloseLanguageViewMediator, this, &SettingEvents::OnClosePicker);
        EventCenter::RemoveListener(EventId::Setting_SetLanguageComplete, this, &SettingEvents::OnLanguage);
        EventCenter::RemoveListener(EventId::Story_BuildConversationMediator, this, &SettingEvents::OnStory);
    }
    std::vector<std::string> log;

private:
    void OnClosePicker() { log.push_back("close picker"); }
    // Reads the language at the moment of the event, so an entry such as "language 11" also shows
    // that the setting was changed before it was announced.
    void OnLanguage() { log.push_back("language " + std::to_string(GameSettings::Language)); }
    void OnStory() { log.push_back("story"); }
};

class SettingTest : public gametest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        GameSettings::RestoreClassDefaults();
        // The audio manager is built anew after the settings went back to their defaults, so no
        // mute state carries over from an earlier test.
        AudioManager::DestroyInstance();
        AudioManager::Instance().Init();
        plat::engine::Handheld::Reset();
        ModuleRegistryBase::Register(std::make_shared<SettingFacade>());
        events = std::make_unique<SettingEvents>();
    }
    void TearDown() override {
        // The log goes first, so the removals below can no longer write to it.
        events.reset();
        // All three are removed whatever the test left open, because a test that stops at a failed
        // assertion leaves its screen registered.
        for (const char* name : {SettingMediator::NAME, LanguageMediator::NAME, LanguageSetMediator::NAME})
            plat::mvc::Facade::GetInstance().RemoveMediator(name);
        ModuleRegistryBase::Remove(SettingFacade::NAME);
        AudioManager::DestroyInstance();
        GameSettings::RestoreClassDefaults();
        // The sound switch writes these toolkit globals, which would otherwise keep later tests
        // silent or leave them with this test's click sound.
        plat::toolkit::UIConfig::soundEnabled = true;
        plat::toolkit::UIConfig::soundVolume = 1;
        plat::toolkit::UIConfig::buttonSound.reset();
        plat::engine::AudioOutput::Install(nullptr);
        ScreenFixture::TearDown();
    }

    template <class T>
    static std::shared_ptr<T> Mediator(const char* name) {
        return std::dynamic_pointer_cast<T>(plat::mvc::Facade::GetInstance().RetrieveMediator(name));
    }
    static void TapObject(const plat::toolkit::GObject& object) {
        const auto centre = object.LocalToRoot({object.width() / 2, object.height() / 2});
        Tap(centre.x, centre.y);
    }
    // The labels of the picker's rows, top first.
    static std::vector<std::string> PickerRows(const LanguageMediator& picker) {
        std::vector<std::string> names;
        // A row without data adds an empty name instead of being skipped, so positions in the
        // result still match the rows.
        for (const auto& [index, item] : picker.Items()) names.push_back(item->Data() ? item->Data()->Name : "");
        return names;
    }
    std::shared_ptr<LanguageMediator> OpenPicker() {
        EventCenter::Broadcast(EventId::Setting_BuildLanguageMediator);
        // Runs one frame before the picker is handed out, so that the new screen has been through
        // an update before a test taps its rows.
        Frame();
        return Mediator<LanguageMediator>(LanguageMediator::NAME);
    }
    std::shared_ptr<plat::toolkit::GObject> Row(const LanguageMediator& picker, int index) {
        // Fetches by position on each call. After a pick the same position can show another
        // language, so look the row up again instead of relying on what it showed before.
        return picker.LanguageList()->GetChildAt(index);
    }

    std::unique_ptr<SettingEvents> events;
};

TEST_F(SettingTest, APickAppliesTheLanguageAtOnceAndMovesItToTheTopButOnlyTheConfirmAnnouncesIt) {
    auto picker = OpenPicker();
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->Items().size(), 10u) << "one row per row of the language table";
    const auto shipped = PickerRows(*picker);
    EXPECT_EQ(shipped.front(), "English");
    EXPECT_FALSE(picker->ConfirmButton()->visible()) << "nothing picked yet";
    EXPECT_TRUE(picker->NativePanel()->StateController) << "the native-ad area is laid out";

    // Row 0 picked: the language changes, the list keeps its order.
    TapObject(*Row(*picker, 0));
    EXPECT_EQ(GameSettings::Language, English);
    EXPECT_EQ(PickerRows(*picker), shipped);
    EXPECT_TRUE(picker->ConfirmButton()->visible());

    // Another row: its language comes to the top, the first row's goes to its place, the top is selected.
    TapObject(*Row(*picker, 1));
    // The picked row and the top row trade places: English, Chinese, Estonian becomes Chinese,
    // English, Estonian. The rows below keep theirs.
    EXPECT_EQ(GameSettings::Language, Chinese);
    EXPECT_EQ(GameUtil::GetText(1040009), "语言") << "texts fetched now are in the new language";
    auto swapped = shipped;
    std::swap(swapped[0], swapped[1]);
    EXPECT_EQ(PickerRows(*picker), swapped);
    EXPECT_EQ(picker->LanguageList()->selectedIndex(), 0);
    EXPECT_EQ(Row(*picker, 0)->name, "language6") << "a row is named after the language it shows now";
    EXPECT_EQ(Row(*picker, 1)->name, "language10");
    EXPECT_TRUE(std::static_pointer_cast<plat::toolkit::GButton>(Row(*picker, 0))->selected());
    EXPECT_TRUE(events->log.empty()) << "a pick announces nothing";

    // Row 2 is still Estonian, since the first swap touched rows 0 and 1 only.
    TapObject(*Row(*picker, 2));
    EXPECT_EQ(GameSettings::Language, Estonian);
    TapObject(*picker->ConfirmButton());
    // The order matters: the picker closes, then the language is announced, then the story is
    // asked for.
    EXPECT_EQ(events->log, (std::vector<std::string>{"close picker", "language 11", "story"}));
    EXPECT_FALSE(Mediator<LanguageMediator>(LanguageMediator::NAME)) << "the picker closed";
    // Runs past the 5 s wait. A timer that was still alive would confirm again and make the log
    // longer than three entries.
    Run(6);
    EXPECT_EQ(events->log.size(), 3u) << "the confirm cancelled the 5 s confirmation";
}

TEST_F(SettingTest, ThePickerConfirmsByItself5SecondsAfterTheFirstPickWhateverFollows) {
    auto picker = OpenPicker();
    // Idle time before the first pick. If the wait counted from the opening of the picker, it
    // would run out during the 3 s run below and the log would not be empty.
    Run(2);
    // Swaps rows 0 and 3, so row 6 still shows Japanese for the later pick.
    TapObject(*Row(*picker, 3));
    Run(3);
    TapObject(*Row(*picker, 6));  // a later pick does not restart the wait
    const int japanese = GameSettings::Language;
    EXPECT_EQ(japanese, Japanese);
    // Of the 5 s, 3 have run since the first pick. This covers the remaining 2 s less four frames,
    // so nothing may be announced yet.
    Run(5.0 - 3 - 4 * FrameSeconds);
    EXPECT_TRUE(events->log.empty());
    // A few frames more reach the end of the wait. Had the second pick restarted it, about 3 s
    // would still be left.
    Run(3 * FrameSeconds);
    EXPECT_EQ(events->log, (std::vector<std::string>{"close picker", "language 22", "story"}));
    EXPECT_FALSE(Mediator<LanguageMediator>(LanguageMediator::NAME));
}

TEST_F(SettingTest, TheSwitchesActOnTheAudioTheToolkitsSoundAndTheVibrationAtOnce) {
    auto device = std::make_shared<enginetest::RecordingAudioDevice>();
    plat::engine::AudioOutput::Install(device);
    // With a click sound set, each audible button tap becomes one start on the recording device,
    // so silence can be checked as a count that does not move.
    plat::toolkit::UIConfig::buttonSound = std::make_shared<plat::engine::AudioClip>("click", 0.1f, enginetest::SilentWav(100));
    EventCenter::Broadcast(EventId::Setting_BuildSettingViewMediator);
    Frame();
    auto popup = Mediator<SettingMediator>(SettingMediator::NAME);
    ASSERT_TRUE(popup);
    const auto& panel = *popup->Panel();
    EXPECT_EQ(panel.m_titleText->text(), GameUtil::GetText(1040001));
    EXPECT_EQ(panel.m_row3->title(), GameUtil::GetText(1040012));
    auto& music = *panel.m_row1->m_switchButton;
    auto& sound = *panel.m_row2->m_switchButton;
    auto& vibration = *panel.m_row3->m_switchButton;
    auto& fourth = *panel.m_row4->m_switchButton;
    // The steps below toggle, so their expected values hold only if all four switches begin as on.
    EXPECT_TRUE(music.selected() && sound.selected() && vibration.selected() && fourth.selected());

    // Music twice: every flag and the mute state come back.
    TapObject(music);
    EXPECT_FALSE(GameSettings::MusicOn);
    EXPECT_TRUE(AudioManager::Instance().IsMusicMuted);
    EXPECT_FALSE(music.selected());
    TapObject(music);
    EXPECT_TRUE(GameSettings::MusicOn);
    EXPECT_FALSE(AudioManager::Instance().IsMusicMuted);
    EXPECT_TRUE(music.selected() && popup->MusicOn());

    // Sound off: the audio's sound mute, the toolkit's sound and its volume; a button then clicks silently.
    device->starts = 0;
    // The count was set to 0 just before, because taps on the music switch can click as well.
    TapObject(sound);
    EXPECT_EQ(device->starts, 1) << "the tap on the switch clicked before the sound went off";
    EXPECT_FALSE(GameSettings::SoundOn);
    EXPECT_TRUE(AudioManager::Instance().IsSoundMuted);
    EXPECT_FALSE(plat::toolkit::UIConfig::soundEnabled);
    EXPECT_EQ(plat::toolkit::UIConfig::soundVolume, 0.0f);
    // The fourth switch serves as an ordinary button here: its option flips, but the count stays
    // at 1 as the sound is off.
    TapObject(fourth);
    EXPECT_EQ(device->starts, 1);
    EXPECT_FALSE(GameSettings::Option4On);
    // This tap is made while the sound is still off and adds no click. The next tap on the fourth
    // switch is the one that takes the count from 1 to 2.
    TapObject(sound);
    EXPECT_TRUE(GameSettings::SoundOn && plat::toolkit::UIConfig::soundEnabled);
    EXPECT_EQ(plat::toolkit::UIConfig::soundVolume, 1.0f);
    EXPECT_FALSE(AudioManager::Instance().IsSoundMuted);
    TapObject(fourth);
    EXPECT_EQ(device->starts, 2) << "clicks again";
    EXPECT_TRUE(GameSettings::Option4On);

    // Vibration: off is felt not at all, on once.
    TapObject(vibration);
    EXPECT_FALSE(GameSettings::VibrationOn);
    // Switching off gives no vibration; switching back on gives one, as a sample of what was
    // turned on.
    EXPECT_EQ(plat::engine::Handheld::vibrationCount(), 0);
    TapObject(vibration);
    EXPECT_TRUE(GameSettings::VibrationOn);
    EXPECT_EQ(plat::engine::Handheld::vibrationCount(), 1);

    // The language entry opens the language list in the popup's place.
    TapObject(*panel.m_languageEntry);
    Frame();
    EXPECT_FALSE(Mediator<SettingMediator>(SettingMediator::NAME));
    EXPECT_TRUE(Mediator<LanguageSetMediator>(LanguageSetMediator::NAME));
}

TEST_F(SettingTest, TheLanguageListMarksTheCurrentLanguageAndATapAppliesAndAnnouncesItAtOnce) {
    // Sets the language without announcing it, so the log below holds only the entry from the tap.
    // The list has to find the current language by itself when it opens.
    GameSettings::SetLanguage(Japanese);
    EventCenter::Broadcast(EventId::Setting_BuildLanguageSetMediator);
    Frame();
    auto list = Mediator<LanguageSetMediator>(LanguageSetMediator::NAME);
    ASSERT_TRUE(list);
    auto& rows = *list->Panel()->m_languageList;
    ASSERT_EQ(rows.numItems(), 10);
    // The index is negative when nothing is selected, so this stops the test before it is used to
    // look up a row.
    ASSERT_GE(rows.selectedIndex(), 0);
    EXPECT_EQ(list->Items().at(rows.selectedIndex())->Language(), Japanese);
    EXPECT_EQ(list->Panel()->m_titleText->text(), "言語");
    EXPECT_EQ(list->Items().at(2)->RowButton()->title(), "Eesti");

    TapObject(*rows.GetChildAt(2));
    EXPECT_EQ(GameSettings::Language, Estonian);
    // A single entry: unlike the picker's confirm, this list sends no close event and asks for no
    // story.
    EXPECT_EQ(events->log, (std::vector<std::string>{"language 11"}));
    EXPECT_EQ(list->Panel()->m_titleText->text(), "Keel") << "the list follows the language";
    EXPECT_TRUE(Mediator<LanguageSetMediator>(LanguageSetMediator::NAME)) << "it stays open";

    TapObject(*list->Panel()->m_closeButton);
    EXPECT_FALSE(Mediator<LanguageSetMediator>(LanguageSetMediator::NAME));
}

}  // namespace
