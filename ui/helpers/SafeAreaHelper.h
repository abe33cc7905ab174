#pragma once
// The horizontal safe-area inset for views that place an element from the left or right edge. Nothing in the
// game uses it: mediators apply their own top inset.
#include "platform/toolkit/GObject.h"

namespace seekpix {

class SafeAreaHelper {
public:
    static SafeAreaHelper& Instance();

    bool Enabled = false;
    bool AutoRefresh = true;

    float Inset() const { return inset_; }
    void Refresh();
    void Apply(plat::toolkit::GObject* object, bool fromRight) const;

private:
    float inset_ = 0;
};

}  // namespace seekpix
