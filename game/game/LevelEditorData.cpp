/*
 * Converts placement files between JSON text and structs. Parse checks each known member's kind
 * and range before storing it and builds its result in a local value, so a refused file yields no
 * half-filled data. Absent members keep their defaults and unknown ones are ignored. The helpers
 * carry a member path down through nested values, so an error can name a place such as
 * ItemList[2].Position.x. ToJson is the reverse, except that fractions are lost.
 */
#include "game/game/LevelEditorData.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/Exceptions.h"

namespace seekpix {
namespace {

using Json = nlohmann::ordered_json;
using plat::engine::FormatException;

// Never returns, so the code after a failed check can rely on the value having passed.
[[noreturn]] void Refuse(const std::string& path, const char* expected) {
    throw FormatException("placement member \"" + path + "\" must be " + expected);
}

// Null means the key is absent. A key present with a JSON null gives a pointer to that value,
// which the number and vector readers refuse.
const Json* Member(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

double Number(const Json& value, const std::string& path) {
    if (!value.is_number()) Refuse(path, "a number");
    return value.get<double>();
}

std::int32_t WholeNumber(const Json& value, const std::string& path) {
    // Cutting comes before the range check: 2147483647.9 becomes 2147483647 and passes, while
    // 2147483648 is refused. The check must precede the cast, whose result is undefined for a
    // value out of range.
    const double n = std::trunc(Number(value, path));
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        Refuse(path, "within the range of a 32-bit integer");
    return static_cast<std::int32_t>(n);
}

// A float the game can place with: a JSON number past the float range would become infinite.
float Component(const Json& value, const std::string& path) {
    const double n = Number(value, path);
    if (std::fabs(n) > std::numeric_limits<float>::max()) Refuse(path, "within the range of a float");
    return static_cast<float>(n);
}

plat::engine::Vector2 Vector(const Json& value, const std::string& path) {
    if (!value.is_object()) Refuse(path, "an object with x and y");
    plat::engine::Vector2 v;
    // Either component may be missing and then keeps the vector's default.
    if (const Json* x = Member(value, "x")) v.x = Component(*x, path + ".x");
    if (const Json* y = Member(value, "y")) v.y = Component(*y, path + ".y");
    return v;
}

// The editor's whole-number form: cut toward zero, as it stores hundredths. A float can pass 64 bits; the
// bound is a power of two, so that a bounded number reads back as the same float.
std::int64_t Whole(float value) {
    constexpr double limit = 4611686018427387904.0;  // 2^62
    const double cut = std::trunc(static_cast<double>(value));
    // Clamping keeps the cast within 64 bits: 1e30 is written as 2^62, while 12.9 is written as 12
    // and -12.9 as -12.
    if (cut >= limit) return static_cast<std::int64_t>(limit);
    if (cut <= -limit) return -static_cast<std::int64_t>(limit);
    return static_cast<std::int64_t>(cut);
}

Json WriteVector(plat::engine::Vector2 v) {
    // The ordered JSON type keeps members in insertion order, so the order of these assignments is
    // the order in the file.
    Json object = Json::object();
    object["x"] = Whole(v.x);
    object["y"] = Whole(v.y);
    return object;
}

}  // namespace

LevelEditorData LevelEditorData::Parse(std::string_view text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The library's exception is translated because LevelData catches only FormatException
        // around its call; another type would escape and stop the level from starting.
        throw FormatException(std::string("malformed placement JSON: ") + e.what());
    }
    if (!root.is_object()) Refuse("(top level)", "an object");

    LevelEditorData data;
    if (const Json* id = Member(root, LevelIdKey)) data.LevelId = WholeNumber(*id, LevelIdKey);
    if (const Json* index = Member(root, LevelIndexKey)) data.LeveIndex = WholeNumber(*index, LevelIndexKey);
    const Json* list = Member(root, ItemListKey);
    // A missing or null list is accepted as a level without placed items; a value of another kind
    // is refused.
    if (!list || list->is_null()) return data;
    if (!list->is_array()) Refuse(ItemListKey, "a list");

    data.ItemList.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string path = std::string(ItemListKey) + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) Refuse(path, "an object");
        auto item = std::make_shared<ItemConfigData>();
        // An entry without an id is kept with id 0. LevelData builds no item for 0, so such an
        // entry is attached to nothing.
        if (const Json* v = Member(entry, IdKey)) item->Id = WholeNumber(*v, path + "." + IdKey);
        if (const Json* v = Member(entry, PositionKey)) item->Position = Vector(*v, path + "." + PositionKey);
        if (const Json* v = Member(entry, ScaleKey)) item->Scale = Vector(*v, path + "." + ScaleKey);
        if (const Json* v = Member(entry, RotationKey)) item->Rotation = Component(*v, path + "." + RotationKey);
        if (const Json* v = Member(entry, OffsetKey)) item->Offset = Vector(*v, path + "." + OffsetKey);
        if (const Json* v = Member(entry, SizeKey)) item->Size = Vector(*v, path + "." + SizeKey);
        data.ItemList.push_back(std::move(item));
    }
    return data;
}

std::string LevelEditorData::ToJson() const {
    Json root = Json::object();
    root[LevelIdKey] = LevelId;
    root[LevelIndexKey] = LeveIndex;
    Json list = Json::array();
    for (const auto& item : ItemList) {
        // Null entries are left out, so the written list can be shorter than ItemList.
        if (!item) continue;
        Json entry = Json::object();
        entry[IdKey] = item->Id;
        entry[PositionKey] = WriteVector(item->Position);
        entry[ScaleKey] = WriteVector(item->Scale);
        entry[RotationKey] = Whole(item->Rotation);
        entry[OffsetKey] = WriteVector(item->Offset);
        entry[SizeKey] = WriteVector(item->Size);
        list.push_back(std::move(entry));
    }
    root[ItemListKey] = std::move(list);
    return root.dump();
}

}  // namespace seekpix
