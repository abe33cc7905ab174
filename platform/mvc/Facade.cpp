/*
 * Keeps proxies and mediators in two maps keyed by name and calls their hooks as they come and go.
 * Registering stores the object before OnRegister, and removing takes it out before OnRemove, so a
 * hook sees the maps as they stand after the change. Only the creation of the instance is locked;
 * the maps are not.
 */
#include "platform/mvc/Facade.h"

#include <atomic>
#include <mutex>

namespace plat::mvc {

Facade& Facade::GetInstance() {
    static std::atomic<Facade*> instance{nullptr};
    static std::mutex lock;
    // The acquire load pairs with the release store, so a thread that sees the pointer also sees
    // the finished object without taking the lock.
    Facade* facade = instance.load(std::memory_order_acquire);
    if (!facade) {
        std::lock_guard guard(lock);
        // Checked again because another thread may have created the instance while this one
        // waited. The mutex already gives the ordering, so relaxed is enough.
        facade = instance.load(std::memory_order_relaxed);
        if (!facade) {
            facade = new Facade();  // lives as long as the process
            instance.store(facade, std::memory_order_release);
        }
    }
    return *facade;
}

void Facade::RegisterProxy(std::shared_ptr<Proxy> proxy) {
    if (!proxy) return;
    // The parameter keeps its own reference, so the proxy outlives a hook that removes it again.
    proxies_[proxy->ProxyName()] = proxy;
    proxy->OnRegister();
}

std::shared_ptr<Proxy> Facade::RetrieveProxy(const std::string& name) const {
    const auto found = proxies_.find(name);
    return found == proxies_.end() ? nullptr : found->second;
}

std::shared_ptr<Proxy> Facade::RemoveProxy(const std::string& name) {
    const auto found = proxies_.find(name);
    if (found == proxies_.end()) return nullptr;
    // Moved out before the erase, which would otherwise drop the map's reference and could destroy
    // the proxy before OnRemove.
    std::shared_ptr<Proxy> proxy = std::move(found->second);
    proxies_.erase(found);
    proxy->OnRemove();
    return proxy;
}

bool Facade::HasProxy(const std::string& name) const { return proxies_.count(name) != 0; }

void Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
    // A mediator turned away here gets no OnRegister call. To replace one, remove the old one
    // first.
    if (!mediator || mediators_.count(mediator->MediatorName()) != 0) return;
    mediators_.emplace(mediator->MediatorName(), mediator);
    mediator->OnRegister();
}

std::shared_ptr<Mediator> Facade::RetrieveMediator(const std::string& name) const {
    const auto found = mediators_.find(name);
    return found == mediators_.end() ? nullptr : found->second;
}

std::shared_ptr<Mediator> Facade::RemoveMediator(const std::string& name) {
    const auto found = mediators_.find(name);
    if (found == mediators_.end()) return nullptr;
    std::shared_ptr<Mediator> mediator = std::move(found->second);
    mediators_.erase(found);
    // The name is free by now, so the hook may register another mediator under it.
    mediator->OnRemove();
    return mediator;
}

bool Facade::HasMediator(const std::string& name) const { return mediators_.count(name) != 0; }

std::vector<std::string> Facade::ProxyNames() const {
    // Returns copies, so a caller can remove entries while looping over the result.
    std::vector<std::string> names;
    for (const auto& [name, proxy] : proxies_) names.push_back(name);
    return names;
}

std::vector<std::string> Facade::MediatorNames() const {
    std::vector<std::string> names;
    for (const auto& [name, mediator] : mediators_) names.push_back(name);
    return names;
}

}  // namespace plat::mvc
