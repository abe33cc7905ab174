#pragma once
// The registry of module facades by name. The concrete registry fills it in RegisterModules; a facade is
// registered once under its name, and a second facade of a taken name is neither stored nor told.
// Main thread only.
#include <map>
#include <memory>
#include <string>

#include "core/framework/BaseFacade.h"

namespace seekpix {

class ModuleRegistryBase {
public:
    virtual ~ModuleRegistryBase() = default;

    virtual void RegisterModules() {}
    virtual void RemoveModules() {}

    void Init() { RegisterModules(); }
    void Shutdown() { RemoveModules(); }

    // Throws plat::engine::ArgumentNullException for a facade without a name.
    static void Register(const std::shared_ptr<BaseFacade>& facade);
    static std::shared_ptr<BaseFacade> Retrieve(const std::string& name);
    static void Remove(const std::string& name);

private:
    static std::map<std::string, std::shared_ptr<BaseFacade>>& Facades();
};

}  // namespace seekpix
