#pragma once
// A paged guide screen with a native-ad area. No module asks for it, so it is never shown; closing it enters
// the main view and counts as the first arrival.
#include <map>
#include <memory>

#include "ads/native/NativeADPanel.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GTextField.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class ReadyMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "ReadyMediator";
    static constexpr const char* PageControllerName = "page";
    static constexpr const char* LayoutControllerName = "layout";
    static constexpr const char* PageTextName = "pageText";
    static constexpr const char* TipTextName = "tipText";
    static constexpr const char* NextButtonName = "nextButton";
    static constexpr const char* CloseButtonName = "closeButton";
    static constexpr const char* AdAreaName = "adArea";
    static constexpr float CloseButtonBottomMargin = 35;
    static constexpr float TextBelowMarker = 100;

    ReadyMediator();

    void InitView() override;
    void OnShow() override;
    void DisposeView() override;

private:
    void RefreshPage();
    void OnNextClick();
    void OnCloseClick();

    std::shared_ptr<plat::toolkit::Controller> pageController;
    std::shared_ptr<plat::toolkit::Controller> layoutController;
    std::shared_ptr<plat::toolkit::GTextField> pageText;
    std::shared_ptr<plat::toolkit::GTextField> tipText;
    std::shared_ptr<plat::toolkit::GButton> nextButton;
    std::shared_ptr<plat::toolkit::GButton> closeButton;
    std::shared_ptr<plat::toolkit::GComponent> adArea;
    // The text of each page; nothing fills it.
    std::map<int, int> pageTextIds;
    bool turningPage = false;
    std::unique_ptr<NativeADPanel> nativePanel;

    int nextClickToken_ = 0;
    int closeClickToken_ = 0;
};

}  // namespace seekpix
