#pragma once
// Base of the lazily created services: Instance() creates the one T on first use. Any thread may ask; the
// first read takes no lock, and creation happens under the class's own lock, checked again inside it, so two
// threads asking at once still create one object. A constructor that throws leaves no instance and passes its
// error to the caller; the next call tries again.
//
// Usage: class AudioManager : public Singleton<AudioManager> { friend class Singleton<AudioManager>; ... };
// The instance lives until the process ends.
#include <atomic>
#include <mutex>

namespace seekpix {

template <class T>
class Singleton {
public:
    static T& Instance() {
        T* existing = instance_.load(std::memory_order_acquire);
        if (existing) return *existing;
        std::lock_guard lock(lock_);
        existing = instance_.load(std::memory_order_relaxed);
        if (!existing) {
            existing = new T();
            instance_.store(existing, std::memory_order_release);
        }
        return *existing;
    }

    static bool HasInstance() { return instance_.load(std::memory_order_acquire) != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;

public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::mutex lock_;
};

}  // namespace seekpix
