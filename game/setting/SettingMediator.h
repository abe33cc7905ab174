#pragma once
// The settings popup: music, sound, vibration and the fourth setting as switches, the language entry (which
// opens the language list in its place) and a close button. Music and sound follow the popup's own flags,
// taken from the audio manager when the popup is made, and act on the audio at once; vibration and the
// fourth setting follow their switches. Its texts follow the language.
#include <memory>

#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GTextField.h"
#include "ui/bindings/setting/SettingLanguageLabelCom.h"
#include "ui/bindings/setting/SettingPanelCom.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class SettingMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "SettingMediator";
    static constexpr const char* TitleTextName = "titleText";
    static constexpr const char* CloseButtonName = "closeButton";
    static constexpr int TitleTextId = 1040001;
    static constexpr int LanguageTextId = 1040009;
    // The captions of rows 1 to 4: music, sound, vibration, the fourth setting.
    static constexpr int RowTextIds[4] = {1040010, 1040011, 1040012, 1040013};

    SettingMediator();

    void OnSafeAreaInset() override;
    void OnViewReady() override;
    void AddEventListeners() override;
    void InitData() override;
    void InitView() override;
    void OnShow() override {}
    void DisposeView() override;
    void OnMaskClick() override;

    void BindClicks();
    void UnbindClicks();
    void RefreshTexts();
    void OnMusicToggle();
    void OnSoundToggle();
    void OnVibrationToggle();
    void OnExtraToggle();
    void OnLanguageClick();
    void OnCloseClick();

    const std::shared_ptr<SettingPanelCom>& Panel() const { return view_; }
    bool MusicOn() const { return musicOn_; }
    bool SoundOn() const { return soundOn_; }

private:
    // In the design's declaration order.
    std::shared_ptr<SettingPanelCom> view_;
    std::shared_ptr<plat::toolkit::GTextField> titleText_;
    std::shared_ptr<plat::toolkit::GButton> musicSwitch_;
    std::shared_ptr<plat::toolkit::GButton> soundSwitch_;
    std::shared_ptr<plat::toolkit::GButton> closeButton_;
    std::shared_ptr<plat::toolkit::GButton> extraSwitch_;
    std::shared_ptr<plat::toolkit::GButton> vibrationSwitch_;
    std::shared_ptr<SettingLanguageLabelCom> languageEntry_;
    bool musicOn_ = true;
    bool soundOn_ = true;

    int closeToken_ = 0, musicToken_ = 0, soundToken_ = 0, vibrationToken_ = 0, extraToken_ = 0, languageToken_ = 0;
};

}  // namespace seekpix
