#pragma once
// Operations on a scene object's tree.
#include <string>
#include <string_view>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace seekpix {

class HierarchyUtil {
public:
    static constexpr const char* NotFoundText = " has no descendant named ";
    static constexpr const char* PathPrefix = "Hierarchy: ";
    static constexpr const char* PathSeparator = "/";

    // Depth-first, pre-order, the object itself first; nullptr when none has the name. With logError, a miss
    // writes one engine error naming the root and the wanted name.
    static plat::engine::SceneObject* FindChild(plat::engine::SceneObject* root, std::string_view name,
                                                bool logError = false);
    static plat::engine::Transform* FindChild(plat::engine::Transform* root, std::string_view name,
                                              bool logError = false);

    // Every direct child, at the end of the frame; nothing for nullptr or an object without children.
    static void DestroyChildren(plat::engine::SceneObject* object);
    static void DestroyChildren(plat::engine::Transform* transform);
    // Every direct child, at once.
    static void DestroyChildrenImmediate(plat::engine::SceneObject* object);

    // One engine warning per object of the tree, pre-order: PathPrefix and the object's path (the root's name
    // when `path` is blank; a child's path is its parent's, PathSeparator and its name).
    static void LogChildPaths(plat::engine::Transform* transform, const std::string& path = {});
};

}  // namespace seekpix
