#pragma once
#include <SDL2/SDL.h>

#include <optional>

#include "platform/backend/sdl/Letterbox.h"
#include "platform/engine/PointerEvent.h"

namespace plat::sdl {

// Turns mouse and touch events into one primary pointer. A press starts only inside the canvas (taps on the
// bars mean nothing); once pressed, moves and the release are delivered wherever they happen, so the game
// never sees a pointer stuck down. The mouse events SDL synthesises from touches are ignored, or every tap
// would arrive twice; a second finger is ignored while the first is down.
class PrimaryPointer {
public:
    // `windowToOutput` scales window coordinates to renderer output pixels (high-density displays).
    std::optional<engine::PointerEvent> Translate(const SDL_Event& event, const Letterbox& box, int windowWidth,
                                          int windowHeight, float windowToOutput);
    bool Pressed() const { return pressed_; }

private:
    static engine::PointerEvent Make(engine::PointerEventKind kind, engine::Vector2 output, const Letterbox& box);

    bool pressed_ = false;
    bool byFinger_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace plat::sdl
