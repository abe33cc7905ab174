#pragma once
// A description of a scene object tree (the "object" of a scene file, see SceneManager.h), checked when it
// is parsed and instantiated any number of times. Scene files and the object templates of the content are
// the same format, so one reader serves both.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/Ref.h"

namespace plat::engine {

class SceneObject;
class Transform;

class ObjectTemplate {
public:
    // Descriptions are checked, copied and built recursively, one level per nested bracket or object, and
    // they come from outside (scene files, bundles): text nested deeper than this is refused before it is
    // parsed, so that no file can exhaust the stack.
    static constexpr int MaxNesting = 256;

    // Throws FormatException when the text is not JSON, nests deeper than MaxNesting or is not an object
    // description.
    static ObjectTemplate Parse(std::string_view jsonText);
    // Throws FormatException, naming what the text is and the limit, when it nests brackets deeper than
    // MaxNesting. Scanned as text, before any parsing, so a file of nothing but brackets costs no memory.
    static void CheckNesting(std::string_view jsonText, std::string_view what);
    static ObjectTemplate FromJson(nlohmann::json description);

    const std::string& name() const { return name_; }
    const nlohmann::json& description() const { return description_; }

    // Builds the tree in the active scene (under parent, keeping the described local values). Every
    // component's Awake runs after the whole tree and all properties exist. Unknown component types are
    // skipped with a warning; a property of the wrong type throws FormatException, and the objects built
    // so far are destroyed again.
    Ref<SceneObject> Instantiate(Transform* parent = nullptr) const;

    // Checks one object description (recursively); throws FormatException naming the offending key.
    static void Validate(const nlohmann::json& description, const std::string& where);
    // The described object's name for messages ("?" when it has none or a malformed one).
    static std::string NameOf(const nlohmann::json& description);
    // Builds one described tree; used by Instantiate and by scene loading, which suspends Awake itself.
    static SceneObject& Build(const nlohmann::json& description, Transform* parent);

private:
    std::string name_;
    nlohmann::json description_;
};

}  // namespace plat::engine
