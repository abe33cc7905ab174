/*
 * Builds a pager item for each page key and puts the views of other controllers into those items.
 * Showing the menu selects Home and broadcasts a build request; the facade answers with the Home
 * controller, which comes in through OnBuildBannerPanel like the others. That method files the
 * controller in hostedPanels and attaches its view to the matching entry of pages, so the pages
 * must be rendered before a controller announces itself. The Shop and Pictures tabs request their
 * controller while none is hosted, and the close events erase the entry so that a later click
 * requests a new one.
 */
#include "game/mainview/MainBannerMenuMediator.h"

#include "core/events/EventCenter.h"
#include "core/framework/MediatorUtil.h"
#include "core/timers/TimerUtil.h"
#include "game/mainview/MainViewProxy.h"
#include "game/shop/ShopOpenType.h"
#include "platform/engine/Exceptions.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/Transition.h"

namespace seekpix {

// The order of the keys is the page index: RenderPage reads the key at a list index and compares
// the same index with MainViewType, so keys and enum must change together.
MainBannerMenuMediator::MainBannerMenuMediator()
    : BaseMediator(NAME),
      goHolder(std::make_unique<UIGoHolder>()),
      pageKeys{HomePageKey, ShopPageKey, PicturesPageKey, LockPageKey} {}

// Listeners are registered with the raw this. Each event and method pair here needs its twin in
// RemoveEventListeners.
void MainBannerMenuMediator::AddEventListeners() {
    EventCenter::AddListener(EventId::MainView_OnBuildBannerPanel, this, &MainBannerMenuMediator::OnBuildBannerPanel);
    EventCenter::AddListener(EventId::Shop_CloseShopMediator, this, &MainBannerMenuMediator::OnCloseShopMediator);
    EventCenter::AddListener(EventId::Collection_CloseCollectionMediator, this,
                             &MainBannerMenuMediator::OnCloseCollectionMediator);
    EventCenter::AddListener(EventId::MianView_SwitchMainViewType, this, &MainBannerMenuMediator::OnSwitchMainViewType);
}

void MainBannerMenuMediator::RemoveEventListeners() {
    EventCenter::RemoveListener(EventId::MainView_OnBuildBannerPanel, this,
                                &MainBannerMenuMediator::OnBuildBannerPanel);
    EventCenter::RemoveListener(EventId::Shop_CloseShopMediator, this, &MainBannerMenuMediator::OnCloseShopMediator);
    EventCenter::RemoveListener(EventId::Collection_CloseCollectionMediator, this,
                                &MainBannerMenuMediator::OnCloseCollectionMediator);
    EventCenter::RemoveListener(EventId::MianView_SwitchMainViewType, this,
                                &MainBannerMenuMediator::OnSwitchMainViewType);
}

void MainBannerMenuMediator::InitData() {
    mainViewProxy = MediatorUtil::Retrieve<MainViewProxy>(this, MainViewProxy::NAME);
    // The facade does not open the menu; it opens itself.
    Open();
}

void MainBannerMenuMediator::InitView() {
    panel = plat::toolkit::CastObject<MainBannerMenuPanelCom>(View(), "main menu view");
    // BindClicks and BuildPages use panel unchecked, so they may run only after this test. The
    // methods that events and callers reach later test panel again, because a failed cast leaves
    // it null.
    if (!panel) return;
    // The pages change by the tabs only, never by a swipe.
    if (panel->m_pageList) {
        panel->m_pageList->onTouchBegin.Clear();
        panel->m_pageList->onTouchMove.Clear();
    }
    if (panel->m_lockTab) panel->m_lockTab->SetTouchable(false);
    BindClicks();
    BuildPages();
}

void MainBannerMenuMediator::OnShow() {
    if (panel && panel->m_page) {
        panel->m_page->SetSelectedIndex(static_cast<int>(MainViewType::Home), false);
        // Read back from the controller, so currentTab records the page really selected.
        currentTab = panel->m_page->selectedIndex();
    }
    EventCenter::Broadcast(EventId::MainView_BuildMainViewMediator);
}

// Unbinding comes first while the panel is still held, and the timer goes because its callback
// uses this. Just the constructor fills pageKeys, so a disposed mediator cannot build its pages
// again; the facade makes a new one for the next menu.
void MainBannerMenuMediator::DisposeView() {
    UnbindClicks();
    if (introTimerId != 0) TimerUtil::RemoveTimer(introTimerId);
    introTimerId = 0;
    pageKeys.clear();
    pages.clear();
    hostedPanels.clear();
    if (goHolder) goHolder->ReleaseAll();
    goHolder.reset();
}

void MainBannerMenuMediator::BindClicks() {
    // The lambdas capture this, so their tokens are kept for UnbindClicks. A child missing from
    // the panel is skipped here and there alike.
    if (panel->m_page)
        pageChangedToken_ = panel->m_page->onChanged.Add([this](plat::toolkit::EventContext&) { OnPageChanged(); });
    if (panel->m_homeTab)
        homeClickToken_ = panel->m_homeTab->onClick.Add([this](plat::toolkit::EventContext&) { OnHomeTabClick(); });
    if (panel->m_shopTab)
        shopClickToken_ = panel->m_shopTab->onClick.Add([this](plat::toolkit::EventContext&) { OnShopTabClick(); });
    if (panel->m_lockTab)
        lockClickToken_ = panel->m_lockTab->onClick.Add([this](plat::toolkit::EventContext&) { OnLockTabClick(); });
    if (panel->m_picturesTab)
        picturesClickToken_ =
            panel->m_picturesTab->onClick.Add([this](plat::toolkit::EventContext&) { OnPicturesTabClick(); });
}

void MainBannerMenuMediator::UnbindClicks() {
    if (!panel) return;
    if (panel->m_page) panel->m_page->onChanged.Remove(pageChangedToken_);
    if (panel->m_homeTab) panel->m_homeTab->onClick.Remove(homeClickToken_);
    if (panel->m_shopTab) panel->m_shopTab->onClick.Remove(shopClickToken_);
    if (panel->m_lockTab) panel->m_lockTab->onClick.Remove(lockClickToken_);
    if (panel->m_picturesTab) panel->m_picturesTab->onClick.Remove(picturesClickToken_);
}

void MainBannerMenuMediator::BuildPages() {
    pages.clear();
    if (!panel->m_pageList) return;
    auto& list = *panel->m_pageList;
    list.RemoveChildrenToPool();
    // The renderer must be in place before the count is set, so that the items are drawn through
    // RenderPage, which fills pages and raises pagesReady.
    list.itemRenderer = [this](int index, const std::shared_ptr<plat::toolkit::GObject>& item) { RenderPage(index, item); };
    list.SetNumItems(static_cast<int>(pageKeys.size()));
}

void MainBannerMenuMediator::RenderPage(int index, const std::shared_ptr<plat::toolkit::GObject>& item) {
    const std::string& key = pageKeys.at(static_cast<std::size_t>(index));
    const auto& root = plat::toolkit::GRoot::inst();
    item->SetSize(root.width(), root.height());
    // The Lock page takes no room in the pager.
    if (index == static_cast<int>(MainViewType::Lock)) item->SetSize(0, root.height());
    pages[key] = std::static_pointer_cast<plat::toolkit::GComponent>(item);
    auto button = std::dynamic_pointer_cast<plat::toolkit::GButton>(item);
    // Stops on a wrongly built page item at once, naming the page key, as the title and click
    // handlers below need a button.
    if (!button) throw plat::engine::InvalidCastException("main menu page " + key + " is not a button");
    button->SetTitle(key);
    button->onClick.Clear();
    // The map counts distinct keys, so rendering one index twice does not count double. With four
    // keys the flag stays false at sizes 1 to 3 and turns true at 4.
    if (pages.size() == pageKeys.size()) pagesReady = true;
}

void MainBannerMenuMediator::OnBuildBannerPanel(std::string key, std::shared_ptr<BaseMediator> mediator) {
    // The first live controller under a key keeps the place until its entry is erased; a repeated
    // announcement changes nothing, so a view is not added twice.
    if (!mediator || key.empty() || IsHosted(key)) return;
    hostedPanels[key] = mediator;
    if (!pagesReady) return;
    const auto page = pages.find(key);
    // A key outside pageKeys is a mistake in the sender and throws instead of being dropped
    // silently.
    if (page == pages.end()) throw plat::engine::KeyNotFoundException("main menu has no page " + key);
    if (!mediator->View()) return;
    page->second->AddChild(mediator->View());
    // The view takes the size RenderPage gave its page, which is the full root size except for the
    // Lock page with its width of 0.
    mediator->View()->SetSize(page->second->width(), page->second->height());
}

bool MainBannerMenuMediator::IsHosted(const std::string& key) const {
    if (key.empty()) return false;
    // Looks up with find, since operator[] would insert an empty entry for each key asked about.
    const auto it = hostedPanels.find(key);
    return it != hostedPanels.end() && it->second;
}

// Erasing makes IsHosted false again. Without it the next Shop click would request nothing, and a
// new controller would be turned away as a duplicate. Erasing an absent key does nothing.
void MainBannerMenuMediator::OnCloseShopMediator() { hostedPanels.erase(ShopPageKey); }

void MainBannerMenuMediator::OnCloseCollectionMediator() { hostedPanels.erase(PicturesPageKey); }

void MainBannerMenuMediator::OnSwitchMainViewType(MainViewType type) {
    if (!panel || !panel->m_page) return;
    // A request for the page already shown ends here, before the Shop request below.
    if (panel->m_page->selectedIndex() == static_cast<int>(type)) return;
    panel->m_page->SetSelectedIndex(static_cast<int>(type), true);
    currentTab = panel->m_page->selectedIndex();
    // With a live Shop controller hosted, the switch just turns the page; otherwise the facade of
    // the shop is asked to build one as well.
    if (type == MainViewType::Shop && !IsHosted(ShopPageKey))
        EventCenter::Broadcast<ShopOpenType>(EventId::Shop_BuildShopMediator, ShopOpenType::Main);
}

void MainBannerMenuMediator::SwitchTab(int page) {
    if (!panel || !panel->m_page) return;
    if (panel->m_page->selectedIndex() != currentTab) panel->m_page->SetSelectedIndex(page, false);
}

void MainBannerMenuMediator::OnHomeTabClick() { SwitchTab(static_cast<int>(MainViewType::Home)); }

void MainBannerMenuMediator::OnLockTabClick() { SwitchTab(static_cast<int>(MainViewType::Lock)); }

void MainBannerMenuMediator::OnShopTabClick() {
    SwitchTab(static_cast<int>(MainViewType::Shop));
    // Checked at each click, whether or not the pager moved, so a shop closed while its page was
    // selected is requested again.
    if (!IsHosted(ShopPageKey)) EventCenter::Broadcast<ShopOpenType>(EventId::Shop_BuildShopMediator, ShopOpenType::Main);
}

void MainBannerMenuMediator::OnPicturesTabClick() {
    SwitchTab(static_cast<int>(MainViewType::Pictures));
    if (!IsHosted(PicturesPageKey)) EventCenter::Broadcast(EventId::Collection_BuildCollectionMediator);
}

// The delayed path plays m_intro from the timer and then turns the panel's touch on; the direct
// path plays m_introDelayed and uses no timer.
void MainBannerMenuMediator::PlayIntro(bool delayed) {
    if (delayed) {
        StartIntroTimer();
        return;
    }
    if (panel && panel->m_introDelayed) panel->m_introDelayed->Play();
}

void MainBannerMenuMediator::StartIntroTimer() {
    // The id is kept so that DisposeView can cancel the callback, which uses this.
    introTimerId = TimerUtil::AddTimer([this] { OnIntroTimer(); }, IntroDelaySeconds, TimerUnit::Second, 1);
}

void MainBannerMenuMediator::OnIntroTimer() {
    // The timer has run its single time, so the id goes back to 0, the value DisposeView reads as
    // no timer to remove.
    introTimerId = 0;
    if (!panel || !panel->m_intro) return;
    // The panel holds the transition, and the transition holds this callback, so a strong pointer
    // here could keep the panel alive in a cycle. If the panel is gone when the intro ends, lock
    // gives null and nothing happens.
    std::weak_ptr<MainBannerMenuPanelCom> weak = panel;
    panel->m_intro->Play([weak] {
        if (const auto shown = weak.lock()) shown->SetTouchable(true);
    });
}

}  // namespace seekpix
