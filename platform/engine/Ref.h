#pragma once
// A generational handle to a scene object or a component. It never owns: the scene does. Once the object is
// destroyed the handle reads as none (false, get() == nullptr), which is how code asks "does it still exist".
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/engine/EngineObject.h"

namespace plat::engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: "none" converts implicitly, as null does in the game's code
    Ref(T* object) {        // NOLINT: a live object converts implicitly to its handle
        if (object) {
            slot_ = object->slot();
            generation_ = object->generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT: derived to base, like pointers

    T* get() const {
        if (slot_ == 0) return nullptr;
        return static_cast<T*>(EngineObject::Resolve(slot_, generation_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Two handles are equal when they were taken from the same object (so equality and hashing agree even
    // after it is destroyed); a handle equals nullptr when its object no longer exists.
    friend bool operator==(const Ref& l, const Ref& r) { return l.slot_ == r.slot_ && l.generation_ == r.generation_; }
    friend bool operator==(const Ref& l, std::nullptr_t) { return l.get() == nullptr; }

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// A handle of a derived type from a handle of a base type; none when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace plat::engine

template <class T>
struct std::hash<plat::engine::Ref<T>> {
    std::size_t operator()(const plat::engine::Ref<T>& r) const noexcept {
        return std::hash<std::uint64_t>()((std::uint64_t(r.slot()) << 32) | r.generation());
    }
};
