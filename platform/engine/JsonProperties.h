#pragma once
// Typed reads of optional keys of a JSON object, for component properties and object descriptions.
// A missing key leaves the target as it is; a present key of the wrong type throws FormatException that
// names the key, so a bad scene file fails clearly instead of loading half-right.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace plat::engine::JsonProperties {

void Read(const nlohmann::json& object, std::string_view key, bool& target);
void Read(const nlohmann::json& object, std::string_view key, int& target);
void Read(const nlohmann::json& object, std::string_view key, float& target);
void Read(const nlohmann::json& object, std::string_view key, std::string& target);
// [x, y]
void Read(const nlohmann::json& object, std::string_view key, Vector2& target);
// [x, y] or [x, y, z]; a missing z keeps the target's z
void Read(const nlohmann::json& object, std::string_view key, Vector3& target);
// [r, g, b] or [r, g, b, a], components from 0 to 1
void Read(const nlohmann::json& object, std::string_view key, Color& target);
// [[x, y], ...]
void Read(const nlohmann::json& object, std::string_view key, std::vector<Vector2>& target);

}  // namespace plat::engine::JsonProperties
