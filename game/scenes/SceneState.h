#pragma once
// Base of the three scene states. A state knows its scene's name, which modules to build when it is entered
// and which to close when it is left, and which switch requests it answers; it adds its switch listeners
// when it is made and removes them when it is left (or, should it be dropped without being left, when it
// goes, so that no listener outlives its state). Every switch makes a new state object, used once.
#include <optional>
#include <string>

#include "core/events/EventListenerGroup.h"

namespace seekpix {

class SceneController;

class SceneState {
public:
    SceneState(SceneController* controller, std::string sceneName)
        : Controller(controller), SceneName(std::move(sceneName)) {}
    virtual ~SceneState() { switchListeners.RemoveAll(); }
    SceneState(const SceneState&) = delete;
    SceneState& operator=(const SceneState&) = delete;

    // The state's scene is loaded (or, for an immediate switch, the state is taken at once): build its
    // modules. The previous scene's name is none for an immediate switch.
    virtual void OnEnter(const std::optional<std::string>& /*previousSceneName*/) {}
    // The switch is complete and the UI has settled.
    virtual void OnShown() {}
    virtual void OnTick() {}
    // The state is being left: close its modules and stop listening.
    virtual void OnExit() {}

protected:
    SceneController* Controller;
    // The switch requests this state answers; added by the constructor, removed by OnExit.
    EventListenerGroup switchListeners;

public:
    const std::string SceneName;
    std::optional<std::string> PreviousSceneName;
    bool IsEntered = false;
};

}  // namespace seekpix
