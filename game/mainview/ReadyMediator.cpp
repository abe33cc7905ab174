/*
 * Runs a paged guide whose state is the selected index of the view's page controller. InitView
 * looks up the parts by name and selects page 0, OnShow lays that page out, and each click on the
 * next button advances the index and lays out again through RefreshPage. Closing goes out as
 * events, first to remove the screen and then to enter the main view.
 */
#include "game/mainview/ReadyMediator.h"

#include <string>

#include "ads/analytics/AnalyticsReporter.h"
#include "ads/analytics/AppEventsReporter.h"
#include "core/events/EventCenter.h"
#include "game/mainview/MainUserState.h"
#include "platform/toolkit/GRoot.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {

ReadyMediator::ReadyMediator()
    : BaseMediator(NAME), nativePanel(std::make_unique<NativeADPanel>(ADPlacement::NativeAD_Ready, false)) {}

// The view must exist before this runs. A child that is absent or of another type casts to null,
// which is why the parts are tested before use.
void ReadyMediator::InitView() {
    pageController = View()->GetController(PageControllerName);
    layoutController = View()->GetController(LayoutControllerName);
    pageText = std::dynamic_pointer_cast<plat::toolkit::GTextField>(View()->GetChild(PageTextName));
    tipText = std::dynamic_pointer_cast<plat::toolkit::GTextField>(View()->GetChild(TipTextName));
    nextButton = std::dynamic_pointer_cast<plat::toolkit::GButton>(View()->GetChild(NextButtonName));
    closeButton = std::dynamic_pointer_cast<plat::toolkit::GButton>(View()->GetChild(CloseButtonName));
    adArea = std::dynamic_pointer_cast<plat::toolkit::GComponent>(View()->GetChild(AdAreaName));
    if (pageController) pageController->SetSelectedIndex(0, false);
    // The ad panel is attached only when the view has an area for it.
    if (adArea) {
        adArea->SetVisible(true);
        nativePanel->Init(adArea, AdAreaName);
    }
    if (nextButton) nextClickToken_ = nextButton->onClick.Add([this](plat::toolkit::EventContext&) { OnNextClick(); });
    if (closeButton)
        closeClickToken_ = closeButton->onClick.Add([this](plat::toolkit::EventContext&) { OnCloseClick(); });
}

void ReadyMediator::OnShow() { RefreshPage(); }

// Lays out whichever page the controller has selected, so it must run after every index change.
// Without a controller the page counts as 0.
void ReadyMediator::RefreshPage() {
    const int page = pageController ? pageController->selectedIndex() : 0;
    if (const auto it = pageTextIds.find(page); it != pageTextIds.end() && it->second >= 0 && pageText)
        pageText->SetText(GameUtil::GetText(it->second));
    // Pages are counted from 0: pages 0 and 3 use layout 1, pages 1 and 2 use layout 0.
    const bool firstOrLast = page == 0 || page == 3;
    if (layoutController) layoutController->SetSelectedIndex(firstOrLast ? 1 : 0);
    // On the middle pages the close button is measured up from the root's bottom edge: a root
    // height of 1920 and a button height of 80 give y = 1920 - 80 - 35 = 1805.
    if (!firstOrLast && closeButton)
        closeButton->SetY(plat::toolkit::GRoot::inst().height() - closeButton->height() - CloseButtonBottomMargin);
    // Marker children are named from 1, so page 0 looks for "1". A marker at y 300 with height 50
    // puts the text at 450; without a marker the text stays where it is.
    if (const auto marker = View()->GetChild(std::to_string(page + 1)); marker && pageText)
        pageText->SetY(marker->y() + marker->height() + TextBelowMarker);
    turningPage = false;
}

void ReadyMediator::OnNextClick() {
    // The flag ignores a click that arrives while a page change is still being handled;
    // RefreshPage clears it as its last step.
    if (turningPage || !pageController) return;
    turningPage = true;
    pageController->SetSelectedIndex(pageController->selectedIndex() + 1);
    RefreshPage();
}

void ReadyMediator::OnCloseClick() {
    // Closing removes this screen: what follows uses nothing of it.
    EventCenter::Broadcast(EventId::MainView_CloseRedayMediator);
    EventCenter::Broadcast<bool>(EventId::MainView_EnterMainViewState, true);
    MainUserState::SetFirstReadySent();
    AppEventsReporter::LogReady();
    AnalyticsReporter::LogEvent(AnalyticsReporter::Login);
}

void ReadyMediator::DisposeView() {
    if (nextButton) nextButton->onClick.Remove(nextClickToken_);
    if (closeButton) closeButton->onClick.Remove(closeClickToken_);
    if (nativePanel) nativePanel->Dispose();
}

}  // namespace seekpix
