#pragma once
// The built-in widgets as targets that scripts name by path (see NamedTargets), at the widget layer: a
// path names a widget as UIWalk::Find reads it. Visible: showing, at least in part, inside the scroll lists
// it lies in. Touchable: a press at the centre of its visible part reaches it, that is the topmost pressable
// widget there is the widget itself, one inside it, or the one it belongs to (the button of a label).
#include <optional>

#include "platform/engine/NamedTargets.h"

namespace plat::engine {

class UIWidgetTargets {
public:
    static std::optional<NamedTarget> Find(const NamedTargetPath& path);
    // Joins NamedTargets once; the first canvas to wake calls it.
    static void Register();
};

}  // namespace plat::engine
