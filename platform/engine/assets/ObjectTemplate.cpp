/*
 * Turns template bytes into a JSON tree whose shape is already checked. Parse runs first and its
 * result is what the constructor stores; the constructor itself checks nothing. Any departure from
 * the expected shape ends in a FormatException, so no partly checked tree is returned.
 */
#include "platform/engine/assets/ObjectTemplate.h"

#include "platform/engine/Exceptions.h"

namespace plat::engine {
namespace {

// Accepts [1, 2] and [1, 2, 3] but neither [1] nor [1, "2"]; `what` names the field in the
// message.
void CheckVector(const nlohmann::json& value, const char* what) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3)
        throw FormatException(std::string("template: ") + what + " must be an array of 2 or 3 numbers");
    for (auto& n : value)
        if (!n.is_number()) throw FormatException(std::string("template: ") + what + " must hold numbers");
}

// Checks one node and recurses into its children, so the first fault found anywhere rejects the
// whole template. Only the name is required; a key outside the known set is an error, which
// catches misspelt fields.
void CheckNode(const nlohmann::json& node, int depth) {
    // The root is at depth 0, so a node at depth 64 passes and its child at 65 is refused before
    // the recursion goes further.
    if (depth > ObjectTemplate::MaxDepth) throw FormatException("template: objects nested too deeply");
    if (!node.is_object()) throw FormatException("template: an object node must be a JSON object");
    auto name = node.find("name");
    if (name == node.end() || !name->is_string()) throw FormatException("template: an object needs a name");
    for (auto& [key, value] : node.items()) {
        if (key == "name") continue;
        if (key == "active") {
            if (!value.is_boolean()) throw FormatException("template: active must be true or false");
        } else if (key == "tag") {
            if (!value.is_string()) throw FormatException("template: tag must be a text");
        } else if (key == "layer") {
            if (!value.is_number_integer()) throw FormatException("template: layer must be an integer");
        } else if (key == "transform") {
            if (!value.is_object()) throw FormatException("template: transform must be an object");
            for (auto& [part, vector] : value.items()) {
                if (part != "position" && part != "rotation" && part != "scale")
                    throw FormatException("template: unknown transform field " + part);
                CheckVector(vector, part.c_str());
            }
        } else if (key == "components") {
            if (!value.is_array()) throw FormatException("template: components must be an array");
            for (auto& component : value) {
                if (!component.is_object()) throw FormatException("template: a component must be an object");
                auto type = component.find("type");
                // Only the type is checked here; a component's other fields pass through
                // unexamined.
                if (type == component.end() || !type->is_string() || type->get_ref<const std::string&>().empty())
                    throw FormatException("template: a component needs a type");
            }
        } else if (key == "children") {
            if (!value.is_array()) throw FormatException("template: children must be an array");
            for (auto& child : value) CheckNode(child, depth + 1);
        } else {
            throw FormatException("template: unknown object field " + key);
        }
    }
}

}  // namespace

ObjectTemplate::ObjectTemplate(std::string name, nlohmann::json root) : Asset(std::move(name)), root_(std::move(root)) {}

nlohmann::json ObjectTemplate::Parse(std::span<const std::uint8_t> bytes) {
    // The last argument turns off the parser's own exceptions: bad text yields a discarded value,
    // reported below as a FormatException.
    nlohmann::json root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded()) throw FormatException("template: not valid JSON");
    CheckNode(root, 0);
    return root;
}

// Leaves a null JSON value, so root() has no name or children after release.
void ObjectTemplate::ReleaseData() { root_ = nlohmann::json(); }

}  // namespace plat::engine
