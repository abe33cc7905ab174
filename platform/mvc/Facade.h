#pragma once
// The process-wide facade: named proxies and named mediators, and the hooks they are told about. It is created
// once on first use, under a lock; after that it belongs to the main thread.
//
// A proxy registered under a name already in use replaces the old one (which is not told: callers look names
// up first). A mediator registered under a name already in use is ignored, so a screen controller can never be
// replaced behind the back of the one that is listening for events.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/mvc/Mediator.h"
#include "platform/mvc/Proxy.h"

namespace plat::mvc {

class Facade {
public:
    static Facade& GetInstance();

    void RegisterProxy(std::shared_ptr<Proxy> proxy);
    std::shared_ptr<Proxy> RetrieveProxy(const std::string& name) const;
    std::shared_ptr<Proxy> RemoveProxy(const std::string& name);
    bool HasProxy(const std::string& name) const;

    void RegisterMediator(std::shared_ptr<Mediator> mediator);
    std::shared_ptr<Mediator> RetrieveMediator(const std::string& name) const;
    std::shared_ptr<Mediator> RemoveMediator(const std::string& name);
    bool HasMediator(const std::string& name) const;

    // The names registered now, in name order (test fixtures take out what a test left behind).
    std::vector<std::string> ProxyNames() const;
    std::vector<std::string> MediatorNames() const;

private:
    Facade() = default;

    std::map<std::string, std::shared_ptr<Proxy>> proxies_;
    std::map<std::string, std::shared_ptr<Mediator>> mediators_;
};

}  // namespace plat::mvc
