/*
 * Forwards proxy and mediator operations to the framework's single facade, so what one module
 * registers can be retrieved by name through any other. The object keeps no list of its
 * registrations, and destroying it removes none of them; a module has to remove its own.
 */
#include "core/framework/BaseFacade.h"

namespace seekpix {

// The pointer is taken by value and moved on, so this facade keeps no reference to the proxy once
// the call returns.
void BaseFacade::RegisterProxy(std::shared_ptr<plat::mvc::Proxy> proxy) { Facade().RegisterProxy(std::move(proxy)); }

std::shared_ptr<plat::mvc::Proxy> BaseFacade::RetrieveProxy(const std::string& name) {
    return Facade().RetrieveProxy(name);
}

std::shared_ptr<plat::mvc::Proxy> BaseFacade::RemoveProxy(const std::string& name) {
    return Facade().RemoveProxy(name);
}

bool BaseFacade::HasProxy(const std::string& name) { return Facade().HasProxy(name); }

void BaseFacade::RegisterMediator(std::shared_ptr<plat::mvc::Mediator> mediator) {
    Facade().RegisterMediator(std::move(mediator));
}

std::shared_ptr<plat::mvc::Mediator> BaseFacade::RetrieveMediator(const std::string& name) {
    return Facade().RetrieveMediator(name);
}

// Being virtual, this can be overridden by a module facade, but the override sees only calls made
// through that object, not removals made directly on the framework's facade.
std::shared_ptr<plat::mvc::Mediator> BaseFacade::RemoveMediator(const std::string& name) {
    return Facade().RemoveMediator(name);
}

bool BaseFacade::HasMediator(const std::string& name) { return Facade().HasMediator(name); }

}  // namespace seekpix
