/*
 * Reads optional JSON keys into typed targets. Each Read looks its key up with Find, checks the
 * value's type and only then assigns, so a Read that refuses a value leaves its target as it was.
 * A key present with null counts as the wrong type, not as missing.
 */
#include "platform/engine/JsonProperties.h"

#include <limits>

#include "platform/engine/Exceptions.h"

namespace plat::engine::JsonProperties {
namespace {

// The result points into object, so it must not outlive it. Anything other than a JSON object
// yields nullptr, which makes its keys read as missing rather than as errors.
const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

[[noreturn]] void Wrong(std::string_view key, const char* expected) {
    throw FormatException("\"" + std::string(key) + "\" must be " + expected);
}

// Whole numbers pass too: 3 reads as 3.0f.
float Number(const nlohmann::json& v, std::string_view key) {
    if (!v.is_number()) Wrong(key, "a number");
    return v.get<float>();
}

Vector2 Pair(const nlohmann::json& v, std::string_view key) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) Wrong(key, "[x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

}  // namespace

void Read(const nlohmann::json& object, std::string_view key, bool& target) {
    if (const auto* v = Find(object, key)) {
        if (!v->is_boolean()) Wrong(key, "true or false");
        target = v->get<bool>();
    }
}

// The JSON parser keeps non-negative whole numbers as unsigned and negative ones as signed, so
// 3000000000 stops at the first range check and -3000000000 at the second. 3.0 is refused, being
// stored as floating-point.
void Read(const nlohmann::json& object, std::string_view key, int& target) {
    if (const auto* v = Find(object, key)) {
        if (!v->is_number_integer()) Wrong(key, "a whole number");
        // Read as signed, a number past the signed 64-bit range would wrap round to a small one.
        if (v->is_number_unsigned() && v->get<unsigned long long>() > std::numeric_limits<int>::max())
            Wrong(key, "a 32-bit number");
        const auto n = v->get<long long>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) Wrong(key, "a 32-bit number");
        target = static_cast<int>(n);
    }
}

void Read(const nlohmann::json& object, std::string_view key, float& target) {
    if (const auto* v = Find(object, key)) target = Number(*v, key);
}

void Read(const nlohmann::json& object, std::string_view key, std::string& target) {
    if (const auto* v = Find(object, key)) {
        if (!v->is_string()) Wrong(key, "a string");
        target = v->get<std::string>();
    }
}

void Read(const nlohmann::json& object, std::string_view key, Vector2& target) {
    if (const auto* v = Find(object, key)) target = Pair(*v, key);
}

void Read(const nlohmann::json& object, std::string_view key, Vector3& target) {
    if (const auto* v = Find(object, key)) {
        if (!v->is_array() || (v->size() != 2 && v->size() != 3)) Wrong(key, "[x, y] or [x, y, z]");
        // Checks every element before x is set, so [1, 2, "a"] throws with x and y unchanged.
        for (const auto& n : *v)
            if (!n.is_number()) Wrong(key, "[x, y] or [x, y, z]");
        target.x = (*v)[0].get<float>();
        target.y = (*v)[1].get<float>();
        if (v->size() == 3) target.z = (*v)[2].get<float>();
    }
}

void Read(const nlohmann::json& object, std::string_view key, Color& target) {
    if (const auto* v = Find(object, key)) {
        if (!v->is_array() || (v->size() != 3 && v->size() != 4)) Wrong(key, "[r, g, b] or [r, g, b, a]");
        for (const auto& n : *v)
            if (!n.is_number()) Wrong(key, "[r, g, b] or [r, g, b, a]");
        // Unlike a missing z, a missing alpha does not keep the target's value: [1, 0, 0] gives
        // alpha 1.
        target = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
                  v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
    }
}

void Read(const nlohmann::json& object, std::string_view key, std::vector<Vector2>& target) {
    if (const auto* v = Find(object, key)) {
        if (!v->is_array()) Wrong(key, "a list of [x, y] points");
        // Gathered aside, so a bad point in the middle throws before target changes; a good list
        // replaces the old points, and [] empties them.
        std::vector<Vector2> points;
        for (const auto& p : *v) points.push_back(Pair(p, key));
        target = std::move(points);
    }
}

}  // namespace plat::engine::JsonProperties
