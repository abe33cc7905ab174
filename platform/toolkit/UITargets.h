#pragma once
// The UI's objects as targets that scripts name by path (see the engine's NamedTargets). A path runs down the
// object tree from any object below the stage: each name is a child's name, or, when no child has that name
// and it is all digits, the index of a child among its parent's children, as a list's items are reached
// ("GamePanel/hintButton", "itemBar/2"). Of all objects the path names, the best is taken in the order
// NamedTargets describes, the topmost (drawn last) among equals.
//
// Visible means shown along the whole chain up to the root, not fully transparent, and partly on the screen
// and inside every clipping parent; the target's centre is the centre of that visible part. Touchable means a
// tap there reaches the object: the stage's hit test at that point lands on it or on one of its children, so
// an object under a modal mask or behind another view counts as not touchable.
#include <optional>

#include "platform/engine/NamedTargets.h"

namespace plat::toolkit {

class UITargets {
public:
    static std::optional<plat::engine::NamedTarget> Find(const plat::engine::NamedTargetPath& path);

    // Makes the UI a provider of NamedTargets at its UI layer (EngineBridge::Attach does it); repeated calls
    // register once.
    static void Register();
    static void Unregister();
};

}  // namespace plat::toolkit
