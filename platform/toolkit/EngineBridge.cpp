/*
 * Connects the UI root and stage to the engine's frame loop while attached. Each step first
 * matches the root's size to the screen, then queues pointer input on the stage, and last advances
 * the root by the frame's time. The hook token and the last pointer position are shared by the
 * whole process.
 */
#include "platform/toolkit/EngineBridge.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/Stage.h"
#include "platform/toolkit/UITargets.h"

namespace plat::toolkit {
namespace {

// 0 means detached; Attach and Detach test it, so repeating either call does nothing.
int hookToken = 0;
engine::Vector2 lastPointer{-1, -1};

// Flips y: on a screen 720 pixels high, an engine y of 700 becomes 20.
engine::Vector2 EnginePointer() {
    const auto p = plat::engine::Input::mousePosition();
    return {p.x, static_cast<float>(plat::engine::Screen::height()) - p.y};
}

}  // namespace

void EngineBridge::Attach() {
    if (hookToken != 0) return;
    hookToken = plat::engine::Engine::AddFrameHook(plat::engine::FrameSlot::UIUpdate, [] { Step(); });
    Stage::inst().SetPointerSource(EnginePointer);
    UITargets::Register();
}

void EngineBridge::Detach() {
    if (hookToken == 0) return;
    plat::engine::Engine::RemoveFrameHook(hookToken);
    hookToken = 0;
    Stage::inst().SetPointerSource(nullptr);
    UITargets::Unregister();
}

bool EngineBridge::attached() { return hookToken != 0; }

void EngineBridge::Step() {
    GRoot& root = GRoot::inst();
    const engine::Vector2 screen{static_cast<float>(plat::engine::Screen::width()),
                                 static_cast<float>(plat::engine::Screen::height())};
    // While the screen reports a zero width or height, the root keeps its last size.
    if (screen.x > 0 && screen.y > 0 && !(root.screenSize() == screen)) root.SetScreenSize(screen.x, screen.y);

    Stage& stage = Stage::inst();
    const engine::Vector2 pointer = EnginePointer();
    using plat::engine::Input;
    // At most one event is queued per step, with button changes taking precedence over movement.
    if (Input::GetMouseButtonDown(0)) stage.QueuePointer(Stage::PointerAction::Down, pointer);
    else if (Input::GetMouseButtonUp(0)) stage.QueuePointer(Stage::PointerAction::Up, pointer);
    else if (!(pointer == lastPointer)) stage.QueuePointer(Stage::PointerAction::Move, pointer);
    // Stored after button events too, so an unmoved pointer does not queue a Move in the next
    // step.
    lastPointer = pointer;

    root.Advance(static_cast<float>(plat::engine::Time::deltaTime()));
}

}  // namespace plat::toolkit
