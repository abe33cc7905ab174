#pragma once
// The main-view module's data holder. It applies every change of the player's gold and hints to the main user
// state and announces it (MainView_UpdateUserResource), and it answers the main-view state being entered: the
// attribution entry event and the main music at every entry, the ready events once per installation.
//
// MainView_AddUserResource and MainView_ReduceUserResource carry (UserResourceType, int);
// MainView_EnterMainViewState carries (bool).
#include <string>

#include "ads/ADPlacement.h"
#include "game/mainview/UserResourceType.h"
#include "platform/mvc/Proxy.h"

namespace seekpix {

class MainViewProxy : public plat::mvc::Proxy {
public:
    static constexpr const char* NAME = "MainViewProxy";
    static constexpr const char* FirstReadyLogText = "MainView: first arrival, sending the ready events";

    MainViewProxy();

    void OnRegister() override;
    void OnRemove() override;

    bool IsInMainViewState() const { return isInMainViewState_; }
    const std::string& MusicName() const { return musicName_; }

private:
    void OnAddUserResource(UserResourceType type, int amount);
    void OnReduceUserResource(UserResourceType type, int amount);
    void OnInitMainViewData() {}
    void OnEnterMainViewState(bool entered);
    void OnADPlayComplete(ADPlacement, int) {}
    void OnADShowResultFail(int) {}

    bool isInMainViewState_ = false;
    std::string musicName_;
};

}  // namespace seekpix
