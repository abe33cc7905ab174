/*
 * Ties the login screen's life to two events: one registers a new mediator unless one is already
 * there, the other removes it by name. The login mediator itself sends the close event when it is
 * tapped or times out.
 */
#include "game/login/LoginViewFacade.h"

#include "core/events/EventCenter.h"
#include "game/login/LoginMediator.h"

namespace seekpix {

void LoginViewFacade::OnRegisterModule() {
    EventCenter::AddListener(EventId::LoginView_BuildLoginViewMediator, this, &LoginViewFacade::OnBuildLoginViewMediator);
    EventCenter::AddListener(EventId::LoginView_CloseLoginViewMediator, this, &LoginViewFacade::OnCloseLoginViewMediator);
    loginProxy = std::make_shared<UserLoginProxy>();
    RegisterProxy(loginProxy);
}

// Mirrors OnRegisterModule: each removal names the same event, object and method as its
// registration, so a listener added there needs its counterpart here.
void LoginViewFacade::OnRemoveModule() {
    EventCenter::RemoveListener(EventId::LoginView_BuildLoginViewMediator, this,
                                &LoginViewFacade::OnBuildLoginViewMediator);
    EventCenter::RemoveListener(EventId::LoginView_CloseLoginViewMediator, this,
                                &LoginViewFacade::OnCloseLoginViewMediator);
    RemoveProxy(UserLoginProxy::NAME);
}

void LoginViewFacade::OnBuildLoginViewMediator() {
    // The screen opens itself from its data step.
    if (!HasMediator(LoginMediator::NAME)) RegisterMediator(std::make_shared<LoginMediator>());
}

void LoginViewFacade::OnCloseLoginViewMediator() { RemoveMediator(LoginMediator::NAME); }

}  // namespace seekpix
