#include <gtest/gtest.h>

#include "support/ui/UITestEnvironment.h"
#include "config/tables/LanguageTextConfig.h"
#include "core/events/EventCenter.h"
#include "core/userdata/GameSettings.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/TextSource.h"
#include "ui/helpers/ViewTexts.h"

using namespace seekpix;

namespace {

class ViewTextsTest : public uitest::UILayerTest {
protected:
    void SetUp() override {
        UILayerTest::SetUp();
        auto row = std::make_shared<LanguageTextConfigData>();
        row->Id = kTextId;
        row->Text1 = "Home";
        row->Text5 = "Accueil";
        row->Text9 = "Trang chủ";
        LanguageTextConfig::Instance().Rows.Put(kTextId, row);
        previousLanguage_ = GameSettings::Language;
    }
    void TearDown() override {
        GameSettings::Language = previousLanguage_;
        plat::toolkit::TextSource::Set(nullptr);
        UILayerTest::TearDown();
    }
    static constexpr int kTextId = 999002;

private:
    int previousLanguage_ = 0;
};

// A text named by id shows the table's text in the current language, and every view on the screen shows the
// new language's at the language change the settings announce; a text of its own is left alone.
TEST_F(ViewTextsTest, NamedTextsFollowTheLanguageOnEveryShownView) {
    ViewTexts::Install();
    ViewTexts::Install();  // installing twice still listens once
    auto panel = std::make_shared<plat::toolkit::GComponent>();
    auto button = std::make_shared<plat::toolkit::GButton>();
    button->textId = kTextId;
    auto own = std::make_shared<plat::toolkit::GTextField>();
    own->SetText("42");
    panel->AddChild(button);
    panel->AddChild(own);
    plat::toolkit::GRoot::inst().AddChild(panel);

    GameSettings::Language = 14;  // French
    plat::toolkit::TextSource::Apply(*button);
    EXPECT_EQ(button->title(), "Accueil");

    GameSettings::Language = 39;  // Vietnamese
    EventCenter::Broadcast(EventId::Setting_SetLanguageComplete);
    EXPECT_EQ(button->title(), "Trang chủ");
    EXPECT_EQ(own->text(), "42");

    GameSettings::Language = 22;  // Japanese: the row has no Japanese text, and the shown one stays
    EventCenter::Broadcast(EventId::Setting_SetLanguageComplete);
    EXPECT_EQ(button->title(), "Trang chủ");
    plat::toolkit::GRoot::inst().RemoveChild(*panel);
}

}  // namespace
