/*
 * Refresh measures the gap between the UI root's width and the safe area, and Apply turns the
 * stored inset into an x position, doing nothing while Enabled is false.
 */
#include "ui/helpers/SafeAreaHelper.h"

#include "platform/engine/Screen.h"
#include "platform/toolkit/GRoot.h"

namespace seekpix {

SafeAreaHelper& SafeAreaHelper::Instance() {
    static SafeAreaHelper instance;
    return instance;
}

void SafeAreaHelper::Refresh() {
    const auto area = plat::engine::Screen::safeArea();
    Enabled = plat::toolkit::GRoot::inst().width() != area.width;
    // A safe area starting at x 0 leaves the earlier inset in place.
    if (Enabled && area.x > 0) inset_ = area.x;
}

void SafeAreaHelper::Apply(plat::toolkit::GObject* object, bool fromRight) const {
    if (!object || !Enabled) return;
    object->SetX(fromRight ? plat::toolkit::GRoot::inst().width() - inset_ : inset_);
}

}  // namespace seekpix
