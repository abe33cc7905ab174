/*
 * Finds, destroys and logs objects in a tree of transforms. Searching and logging recurse through
 * the whole tree, while the destroying methods work on a copied list of direct children. The
 * public methods answer a null argument by doing nothing, so the helpers can take a valid node for
 * granted.
 */
#include "core/hierarchy/HierarchyUtil.h"

#include <vector>

#include "platform/engine/Debug.h"

namespace seekpix {
namespace {

// A child's whole subtree is searched before its next sibling. If the root holds A and then X, and
// A holds another X, the one below A is returned.
plat::engine::Transform* Search(plat::engine::Transform* node, std::string_view name) {
    if (node->name() == name) return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (auto* found = Search(node->GetChild(i), name)) return found;
    }
    return nullptr;
}

// A snapshot of pointers, so the caller's loop does not depend on the child list staying
// unchanged.
std::vector<plat::engine::SceneObject*> DirectChildren(plat::engine::Transform& transform) {
    std::vector<plat::engine::SceneObject*> children;
    for (int i = 0; i < transform.childCount(); ++i) children.push_back(&transform.GetChild(i)->gameObject());
    return children;
}

}  // namespace

plat::engine::Transform* HierarchyUtil::FindChild(plat::engine::Transform* root, std::string_view name, bool logError) {
    if (!root) return nullptr;
    plat::engine::Transform* found = Search(root, name);
    if (!found && logError) plat::engine::Debug::LogError(root->name() + NotFoundText + std::string(name));
    return found;
}

plat::engine::SceneObject* HierarchyUtil::FindChild(plat::engine::SceneObject* root, std::string_view name,
                                                    bool logError) {
    if (!root) return nullptr;
    // The other overload does the logging, so a miss is reported once.
    plat::engine::Transform* found = FindChild(&root->transform(), name, logError);
    return found ? &found->gameObject() : nullptr;
}

void HierarchyUtil::DestroyChildren(plat::engine::SceneObject* object) {
    if (object) DestroyChildren(&object->transform());
}

void HierarchyUtil::DestroyChildren(plat::engine::Transform* transform) {
    if (!transform) return;
    for (auto* child : DirectChildren(*transform)) plat::engine::SceneObject::Destroy(child);
}

void HierarchyUtil::DestroyChildrenImmediate(plat::engine::SceneObject* object) {
    if (!object) return;
    // Collected first: destroying a child at once takes it out of the list being walked.
    for (auto* child : DirectChildren(object->transform())) plat::engine::SceneObject::DestroyImmediate(child);
}

void HierarchyUtil::LogChildPaths(plat::engine::Transform* transform, const std::string& path) {
    if (!transform) return;
    // Spaces and tabs alone count as blank. For Root with a child Door, a blank path logs Root and
    // Root/Door; the path "A" logs A and A/Door.
    const bool blank = path.find_first_not_of(" \t") == std::string::npos;
    const std::string own = blank ? transform->name() : path;
    plat::engine::Debug::LogWarning(PathPrefix + own);
    for (int i = 0; i < transform->childCount(); ++i) {
        plat::engine::Transform* child = transform->GetChild(i);
        LogChildPaths(child, own + PathSeparator + child->name());
    }
}

}  // namespace seekpix
