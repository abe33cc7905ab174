#include "core/framework/BaseFacade.h"

#include "core/events/EventCenter.h"

namespace seekpix {

void BaseFacade::RegisterProxy(std::shared_ptr<plat::mvc::Proxy> proxy) { Facade().RegisterProxy(std::move(proxy)); }

std::shared_ptr<plat::mvc::Proxy> BaseFacade::RetrieveProxy(const std::string& name) {
    return Facade().RetrieveProxy(name);
}

std::shared_ptr<plat::mvc::Proxy> BaseFacade::RemoveProxy(const std::string& name) {
    auto proxy = Facade().RemoveProxy(name);
    EventCenter::KeepAliveWhileBroadcasting(proxy);
    return proxy;
}

bool BaseFacade::HasProxy(const std::string& name) { return Facade().HasProxy(name); }

void BaseFacade::RegisterMediator(std::shared_ptr<plat::mvc::Mediator> mediator) {
    Facade().RegisterMediator(std::move(mediator));
}

std::shared_ptr<plat::mvc::Mediator> BaseFacade::RetrieveMediator(const std::string& name) {
    return Facade().RetrieveMediator(name);
}

std::shared_ptr<plat::mvc::Mediator> BaseFacade::RemoveMediator(const std::string& name) {
    // The removed controller may still be among the listeners of the broadcast that removed it.
    auto mediator = Facade().RemoveMediator(name);
    EventCenter::KeepAliveWhileBroadcasting(mediator);
    return mediator;
}

bool BaseFacade::HasMediator(const std::string& name) { return Facade().HasMediator(name); }

}  // namespace seekpix
