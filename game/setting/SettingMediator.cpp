/*
 * Connects the settings popup's switches to GameSettings, AudioManager and the toolkit's sound
 * configuration. InitView finds the controls, shows the current values and only then binds the
 * clicks. Every bound click leaves a token, which DisposeView uses to remove the handler. Captions
 * come from RefreshTexts, which runs when the view is ready and again after a language change. The
 * popup does not remove itself: it broadcasts the close event.
 */
#include "game/setting/SettingMediator.h"

#include "core/audio/AudioManager.h"
#include "core/events/EventCenter.h"
#include "core/userdata/GameSettings.h"
#include "platform/toolkit/UIConfig.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {
namespace {

// A missing row gives a null switch, which the code below skips.
std::shared_ptr<plat::toolkit::GButton> SwitchOf(const std::shared_ptr<SettingToggleRowCom>& row) {
    return row ? row->m_switchButton : nullptr;
}

using Handler = void (SettingMediator::*)();

// Returns the token needed to remove the handler, or 0 when there is no object. The handler holds
// a raw pointer to the mediator, so it has to be unbound before the mediator is destroyed.
int Bind(const std::shared_ptr<plat::toolkit::GObject>& object, SettingMediator* self, Handler handler) {
    if (!object) return 0;
    return object->onClick.Add([self, handler](plat::toolkit::EventContext&) { (self->*handler)(); });
}

// Clears the caller's token through the reference, so calling it twice is harmless.
void Unbind(const std::shared_ptr<plat::toolkit::GObject>& object, int& token) {
    if (object && token) object->onClick.Remove(token);
    token = 0;
}

}  // namespace

SettingMediator::SettingMediator()
    : BaseMediator(NAME),
      musicOn_(!AudioManager::Instance().IsMusicMuted),
      soundOn_(!AudioManager::Instance().IsSoundMuted) {}

void SettingMediator::OnSafeAreaInset() {
    if (view_ && view_->m_insetGraph) view_->m_insetGraph->SetY(SafeAreaTop());
}

void SettingMediator::OnViewReady() { RefreshTexts(); }

void SettingMediator::AddEventListeners() {
    AddEventListener(EventId::Setting_SetLanguageComplete, Callback<>(this, &SettingMediator::OnViewReady));
}

void SettingMediator::InitData() { Open(); }

void SettingMediator::InitView() {
    view_ = std::dynamic_pointer_cast<SettingPanelCom>(View());
    if (!view_) return;
    view_->SetOpaque(true);
    titleText_ = std::dynamic_pointer_cast<plat::toolkit::GTextField>(view_->GetChild(TitleTextName));
    // Rows are tied to settings by position, and RowTextIds follows the same order; a change to
    // one needs the other changed too.
    musicSwitch_ = SwitchOf(view_->m_row1);
    soundSwitch_ = SwitchOf(view_->m_row2);
    vibrationSwitch_ = SwitchOf(view_->m_row3);
    extraSwitch_ = SwitchOf(view_->m_row4);
    closeButton_ = std::dynamic_pointer_cast<plat::toolkit::GButton>(view_->GetChild(CloseButtonName));
    languageEntry_ = view_->m_languageEntry;

    if (closeButton_) closeButton_->SetVisible(true);
    if (soundSwitch_) soundSwitch_->SetSelected(soundOn_);
    if (musicSwitch_) musicSwitch_->SetSelected(musicOn_);
    if (titleText_) titleText_->SetText(GameUtil::GetText(TitleTextId));
    if (extraSwitch_) extraSwitch_->SetSelected(GameSettings::Option4On);
    if (vibrationSwitch_) vibrationSwitch_->SetSelected(GameSettings::VibrationOn);
    // Comes last because BindClicks uses the members found above; a control that was not found
    // gets token 0.
    BindClicks();
}

void SettingMediator::DisposeView() { UnbindClicks(); }

void SettingMediator::OnMaskClick() { EventCenter::Broadcast(EventId::Setting_CloseSettingViewMediator); }

void SettingMediator::BindClicks() {
    closeToken_ = Bind(closeButton_, this, &SettingMediator::OnCloseClick);
    musicToken_ = Bind(musicSwitch_, this, &SettingMediator::OnMusicToggle);
    soundToken_ = Bind(soundSwitch_, this, &SettingMediator::OnSoundToggle);
    vibrationToken_ = Bind(vibrationSwitch_, this, &SettingMediator::OnVibrationToggle);
    extraToken_ = Bind(extraSwitch_, this, &SettingMediator::OnExtraToggle);
    languageToken_ = Bind(languageEntry_, this, &SettingMediator::OnLanguageClick);
}

void SettingMediator::UnbindClicks() {
    Unbind(closeButton_, closeToken_);
    Unbind(musicSwitch_, musicToken_);
    Unbind(soundSwitch_, soundToken_);
    Unbind(vibrationSwitch_, vibrationToken_);
    Unbind(extraSwitch_, extraToken_);
    Unbind(languageEntry_, languageToken_);
}

// Row i takes RowTextIds[i], so m_row3, at i = 2, gets 1040012, the vibration caption.
void SettingMediator::RefreshTexts() {
    if (!view_) return;
    if (view_->m_titleText) view_->m_titleText->SetText(GameUtil::GetText(TitleTextId));
    const std::shared_ptr<SettingToggleRowCom> rows[4] = {view_->m_row1, view_->m_row2, view_->m_row3, view_->m_row4};
    for (int i = 0; i < 4; ++i)
        if (rows[i]) rows[i]->SetTitle(GameUtil::GetText(RowTextIds[i]));
    if (view_->m_languageEntry) view_->m_languageEntry->SetTitle(GameUtil::GetText(LanguageTextId));
}

void SettingMediator::OnMusicToggle() {
    // Flips the popup's own flag without reading the switch, so the two agree only while each
    // click changes the switch once.
    musicOn_ = !musicOn_;
    GameSettings::SetMusic(musicOn_);
    AudioManager::Instance().SetMusicMute(!musicOn_);
}

void SettingMediator::OnSoundToggle() {
    soundOn_ = !soundOn_;
    AudioManager::Instance().SetSoundMute(!soundOn_);
    // Toolkit sounds have their own enable flag and volume besides the audio manager's mute, so
    // all three change together: off means muted, disabled and volume 0.
    plat::toolkit::UIConfig::soundEnabled = soundOn_;
    GameSettings::SetSound(soundOn_);
    plat::toolkit::UIConfig::soundVolume = soundOn_ ? 1.0f : 0.0f;
}

void SettingMediator::OnVibrationToggle() {
    // Takes the value from the switch, so it relies on the switch having its new state when the
    // click handler runs.
    if (vibrationSwitch_) GameSettings::SetVibration(vibrationSwitch_->selected());
}

void SettingMediator::OnExtraToggle() {
    if (extraSwitch_) GameSettings::SetOption4(extraSwitch_->selected());
}

void SettingMediator::OnLanguageClick() {
    // The list is built before this popup closes. The close event makes SettingFacade remove this
    // mediator, so it stays the last statement and no member is used after it.
    EventCenter::Broadcast(EventId::Setting_BuildLanguageSetMediator);
    EventCenter::Broadcast(EventId::Setting_CloseSettingViewMediator);
}

void SettingMediator::OnCloseClick() { EventCenter::Broadcast(EventId::Setting_CloseSettingViewMediator); }

}  // namespace seekpix
