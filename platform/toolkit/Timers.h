#pragma once
// The UI's own timers (the typewriter's step, waits of the screens): a callback every interval, a number of
// times (0 or less: until removed), advanced by the UI step of each frame on game time. A timer whose
// interval is shorter than a frame fires at most once per frame.
#include <functional>
#include <vector>

namespace plat::toolkit {

class Timers {
public:
    using Callback = std::function<void()>;

    static Timers& inst();

    // Returns the timer's id for Remove.
    int Add(float interval, int repeat, Callback callback);
    // Fires on the next frame.
    int CallLater(Callback callback) { return Add(0, 1, std::move(callback)); }
    void Remove(int id);
    bool Exists(int id) const;
    void Update(float deltaSeconds);
    void Clear();

private:
    struct Entry {
        int id;
        float interval;
        int remaining;  // <= 0: forever
        float elapsed;
        Callback callback;
        bool removed;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace plat::toolkit
