#pragma once
// The level-complete screen: the title with the number of the level just completed, the reward of 30 gold
// that flies as coins into the screen's gold counter once the show transition ends, the two finish sounds,
// and four buttons: next level (through the pre-interstitial popup), home (behind the curtain, with an
// interstitial), saving the picture (a rewarded video the first time) and settings. It takes touches from the
// frame after it opens (never the tap on the last item itself) while no coins fly.
#include <cstdint>
#include <memory>
#include <string>

#include "ads/ADPlacement.h"
#include "game/game/LevelData.h"
#include "game/mainview/ResItemView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "ui/bindings/finish/FinishPanelCom.h"
#include "ui/framework/BaseMediator.h"
#include "ui/framework/UIGoHolder.h"

namespace seekpix {

class GameProxy;

class FinishMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "FinishMediator";
    static constexpr int TitleTextId = 1040014;
    static constexpr int NextTextId = 1040004;
    // The reward label's icon, where the coins start.
    static constexpr const char* RewardIconName = "icon";
    static constexpr const char* RewardTextFormat = "+{0}";
    static constexpr double SecondSoundDelaySeconds = 0.8;
    static constexpr float EffectScale = 100;

    FinishMediator();

    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void InitData() override;
    void InitView() override;
    void OnViewReady() override;
    void OnSafeAreaInset() override;
    void OnShow() override;
    void DisposeView() override;

    void RefreshTexts();
    void OnShown();
    void OnPanelShown();
    void OnUpdateBeautyInfo(std::int32_t pictureId);
    void OnStartPlayGoldAnima();
    void OnPlayGoldAnimaComplete();
    void OnNextClick();
    void ShowNextInterstitial();
    void GoNextLevel();
    void OnHomeClick();
    void OnDownloadClick();
    void OnSettingClick();
    void OnADPlayComplete(ADPlacement placement, int parameter);
    void OnADShowResultFail(int placement);

    // --- kept with the class; nothing calls these ----------------------------------------------------------
    void CloseSelf();
    plat::engine::Ref<plat::engine::SceneObject> LoadEffect(const std::string& path);

    const std::shared_ptr<FinishPanelCom>& Panel() const { return panel_; }
    const std::shared_ptr<LevelData>& Level() const { return level_; }
    const std::shared_ptr<ResItemView>& GoldCounter() const { return goldCounter_; }
    bool IsAdBusy() const { return isAdBusy_; }

private:
    void BindButtons();
    void UnbindButtons();
    std::weak_ptr<FinishMediator> Weak();

    std::shared_ptr<FinishPanelCom> panel_;
    std::shared_ptr<GameProxy> proxy_;
    std::int32_t unused_ = 0;  // kept with the class; nothing uses it
    std::unique_ptr<UIGoHolder> effectHolder_;
    std::shared_ptr<LevelData> level_;
    // The level counter when the screen opened, before the completion raised it: a language change later
    // retitles the screen with the level just completed, not the next one.
    std::int32_t completedCounter_ = 0;
    bool isAdBusy_ = false;
    std::shared_ptr<ResItemView> goldCounter_;

    int secondSoundTimerId_ = 0;
    int touchTimerId_ = 0;
    int homeToken_ = 0;
    int nextToken_ = 0;
    int downloadToken_ = 0;
    int settingToken_ = 0;
};

}  // namespace seekpix
