#pragma once
// The network-wait overlay: a spinner that closes itself when the network is reachable again, or, opened
// with a wait time, 1.5 s after it is shown. No module opens it.
#include <memory>

#include "platform/toolkit/GGraph.h"
#include "ui/framework/BaseMediator.h"
#include "ui/framework/UIGoHolder.h"

namespace seekpix {

class NetLoadingMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "NetLoadingMediator";
    static constexpr const char* SpinnerGraphName = "spinnerGraph";

    NetLoadingMediator();

    // Opens the overlay so that it closes by itself; nothing calls it.
    void ShowWithWait(float seconds);

    void AddEventListeners() override;
    void InitView() override;
    void OnShow() override;
    void DisposeView() override;

    void OnUpdateNetConnectState(bool reachable);
    void CloseNow();

    void SetWaitTime(float seconds) { waitTime_ = seconds; }

private:
    float closeDelay_;
    std::shared_ptr<plat::toolkit::GGraph> spinnerGraph_;
    float waitTime_ = 0;
    int closeTimerId_ = 0;
    std::unique_ptr<UIGoHolder> goHolder_;
};

}  // namespace seekpix
