#pragma once
// The game's module registry: the eleven module facades, registered in one fixed order at start-up and kept
// until the process ends. The order matters: listeners of one event run in the order they were added, and
// each facade adds its listeners when it is registered.
#include <functional>
#include <memory>
#include <vector>

#include "core/framework/BaseFacade.h"
#include "core/framework/ModuleRegistryBase.h"

namespace seekpix {

class ModuleRegistry : public ModuleRegistryBase {
public:
    // One facade's place in the order: its name and how it is made. A module that is not built yet keeps
    // its place by name and has no factory; it is registered from the moment its factory is filled in.
    struct Slot {
        const char* name;
        std::function<std::shared_ptr<BaseFacade>()> create;
    };

    // The registry, created on first use and kept for the process's life.
    static ModuleRegistry& Instance();
    // The facades in registration order.
    static const std::vector<Slot>& Slots();

    void RegisterModules() override { RegisterAll(); }
    void RemoveModules() override { RemoveAll(); }

    void RegisterAll();
    // Nothing calls it through the game: modules stay registered until the process ends.
    void RemoveAll();
};

}  // namespace seekpix
