#pragma once
// The preview of one picture of the collection, with its save to the gallery: the first save of a picture
// is paid with a rewarded video (the save button carries the ad badge until then), a saved picture is saved
// again at once. Two taps while the video is pending ask for one video; a video for another picture saves
// nothing here. Built by a click on a cell, removed by the close button.
#include <cstdint>
#include <memory>

#include "ads/ADPlacement.h"
#include "game/game/Beauty.h"
#include "ui/bindings/collection/DownloadPanelCom.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class DownloadMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "DownloadMediator";
    static constexpr int TitleTextId = 1040008;

    DownloadMediator();

    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void InitView() override;
    void OnViewReady() override;
    void OnSafeAreaInset() override;
    void OnShow() override;
    void DisposeView() override;

    void RefreshTexts();
    void OnShown();
    void OnCloseClick();
    void OnDownloadClick();
    void OnADPlayComplete(ADPlacement placement, int parameter);
    void OnADShowResultFail(int placement);
    void OnUpdateBeautyInfo(std::int32_t pictureId);

    void SetPicture(std::shared_ptr<Beauty> picture) { picture_ = std::move(picture); }
    const std::shared_ptr<Beauty>& Picture() const { return picture_; }
    bool IsAdBusy() const { return isAdBusy_; }
    const std::shared_ptr<DownloadPanelCom>& Panel() const { return panel_; }

private:
    void BindButtons();
    void UnbindButtons();
    void ShowAdBadge();

    std::shared_ptr<DownloadPanelCom> panel_;
    // Kept with the class; nothing reads them.
    float unusedA_ = 0;
    float unusedB_ = 0;
    std::shared_ptr<Beauty> picture_;
    bool isAdBusy_ = false;

    int closeToken_ = 0;
    int saveToken_ = 0;
};

}  // namespace seekpix
