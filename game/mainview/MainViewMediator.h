#pragma once
// The home page: the current level's picture, the play button labelled with the level counter, the gold
// counter (which opens the shop) and the settings button. Its view lives in the main menu's Home page. On the
// first arrival from the login screen it points the guide hand at the play button.
#include <memory>

#include "game/mainview/ResItemView.h"
#include "ui/bindings/mainview/MainViewPanelCom.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class GameProxy;
class LevelData;

class MainViewMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "MainViewMediator";
    static constexpr int PlayLabelTextId = 1040005;
    // The label's format: the localized word, then the level counter ("Level 7").
    static constexpr const char* PlayLabelFormat = "{} {}";
    // Where on the play button the guide hand points, in fractions of its size.
    static constexpr float GuideHandXFraction = 0.9f;
    static constexpr float GuideHandYFraction = 0.5f;

    MainViewMediator();

    void OnSafeAreaInset() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void InitData() override;
    void InitView() override;
    void OnShow() override;
    void DisposeView() override;

    const std::shared_ptr<MainViewPanelCom>& Panel() const { return panel; }
    const std::shared_ptr<LevelData>& CurrentLevel() const { return currentLevel; }
    ResItemView* GoldCounter() const { return goldCounter.get(); }

private:
    void Refresh();
    void RefreshTexts();
    void OnUpdateLevel();
    void OnSettingClick();
    void OnPlayClick();
    void OnEnterMainViewState(bool entered);

    std::shared_ptr<MainViewPanelCom> panel;
    std::unique_ptr<ResItemView> goldCounter;
    std::shared_ptr<LevelData> currentLevel;
    std::shared_ptr<GameProxy> gameProxy;

    int settingClickToken_ = 0;
    int playClickToken_ = 0;
};

}  // namespace seekpix
