/*
 * Turns JSON text into a checked description and builds scene object trees from it. Text passes a
 * bracket scan, then the JSON parser, then a recursive check of its keys, before it is stored.
 * Instantiation walks the stored description and creates the objects, their components and their
 * children while Awake is suspended. Build relies on the earlier check for the shape of the
 * component list, and it destroys its partial tree when a step throws.
 */
#include "platform/engine/ObjectTemplate.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/JsonProperties.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace plat::engine {
namespace {

// Where an object sits in its tree, for messages. Kept as the chain of enclosing descriptions and spelled
// out only for a fault: spelled at every level, the paths of a deep tree of long names would take memory
// of its depth times its size.
struct Location {
    // The references and the parent pointer refer to values held by the callers up the recursion,
    // so a Location must not outlive the validation call it was made for.
    const std::string& root;  // where the outermost object is
    const nlohmann::json& description;
    const Location* parent;

    // The outermost object is spelled as root, not by its own name: with root "object", a child
    // "Panel" and its child "Icon" this gives "object/Panel/Icon".
    std::string Spell() const { return parent ? parent->Spell() + "/" + ObjectTemplate::NameOf(description) : root; }
};

void ValidateAt(const nlohmann::json& d, const Location& at) {
    if (!d.is_object()) throw FormatException(at.Spell() + " must be a JSON object");
    // The values read here are discarded; reading them only brings out the exception for a value
    // of the wrong type, which is thrown again with the object's place in front.
    try {
        std::string text;
        bool flag = true;
        float number = 0;
        Vector3 v;
        JsonProperties::Read(d, "name", text);
        JsonProperties::Read(d, "tag", text);
        JsonProperties::Read(d, "active", flag);
        JsonProperties::Read(d, "position", v);
        JsonProperties::Read(d, "rotation", number);
        JsonProperties::Read(d, "scale", v);
    } catch (const FormatException& e) {
        throw FormatException(at.Spell() + ": " + e.what());
    }
    if (auto it = d.find("components"); it != d.end()) {
        if (!it->is_array()) throw FormatException(at.Spell() + ": \"components\" must be a list");
        // Only the shape is checked here. An unknown type name passes and is skipped in Build, and
        // a component's own properties are first read by its LoadProperties.
        for (const auto& c : *it)
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                throw FormatException(at.Spell() + ": every component needs a \"type\" string");
    }
    if (auto it = d.find("children"); it != d.end()) {
        if (!it->is_array()) throw FormatException(at.Spell() + ": \"children\" must be a list");
        // The temporary Location lives until the call returns, so deeper levels can follow its
        // parent pointer.
        for (const auto& child : *it) ValidateAt(child, {at.root, child, &at});
    }
}

}  // namespace

void ObjectTemplate::CheckNesting(std::string_view text, std::string_view what) {
    // Brackets inside strings do not nest; anything past the first malformed spot the parser refuses anyway.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and a bracket after it is still not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // The count rises before the comparison: 256 open brackets pass and the 257th throws.
            if (++depth > MaxNesting)
                throw FormatException(std::string(what) + " nests deeper than " + std::to_string(MaxNesting) +
                                      " levels");
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
}

ObjectTemplate ObjectTemplate::Parse(std::string_view jsonText) {
    CheckNesting(jsonText, "object template");
    nlohmann::json description;
    try {
        description = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::exception& e) {
        throw FormatException(std::string("object template is not JSON: ") + e.what());
    }
    return FromJson(std::move(description));
}

ObjectTemplate ObjectTemplate::FromJson(nlohmann::json description) {
    Validate(description, "object");
    ObjectTemplate t;
    // The name must be taken before the move below, which empties description.
    t.name_ = description.value("name", std::string(SceneObject::DefaultName));
    t.description_ = std::move(description);
    return t;
}

std::string ObjectTemplate::NameOf(const nlohmann::json& d) {
    // A child is named before its own type has been checked, so a number in the "children" list
    // must be handled too; it is reported as "object/?".
    if (d.is_object())
        if (auto it = d.find("name"); it != d.end() && it->is_string()) return it->get<std::string>();
    return "?";
}

void ObjectTemplate::Validate(const nlohmann::json& d, const std::string& where) { ValidateAt(d, {where, d, nullptr}); }

// The description must have passed Validate: the component loop reads "type" without checking that
// it is there. Recursion passes this object's transform as the parent of each child.
SceneObject& ObjectTemplate::Build(const nlohmann::json& d, Transform* parent) {
    Ref<SceneObject> ref = SceneObject::Create(d.value("name", std::string(SceneObject::DefaultName)));
    SceneObject& object = *ref;
    std::string tag = SceneObject::Untagged;
    bool active = true;
    // Keys that are missing leave these starting values in place, so an object without "scale"
    // gets one rather than zero.
    Vector3 position, scale = Vector3::one();
    float rotation = 0;
    JsonProperties::Read(d, "tag", tag);
    JsonProperties::Read(d, "active", active);
    JsonProperties::Read(d, "position", position);
    JsonProperties::Read(d, "rotation", rotation);
    JsonProperties::Read(d, "scale", scale);
    try {
        object.SetTag(tag);
        object.SetActive(active);
        // The parent is set before the local values, so the described position, rotation and scale
        // are the last ones written and hold relative to that parent.
        if (parent) object.transform().SetParent(parent, false);
        object.transform().SetLocalPosition(position);
        object.transform().SetLocalRotation(rotation);
        object.transform().SetLocalScale(scale);
        if (auto it = d.find("components"); it != d.end()) {
            for (const auto& c : *it) {
                const std::string type = c["type"].get<std::string>();
                Component* component = ComponentRegistry::Create(type, object);
                if (!component) {
                    Debug::LogWarning("unknown component type \"" + type + "\" on \"" + object.name() + "\" skipped");
                    continue;
                }
                // The inner catch only adds the object's name and the component type to the
                // message; the cleanup is left to the outer one.
                try {
                    bool enabled = true;
                    JsonProperties::Read(c, "enabled", enabled);
                    component->SetEnabled(enabled);
                    component->LoadProperties(c);
                } catch (const FormatException& e) {
                    throw FormatException("\"" + object.name() + "\" " + type + ": " + e.what());
                }
            }
        }
        // When a child fails, its own call destroys what it built and throws on, and then each
        // enclosing call does the same for its object.
        if (auto it = d.find("children"); it != d.end())
            for (const auto& child : *it) Build(child, &object.transform());
    } catch (...) {
        // Built under a suspended Awake, so the half-built tree goes without any hook having seen it.
        SceneObject::DestroyImmediate(&object);
        throw;
    }
    return object;
}

Ref<SceneObject> ObjectTemplate::Instantiate(Transform* parent) const {
    // The suspension is released only after the returned Ref has been made, so the new tree is
    // already held when the batch ends.
    World::AwakeSuspension batch;
    return &Build(description_, parent);
}

}  // namespace plat::engine
