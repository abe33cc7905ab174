#include "platform/engine/EngineObject.h"

#include <vector>

namespace plat::engine {
namespace {

struct Slot {
    EngineObject* object = nullptr;
    std::uint32_t generation = 1;
};

// Main thread only, like everything that touches scene objects.
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so that a zeroed handle never resolves
    std::vector<std::uint32_t> freeSlots;
    int nextInstanceId = 1;
    std::size_t live = 0;
};

// Never destroyed: objects still alive when the process ends (in other statics) unregister on their way
// out, whatever order the statics go in.
Registry& Objects() {
    static Registry* registry = new Registry();
    return *registry;
}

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

EngineObject* EngineObject::Resolve(std::uint32_t slot, std::uint32_t generation) {
    auto& r = Objects();
    if (slot == 0 || slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

std::size_t EngineObject::LiveCount() { return Objects().live; }

}  // namespace plat::engine
