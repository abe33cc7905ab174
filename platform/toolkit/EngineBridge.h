#pragma once
// Runs the UI inside the engine's frame: a hook in the engine's UI-update slot keeps the root sized to the
// screen, turns the engine's pointer (y up) into stage events (y down) and advances the UI by the frame's
// game time. The stage reads the pointer position straight from the engine's input, so that code running
// earlier in the frame (the level scene's tap handling) asks "is the pointer on the UI" about this frame.
// Attached, the UI's objects are also named targets that scripts find by path (UITargets).
namespace plat::toolkit {

class EngineBridge {
public:
    static void Attach();
    static void Detach();
    static bool attached();
    // One UI step (what the hook runs).
    static void Step();
};

}  // namespace plat::toolkit
