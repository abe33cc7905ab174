#include "platform/engine/EngineObject.h"

#include <vector>

namespace plat::engine {
// Main thread only, like everything that touches scene objects.
struct EngineObjectRegistry {
    std::vector<EngineObject::Slot> slots{EngineObject::Slot{}};  // slot 0 stays empty: a zeroed handle never resolves
    std::vector<std::uint32_t> freeSlots;
    int nextInstanceId = 1;
    std::size_t live = 0;

    // Never destroyed: objects still alive when the process ends (in other statics) unregister on their
    // way out, whatever order the statics go in.
    static EngineObjectRegistry& Get() {
        static EngineObjectRegistry* registry = [] {
            auto* made = new EngineObjectRegistry();
            EngineObject::slots_ = &made->slots;
            return made;
        }();
        return *registry;
    }
};

namespace {
EngineObjectRegistry& Objects() { return EngineObjectRegistry::Get(); }
}  // namespace

EngineObject::EngineObject() {
    auto& r = Objects();
    instanceId_ = r.nextInstanceId++;
    if (!r.freeSlots.empty()) {
        slot_ = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[slot_].object = this;
    generation_ = r.slots[slot_].generation;
    ++r.live;
}

EngineObject::~EngineObject() {
    auto& r = Objects();
    r.slots[slot_].object = nullptr;
    ++r.slots[slot_].generation;
    r.freeSlots.push_back(slot_);
    --r.live;
}

std::size_t EngineObject::LiveCount() { return Objects().live; }

}  // namespace plat::engine
