/*
 * Binds the home page's widgets to the current level and turns its clicks into events. InitData
 * caches the game proxy, InitView casts the view and wires the gold counter and the two buttons,
 * and OnShow draws the page. From then on a level update redraws both label and picture, while a
 * language change redraws the label alone. DisposeView undoes what InitView wired.
 */
#include "game/mainview/MainViewMediator.h"

#include <fmt/format.h>

#include "core/events/EventCenter.h"
#include "core/framework/MediatorUtil.h"
#include "game/game/GameProxy.h"
#include "game/game/LevelData.h"
#include "game/loading/LoadingType.h"
#include "game/mainview/MainUserState.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Vector2.h"
#include "platform/toolkit/GRoot.h"
#include "ui/helpers/AppConstants.h"
#include "ui/helpers/GameUtil.h"
#include "ui/helpers/UIHelper.h"

namespace seekpix {

// NAME is passed as the counter's owner, and ResItemView opens the shop only for owner names it
// knows. If NAME changes, ResItemView::HomeOwner has to change with it, or clicks on the gold
// counter do nothing.
MainViewMediator::MainViewMediator()
    : BaseMediator(NAME), goldCounter(std::make_unique<ResItemView>(UserResourceType::Gold, true, NAME)) {}

void MainViewMediator::OnSafeAreaInset() {
    if (panel && panel->m_topBar) panel->m_topBar->SetY(SafeAreaTop());
}

void MainViewMediator::AddEventListeners() {
    EventCenter::AddListener(EventId::Game_UpdateLevel, this, &MainViewMediator::OnUpdateLevel);
    EventCenter::AddListener(EventId::Setting_SetLanguageComplete, this, &MainViewMediator::RefreshTexts);
    EventCenter::AddListener(EventId::MainView_EnterMainViewState, this, &MainViewMediator::OnEnterMainViewState);
}

// Each event and handler pair must match one in AddEventListeners, because the listeners are bound
// to this object's address.
void MainViewMediator::RemoveEventListeners() {
    EventCenter::RemoveListener(EventId::Game_UpdateLevel, this, &MainViewMediator::OnUpdateLevel);
    EventCenter::RemoveListener(EventId::Setting_SetLanguageComplete, this, &MainViewMediator::RefreshTexts);
    EventCenter::RemoveListener(EventId::MainView_EnterMainViewState, this, &MainViewMediator::OnEnterMainViewState);
}

void MainViewMediator::InitData() {
    gameProxy = MediatorUtil::Retrieve<GameProxy>(this, GameProxy::NAME);
    // A missing proxy is tolerated here; Refresh is where it becomes an error.
    if (gameProxy) currentLevel = gameProxy->CurrentLevel;
}

void MainViewMediator::InitView() {
    panel = plat::toolkit::CastObject<MainViewPanelCom>(View(), "home page view");
    // Everything below dereferences the panel, so opening stops here when the view is absent.
    if (!panel) throw plat::engine::InvalidStateException("the home page has no view");
    if (panel->m_goldCounter && goldCounter) goldCounter->Init(panel->m_goldCounter, NAME);
    if (panel->m_settingButton)
        settingClickToken_ = panel->m_settingButton->onClick.Add([this](plat::toolkit::EventContext&) { OnSettingClick(); });
    if (panel->m_playButton)
        playClickToken_ = panel->m_playButton->onClick.Add([this](plat::toolkit::EventContext&) { OnPlayClick(); });
}

void MainViewMediator::OnShow() { Refresh(); }

void MainViewMediator::DisposeView() {
    if (panel && panel->m_settingButton) panel->m_settingButton->onClick.Remove(settingClickToken_);
    if (panel && panel->m_playButton) panel->m_playButton->onClick.Remove(playClickToken_);
    // Dispose comes before the reset so that the counter can drop its listeners and stop a running
    // count-up while it still exists. Only the constructor creates the counter, so GoldCounter()
    // returns null from here on.
    if (goldCounter) goldCounter->Dispose();
    goldCounter.reset();
}

void MainViewMediator::RefreshTexts() {
    if (!panel || !panel->m_playButton || !panel->m_playButton->m_title) return;
    panel->m_playButton->m_title->SetText(
        fmt::format(fmt::runtime(PlayLabelFormat), GameUtil::GetText(PlayLabelTextId), MainUserState::LevelCounter));
}

void MainViewMediator::Refresh() {
    RefreshTexts();
    if (!gameProxy) throw plat::engine::InvalidStateException("the home page has no game proxy");
    // Read again at every refresh, since the proxy may hold another level by now.
    currentLevel = gameProxy->CurrentLevel;
    // The label is already up to date at this point; a level without a picture leaves the previous
    // picture showing.
    if (!currentLevel || !currentLevel->Picture || !panel->m_pictureFrame || !panel->m_pictureFrame->m_picture) return;
    UIHelper::SetSprite(panel->m_pictureFrame->m_picture->m_pictureLoader.get(), currentLevel->Picture->GetSprite());
}

void MainViewMediator::OnUpdateLevel() { Refresh(); }

void MainViewMediator::OnSettingClick() { EventCenter::Broadcast(EventId::Setting_BuildSettingViewMediator); }

void MainViewMediator::OnPlayClick() {
    // The level is reset before the curtain starts to cover the switch.
    EventCenter::Broadcast(EventId::Game_Start2Game);
    EventCenter::Broadcast<LoadingType>(EventId::Loading_BuildLoadingMediator, LoadingType::Main2Game);
}

void MainViewMediator::OnEnterMainViewState(bool entered) {
    // Leaving the main view, or arriving from anywhere but the login screen, shows no hand.
    if (!entered || !AppConstants::EnteredFromLogin) return;
    if (!panel || !panel->m_playButton) return;
    const auto& button = *panel->m_playButton;
    // The target is measured from the button's top-left corner in root coordinates: with the
    // corner at (100, 600) and a size of 200 by 80, the hand points at (280, 640).
    const auto corner = button.LocalToRoot({0, 0});
    const plat::engine::Vector2 position{corner.x + GuideHandXFraction * button.width(),
                                         corner.y + GuideHandYFraction * button.height()};
    EventCenter::Broadcast<plat::engine::Vector2, bool>(EventId::Game_ShowGuideHand, position, false);
}

}  // namespace seekpix
