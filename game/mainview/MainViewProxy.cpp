/*
 * Turns resource and main-view events into changes of the saved user state, followed by sound,
 * analytics and update events. Everything arrives through the listeners added in OnRegister, so
 * the proxy does nothing before it is registered or after it is removed. Resource changes are
 * written first and announced second; views such as ResItemView then read the new amount back from
 * MainUserState.
 */
#include "game/mainview/MainViewProxy.h"

#include "ads/analytics/AnalyticsReporter.h"
#include "ads/analytics/AppEventsReporter.h"
#include "ads/analytics/AttributionManager.h"
#include "core/audio/AudioManager.h"
#include "core/constants/ConstStrings.h"
#include "core/events/EventCenter.h"
#include "core/log/LogManager.h"
#include "game/mainview/MainUserState.h"

namespace seekpix {

MainViewProxy::MainViewProxy() : Proxy(NAME) {}

void MainViewProxy::OnRegister() {
    EventCenter::AddListener(EventId::MainView_AddUserResource, this, &MainViewProxy::OnAddUserResource);
    EventCenter::AddListener(EventId::MainView_ReduceUserResource, this, &MainViewProxy::OnReduceUserResource);
    EventCenter::AddListener(EventId::MainView_InitMainViewData, this, &MainViewProxy::OnInitMainViewData);
    EventCenter::AddListener(EventId::MainView_EnterMainViewState, this, &MainViewProxy::OnEnterMainViewState);
    EventCenter::AddListener(EventId::Ad_OnADPlayComplete, this, &MainViewProxy::OnADPlayComplete);
    EventCenter::AddListener(EventId::AD_ADShowResultFail, this, &MainViewProxy::OnADShowResultFail);
}

// Mirrors OnRegister pair by pair. Clearing the music name makes the next entry after a new
// registration choose the default again.
void MainViewProxy::OnRemove() {
    EventCenter::RemoveListener(EventId::MainView_AddUserResource, this, &MainViewProxy::OnAddUserResource);
    EventCenter::RemoveListener(EventId::MainView_ReduceUserResource, this, &MainViewProxy::OnReduceUserResource);
    EventCenter::RemoveListener(EventId::MainView_InitMainViewData, this, &MainViewProxy::OnInitMainViewData);
    EventCenter::RemoveListener(EventId::MainView_EnterMainViewState, this, &MainViewProxy::OnEnterMainViewState);
    EventCenter::RemoveListener(EventId::Ad_OnADPlayComplete, this, &MainViewProxy::OnADPlayComplete);
    EventCenter::RemoveListener(EventId::AD_ADShowResultFail, this, &MainViewProxy::OnADShowResultFail);
    musicName_.clear();
}

// The update event carries only the type, not the amount, so the state has to change before the
// broadcast; in the other order listeners would redraw the old number.
void MainViewProxy::OnAddUserResource(UserResourceType type, int amount) {
    MainUserState::AddRes(type, amount);
    EventCenter::Broadcast<UserResourceType>(EventId::MainView_UpdateUserResource, type);
}

void MainViewProxy::OnReduceUserResource(UserResourceType type, int amount) {
    MainUserState::SubRes(type, amount);
    EventCenter::Broadcast<UserResourceType>(EventId::MainView_UpdateUserResource, type);
}

void MainViewProxy::OnEnterMainViewState(bool entered) {
    // Stored before the early return, so that leaving the view is recorded too.
    isInMainViewState_ = entered;
    if (!entered) return;
    AttributionManager::Instance().SendEvent(AttributionManager::Login);
    // The default track is filled in at the first entry only; later entries replay the name
    // already held.
    if (musicName_.empty()) musicName_ = ConstStrings::MainMusic;
    AudioManager::Instance().PlayMusic(musicName_, true);
    // The ready events go once per installation: the flag is saved with the main user state.
    if (MainUserState::FirstReadySent) return;
    LogManager::LogError(FirstReadyLogText, false);
    // The flag is set before the two reports go out, so another entry returns above and does not
    // send them again.
    MainUserState::SetFirstReadySent();
    AppEventsReporter::LogReady();
    AnalyticsReporter::LogEvent(AnalyticsReporter::Login);
}

}  // namespace seekpix
