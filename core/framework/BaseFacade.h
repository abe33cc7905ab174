#pragma once
// Base of the module facades. A module facade registers its proxies and adds its event listeners in
// OnRegisterModule, and undoes both in OnRemoveModule; proxies and mediators live in the framework's
// process-wide facade, which every operation here forwards to.
#include <memory>
#include <optional>
#include <string>

#include "platform/mvc/Facade.h"

namespace seekpix {

class BaseFacade {
public:
    explicit BaseFacade(std::string name) : name_(std::move(name)) {}
    virtual ~BaseFacade() = default;
    BaseFacade(const BaseFacade&) = delete;
    BaseFacade& operator=(const BaseFacade&) = delete;

    virtual void OnRegisterModule() {}
    virtual void OnRemoveModule() {}

    virtual void RegisterProxy(std::shared_ptr<plat::mvc::Proxy> proxy);
    virtual std::shared_ptr<plat::mvc::Proxy> RetrieveProxy(const std::string& name);
    virtual std::shared_ptr<plat::mvc::Proxy> RemoveProxy(const std::string& name);
    virtual bool HasProxy(const std::string& name);
    virtual void RegisterMediator(std::shared_ptr<plat::mvc::Mediator> mediator);
    virtual std::shared_ptr<plat::mvc::Mediator> RetrieveMediator(const std::string& name);
    virtual std::shared_ptr<plat::mvc::Mediator> RemoveMediator(const std::string& name);
    virtual bool HasMediator(const std::string& name);

    plat::mvc::Facade& Facade() const { return plat::mvc::Facade::GetInstance(); }
    // The facade's name; none once the module registry has removed it.
    const std::optional<std::string>& Name() const { return name_; }
    void ClearName() { name_.reset(); }

private:
    std::optional<std::string> name_;
};

}  // namespace seekpix
