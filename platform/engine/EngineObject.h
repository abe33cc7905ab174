#pragma once
// Base of everything the engine owns and code refers to by handle: scene objects and their components.
// Each live object holds a slot in one registry; a slot's generation moves on when its object is destroyed,
// so every handle to the destroyed object reads as none from then on, even after the slot is reused.
#include <cstdint>
#include <string>
#include <vector>

namespace plat::engine {

class EngineObject {
public:
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject();

    // Unique for the process's life; never reused, never 0.
    int GetInstanceID() const { return instanceId_; }

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

    // The live object in a slot if the generation still matches, else nullptr. Inline: every handle
    // dereference of the frame goes through it.
    static EngineObject* Resolve(std::uint32_t slot, std::uint32_t generation) {
        if (!slots_ || slot == 0 || slot >= slots_->size()) return nullptr;
        const Slot& s = (*slots_)[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    // Number of live objects (for tests of leaks and of scene replacement).
    static std::size_t LiveCount();

protected:
    EngineObject();

private:
    struct Slot {
        EngineObject* object = nullptr;
        std::uint32_t generation = 1;
    };
    friend struct EngineObjectRegistry;
    // The registry's slots, set when the registry is made (before the first object exists).
    static inline std::vector<Slot>* slots_ = nullptr;

    int instanceId_;
    std::uint32_t slot_;
    std::uint32_t generation_;
};

}  // namespace plat::engine
