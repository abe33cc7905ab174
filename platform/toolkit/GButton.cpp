/*
 * Keeps a button's selected flag, its own state controller and a page of a related controller in
 * step. Changes arrive from a click, from code calling SetSelected, or from the related
 * controller, and they converge on SetSelected. The related controller is held weakly, so the
 * button works on without it once it is gone.
 */
#include "platform/toolkit/GButton.h"

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/TitleAndIcon.h"
#include "platform/toolkit/UIConfig.h"
#include "platform/toolkit/UISound.h"

namespace plat::toolkit {

void GButton::SetTitle(const std::string& title) {
    title_ = title;
    ApplyTitle(*this, title);
}

void GButton::SetIcon(const std::string& icon) {
    icon_ = icon;
    ApplyIcon(*this, icon);
}

void GButton::SetSelected(bool value) {
    if (mode == ButtonMode::Common) return;
    // Set before any controller moves: if the move below leads back to HandleControllerChanged,
    // the flag already matches the page and the round trip ends there.
    selected_ = value;
    if (const auto state = GetController(kStateController)) {
        const int page = state->GetPageIndexByName(value ? "down" : "up");
        if (page >= 0) state->SetSelectedIndex(page);
    }
    // Only selecting moves the related controller; deselecting leaves its page alone, as there is
    // no other page to choose.
    if (value) {
        if (const auto controller = relatedController_.lock()) {
            const int page = controller->GetPageIndexById(relatedPageId_);
            if (page >= 0 && page != controller->selectedIndex()) controller->SetSelectedIndex(page);
        }
    }
}

void GButton::SetRelatedController(const std::shared_ptr<Controller>& controller, const std::string& pageId) {
    relatedController_ = controller;
    relatedPageId_ = pageId;
    // Takes over the controller's current page at once, without waiting for its next change.
    if (controller) HandleControllerChanged(*controller);
}

void GButton::HandleControllerChanged(Controller& controller) {
    // A parent reports all its controllers here, so those the button is not tied to are ignored.
    if (&controller != relatedController_.lock().get()) return;
    const bool onPage = controller.selectedPageId() == relatedPageId_;
    if (mode != ButtonMode::Common && selected_ != onPage) SetSelected(onPage);
}

void GButton::HandleClick() {
    UISound::Play(UIConfig::buttonSound, UIConfig::buttonSoundVolumeScale);
    if (mode == ButtonMode::Check) {
        if (changeStateOnClick) SetSelected(!selected_);
    } else if (mode == ButtonMode::Radio) {
        // A click on a selected Radio button does not deselect it.
        if (changeStateOnClick && !selected_) SetSelected(true);
    }
    // A Common button tied to a controller still moves it (tab buttons).
    if (const auto controller = relatedController_.lock()) {
        // After a Check or Radio selection the controller is usually on the page already, and the
        // index test avoids setting it twice.
        const int page = controller->GetPageIndexById(relatedPageId_);
        if (page >= 0 && page != controller->selectedIndex()) controller->SetSelectedIndex(page);
    }
}

}  // namespace plat::toolkit
