#pragma once
// A component that reacts to clicks: in Common mode it only raises onClick; in Check mode a click toggles
// `selected`; in Radio mode a click selects it. A button tied to a controller of its parent selects that
// controller's page when clicked and is selected exactly while the page is the controller's current page.
// A controller named "button" inside the button follows the selected state (page "up" or "down"). Every
// click plays the toolkit's button sound (UIConfig::buttonSound).
#include <memory>
#include <string>

#include "platform/toolkit/GComponent.h"

namespace plat::toolkit {

class GButton : public GComponent {
public:
    static constexpr const char* kStateController = "button";

    ObjectKind kind() const override { return ObjectKind::Button; }

    ButtonMode mode = ButtonMode::Common;
    // When false, clicks do not change `selected` (the controller still moves).
    bool changeStateOnClick = true;

    const std::string& title() const { return title_; }
    void SetTitle(const std::string& title);
    const std::string& icon() const { return icon_; }
    void SetIcon(const std::string& icon);

    bool selected() const { return selected_; }
    void SetSelected(bool value);

    Controller* relatedController() const { return relatedController_.lock().get(); }
    const std::string& relatedPageId() const { return relatedPageId_; }
    void SetRelatedController(const std::shared_ptr<Controller>& controller, const std::string& pageId);
    // The related controller changed page.
    void HandleControllerChanged(Controller& controller);

    // The click's sound and state change; the stage runs it before the button's onClick listeners.
    void HandleClick();

private:
    std::string title_;
    std::string icon_;
    bool selected_ = false;
    std::weak_ptr<Controller> relatedController_;
    std::string relatedPageId_;
};

}  // namespace plat::toolkit
