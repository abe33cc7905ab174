/*
 * Keeps one process-wide map of facades and calls a facade's own hooks as it enters or leaves that
 * map.
 */
#include "core/framework/ModuleRegistryBase.h"

#include "platform/engine/Exceptions.h"

namespace seekpix {

std::map<std::string, std::shared_ptr<BaseFacade>>& ModuleRegistryBase::Facades() {
    static auto* const facades = new std::map<std::string, std::shared_ptr<BaseFacade>>();  // never cleared
    return *facades;
}

void ModuleRegistryBase::Register(const std::shared_ptr<BaseFacade>& facade) {
    if (!facade) throw plat::engine::ArgumentNullException("facade");
    if (!facade->Name()) throw plat::engine::ArgumentNullException("facade name");
    // A taken name leaves the map untouched. The hook runs after insertion, so a facade can
    // already be retrieved from inside OnRegisterModule.
    const auto [slot, inserted] = Facades().try_emplace(*facade->Name(), facade);
    if (inserted) facade->OnRegisterModule();
}

std::shared_ptr<BaseFacade> ModuleRegistryBase::Retrieve(const std::string& name) {
    const auto found = Facades().find(name);
    return found == Facades().end() ? nullptr : found->second;
}

void ModuleRegistryBase::Remove(const std::string& name) {
    const auto found = Facades().find(name);
    if (found == Facades().end() || !found->second) return;
    // Held locally so the facade outlives the erase; Retrieve no longer finds it during
    // OnRemoveModule, and its name is cleared after that hook.
    const std::shared_ptr<BaseFacade> facade = std::move(found->second);
    Facades().erase(found);
    facade->OnRemoveModule();
    facade->ClearName();
}

}  // namespace seekpix
