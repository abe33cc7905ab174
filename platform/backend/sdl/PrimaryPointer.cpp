/*
 * Turns one SDL event at a time into at most one engine pointer event. pressed_ marks a press that
 * was delivered and not yet released; byFinger_ adds that a finger holds it, and finger_ which
 * one. Positions are brought to output pixels first, the space in which the letterbox tests and
 * converts them.
 */
#include "platform/backend/sdl/PrimaryPointer.h"

namespace plat::sdl {

engine::PointerEvent PrimaryPointer::Make(engine::PointerEventKind kind, engine::Vector2 output, const Letterbox& box) {
    return engine::PointerEvent{kind, box.WindowToScreen(output), 0};
}

std::optional<engine::PointerEvent> PrimaryPointer::Translate(const SDL_Event& e, const Letterbox& box, int windowWidth,
                                                      int windowHeight, float windowToOutput) {
    using Kind = engine::PointerEventKind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            if ((e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID) return std::nullopt;
            // While a finger holds the pointer a real mouse is shut out, so its button cannot end
            // the finger's press.
            if (byFinger_) return std::nullopt;
            engine::Vector2 at = e.type == SDL_MOUSEMOTION
                            ? engine::Vector2{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}
                            : engine::Vector2{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            // With a factor of 2, a window position of x = 100 becomes output x = 200.
            at = engine::Vector2{at.x * windowToOutput, at.y * windowToOutput};
            if (e.type == SDL_MOUSEMOTION) return Make(Kind::Move, at, box);
            if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                if (pressed_ || !box.Contains(at)) return std::nullopt;
                pressed_ = true;
                return Make(Kind::Down, at, box);
            }
            // A press that began on the bars was never delivered, so its release is dropped too
            // and each Up follows a Down.
            if (!pressed_) return std::nullopt;
            pressed_ = false;
            return Make(Kind::Up, at, box);
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions come normalised to the window.
            engine::Vector2 at{e.tfinger.x * static_cast<float>(windowWidth) * windowToOutput,
                      e.tfinger.y * static_cast<float>(windowHeight) * windowToOutput};
            if (e.type == SDL_FINGERDOWN) {
                // pressed_ covers the mouse as well: a finger does not take over a press the mouse
                // holds.
                if (pressed_ || !box.Contains(at)) return std::nullopt;
                pressed_ = byFinger_ = true;
                finger_ = e.tfinger.fingerId;
                return Make(Kind::Down, at, box);
            }
            if (!byFinger_ || e.tfinger.fingerId != finger_) return std::nullopt;
            if (e.type == SDL_FINGERMOTION) return Make(Kind::Move, at, box);
            pressed_ = byFinger_ = false;
            return Make(Kind::Up, at, box);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace plat::sdl
