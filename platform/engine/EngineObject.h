#pragma once
// Base of everything the engine owns and code refers to by handle: scene objects and their components.
// Each live object holds a slot in one registry; a slot's generation moves on when its object is destroyed,
// so every handle to the destroyed object reads as none from then on, even after the slot is reused.
#include <cstdint>
#include <string>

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

    // The live object in a slot if the generation still matches, else nullptr.
    static EngineObject* Resolve(std::uint32_t slot, std::uint32_t generation);
    // Number of live objects (for tests of leaks and of scene replacement).
    static std::size_t LiveCount();

protected:
    EngineObject();

private:
    int instanceId_;
    std::uint32_t slot_;
    std::uint32_t generation_;
};

}  // namespace plat::engine
