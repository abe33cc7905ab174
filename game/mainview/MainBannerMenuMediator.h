#pragma once
// The main menu: a full-screen pager of four pages (Home, Shop, Pictures, Lock) over a tab bar. Each page
// hosts the view of another module's screen controller, which announces itself with MainView_OnBuildBannerPanel
// (its page key and itself); the page keys are those controllers' registration names. The Lock page takes no
// room and its tab never reacts. Built each time the main scene is entered; it opens itself.
//
// MainView_OnBuildBannerPanel carries (std::string, std::shared_ptr<BaseMediator>): senders broadcast with
// exactly these types, or the menu never hears them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/mainview/MainViewType.h"
#include "ui/bindings/mainview/MainBannerMenuPanelCom.h"
#include "ui/framework/BaseMediator.h"
#include "ui/framework/UIGoHolder.h"

namespace seekpix {

class MainViewProxy;

class MainBannerMenuMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "MainBannerMenuMediator";
    static constexpr const char* HomePageKey = "MainViewMediator";
    static constexpr const char* ShopPageKey = "ShopMediator";
    static constexpr const char* PicturesPageKey = "CollectionMediator";
    static constexpr const char* LockPageKey = "LockPage";
    static constexpr double IntroDelaySeconds = 2;

    MainBannerMenuMediator();

    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void InitData() override;
    void InitView() override;
    void OnShow() override;
    void DisposeView() override;

    // Key not empty and a live controller's view hosted under it.
    bool IsHosted(const std::string& key) const;
    // Sets the pager to the page unless the pager already differs from the page recorded last; the recorded
    // page stays.
    void SwitchTab(int page);
    // The panel's intro, at once or after IntroDelaySeconds.
    void PlayIntro(bool delayed);

    int CurrentTab() const { return currentTab; }
    bool PagesReady() const { return pagesReady; }
    const std::map<std::string, std::shared_ptr<plat::toolkit::GComponent>>& Pages() const { return pages; }
    const std::shared_ptr<MainBannerMenuPanelCom>& Panel() const { return panel; }

private:
    void BindClicks();
    void UnbindClicks();
    void BuildPages();
    void RenderPage(int index, const std::shared_ptr<plat::toolkit::GObject>& item);
    void OnBuildBannerPanel(std::string key, std::shared_ptr<BaseMediator> mediator);
    void OnCloseShopMediator();
    void OnCloseCollectionMediator();
    void OnSwitchMainViewType(MainViewType type);
    void OnPageChanged() {}
    void OnHomeTabClick();
    void OnShopTabClick();
    void OnLockTabClick();
    void OnPicturesTabClick();
    void StartIntroTimer();
    void OnIntroTimer();

    std::shared_ptr<MainViewProxy> mainViewProxy;
    std::shared_ptr<MainBannerMenuPanelCom> panel;
    std::unique_ptr<UIGoHolder> goHolder;
    int currentTab = 0;
    int introTimerId = 0;
    std::vector<std::string> pageKeys;
    std::map<std::string, std::shared_ptr<plat::toolkit::GComponent>> pages;
    bool pagesReady = false;
    std::map<std::string, std::shared_ptr<BaseMediator>> hostedPanels;

    // Tokens of the click handlers, so that unbinding takes out exactly these.
    int pageChangedToken_ = 0;
    int homeClickToken_ = 0;
    int shopClickToken_ = 0;
    int lockClickToken_ = 0;
    int picturesClickToken_ = 0;
};

}  // namespace seekpix
