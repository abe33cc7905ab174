/*
 * Carries state both ways between an object and its controller's selected page: Apply writes the
 * page's value to the owner, and UpdateFromOwner stores the owner's current one.
 */
#include "platform/toolkit/Gear.h"

#include <algorithm>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GObject.h"

namespace plat::toolkit {

void Gear::SetController(const std::shared_ptr<Controller>& controller) { controller_ = controller; }

bool Gear::ShowsOnCurrentPage() const {
    const auto controller = controller_.lock();
    // Without a controller the object shows; with one, an empty page list hides it everywhere.
    if (!controller) return true;
    const std::string page = controller->selectedPageId();
    return std::find(visiblePages.begin(), visiblePages.end(), page) != visiblePages.end();
}

void Gear::Apply() {
    const auto controller = controller_.lock();
    if (!controller) return;
    // While this is set UpdateFromOwner returns at once, so a default written here is not stored
    // as the page's own value.
    owner_.applyingGear_ = true;
    if (type_ == Display) {
        owner_.gearVisible_ = ShowsOnCurrentPage();
    } else {
        const auto it = values_.find(controller->selectedPageId());
        const Value& v = it != values_.end() ? it->second : default_;
        if (type_ == XY) {
            owner_.SetXY(v.xy.x, v.xy.y);
        } else {
            owner_.SetAlpha(v.alpha);
            owner_.SetTouchable(v.touchable);
        }
    }
    owner_.applyingGear_ = false;
}

void Gear::UpdateFromOwner() {
    const auto controller = controller_.lock();
    if (!controller || owner_.applyingGear_ || type_ == Display) return;
    // This creates a missing entry, after which the page no longer follows default_.
    Value& v = values_[controller->selectedPageId()];
    if (type_ == XY) {
        v.xy = owner_.xy();
    } else {
        v.alpha = owner_.alpha();
        v.touchable = owner_.touchable();
    }
}

}  // namespace plat::toolkit
