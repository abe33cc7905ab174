#pragma once
// The main loop's frame. A backend calls RunFrame with the game time the frame covers; each frame runs, in
// this order:
//   1. input          (Input-slot hooks, where a backend pumps its events, then the pointer queue)
//   2. scene loads    (at most one requested load completes: the old scene goes, the new one wakes)
//   3. component starts
//   4. fixed steps    (FixedUpdate, once per 0.02 s of game time gathered in an accumulator)
//   5. frame hooks    (Update)
//   6. task continuations (TaskContinuations-slot hooks: platform/async)
//   7. UI update      (the built-in widgets' pointer and keyboard events, then the UIUpdate-slot hooks: the
//                      toolkit's events, transitions, tweens, timers)
//   8. deferred destroys
//   9. render         (Render-slot hooks)
// Every hook and component callback runs inside the guard: an exception is logged as "Exception" and the
// frame goes on.
#include <functional>

namespace plat::engine {

enum class FrameSlot { Input, TaskContinuations, UIUpdate, Render };

class Engine {
public:
    // A frame never covers more game time than this, so a stall (a debugger, a slow disk) does not unleash
    // a burst of fixed steps afterwards.
    static constexpr double MaximumDeltaTime = 1.0 / 3.0;
    static constexpr int DefaultFrameRate = 60;

    // Hooks of one slot run in the order they were added. Returns a token for RemoveFrameHook.
    static int AddFrameHook(FrameSlot slot, std::function<void()> hook);
    static void RemoveFrameHook(int token);

    static void RunFrame(double deltaSeconds);
    // The frame rate to run at: the target when set, else DefaultFrameRate.
    static int EffectiveFrameRate();

    // The app went to the background (true) or came back (false); components hear OnApplicationPause.
    // A repeated notification of the same state is dropped.
    static void SetPaused(bool paused);
    // The app quits: components hear OnApplicationQuit, then every object is destroyed (OnDestroy), the
    // surviving ones included, and the preferences are saved.
    static void Shutdown();

    // Test fixtures: destroys every object, forgets scenes, input, overlays, pause and quit state, the fixed-step
    // accumulator and game time. Frame hooks stay (their owners remove them).
    static void Reset();
};

}  // namespace plat::engine
