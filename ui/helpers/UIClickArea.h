#pragma once
// A 2D box collider over a UI object, for the engine's point queries. The toolkit draws its objects without
// scene objects of their own, so the collider lives on a new scene object at the object's top-left corner in
// UI-root pixels with y up, its box of the object's size hanging down from there (offset half the width
// right and half the height down). The caller owns the scene object and destroys it.
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/toolkit/GObject.h"

namespace seekpix {

class UIClickArea {
public:
    static plat::engine::Ref<plat::engine::SceneObject> Add(const plat::toolkit::GObject& part, const std::string& objectName);
};

}  // namespace seekpix
