#pragma once
// The login module: its empty proxy, and the login screen built and closed on request. The screen opens
// itself once it is registered.
#include <memory>

#include "core/framework/BaseFacade.h"
#include "game/login/UserLoginProxy.h"

namespace seekpix {

class LoginViewFacade : public BaseFacade {
public:
    static constexpr const char* NAME = "LoginViewFacade";

    LoginViewFacade() : BaseFacade(NAME) {}

    void OnRegisterModule() override;
    void OnRemoveModule() override;

private:
    void OnBuildLoginViewMediator();
    void OnCloseLoginViewMediator();

    std::shared_ptr<UserLoginProxy> loginProxy;
};

}  // namespace seekpix
