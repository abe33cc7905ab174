#pragma once
// The out-of-hearts popup: revive through a rewarded video (the level gets its 3 hearts back when the video
// has been watched) or retry (the level starts again at once, then an interstitial). Opened by the HUD when
// the last heart is lost; closed through Game_CloseGameFailMediator. It takes touches from the frame after it
// opens, so that the tap that lost the last heart never also presses one of its buttons.
#include <memory>

#include "ads/ADPlacement.h"
#include "ui/bindings/game/LifeOverPanelCom.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class LifeOverMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "LifeOverMediator";
    static constexpr int MessageTextId = 1040007;
    static constexpr int RetryTextId = 1040003;
    // The value a revive video is asked for with, and must come back with.
    static constexpr int ReviveHearts = 3;

    LifeOverMediator();

    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void InitData() override;
    void InitView() override;
    void OnViewReady() override;
    void OnShow() override {}
    void DisposeView() override;
    void OnMaskClick() override;

    void OnReviveClick();
    void OnRetryClick();
    void OnADPlayComplete(ADPlacement placement, int parameter);
    void OnADShowResultFail(int placement);
    void RefreshTexts();
    // Broadcasts the close event; the popup's own way out.
    void OnCloseClick();

    bool IsAdBusy() const { return isAdBusy_; }
    const std::shared_ptr<LifeOverPanelCom>& Panel() const { return panel_; }

private:
    void BindButtons();
    void UnbindButtons();

    std::shared_ptr<LifeOverPanelCom> panel_;
    bool isAdBusy_ = false;
    int touchTimerId_ = 0;
    int reviveToken_ = 0;
    int retryToken_ = 0;
};

}  // namespace seekpix
