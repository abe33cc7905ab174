#pragma once
// The JSON text of a record: one object, no indentation, one member per saved field in declaration order.
// A record class lists its saved fields once, in declaration order, as
//     template <class Self, class Visitor> static void Members(Self& self, Visitor& visit)
//     { visit("LevelCounter", self.LevelCounter); ... }
// and both directions walk that list, so the writer and the reader can never disagree on a name or order.
//
// Reading is strict: text that is not JSON, is not an object, or gives a member of the wrong kind (a string
// for a number, a fraction or an out-of-range number for an int) is a FormatException, so the caller can put
// the file aside rather than save over data it did not understand. Members the text lacks keep the values
// of the record object read into; members it has beyond the record's are ignored.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Exceptions.h"

namespace seekpix {

namespace userdata_json_detail {

using Json = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
Json Encode(const T& value);

struct ObjectWriter {
    Json* object;
    template <class T>
    void operator()(const char* name, const T& value) {
        (*object)[name] = Encode(value);
    }
};

template <class T>
Json Encode(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        if constexpr (std::is_enum_v<T>) {
            return Json(static_cast<std::underlying_type_t<T>>(value));
        } else {
            return Json(value);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        // JSON has no NaN or infinity; writing one would make the file unreadable at the next start.
        if (!std::isfinite(value)) throw plat::engine::FormatException("a saved number is not finite");
        return Json(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Encode(element));
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, element] : value) object[key] = Encode(element);
        return object;
    } else {
        Json object = Json::object();
        ObjectWriter writer{&object};
        T::Members(value, writer);
        return object;
    }
}

[[noreturn]] inline void WrongKind(const std::string& where, const char* expected) {
    throw plat::engine::FormatException("saved member " + where + " is not " + expected);
}

template <class T>
void Decode(const Json& json, T& out, const std::string& where);

struct ObjectReader {
    const Json* object;
    std::string where;
    template <class T>
    void operator()(const char* name, T& value) {
        const auto it = object->find(name);
        if (it == object->end()) return;
        Decode(*it, value, where.empty() ? std::string(name) : where + "." + name);
    }
};

template <class T>
void DecodeInteger(const Json& json, T& out, const std::string& where) {
    using Limits = std::numeric_limits<T>;
    if (json.is_number_unsigned()) {
        const auto v = json.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) WrongKind(where, "a whole number in range");
        out = static_cast<T>(v);
    } else if (json.is_number_integer()) {
        const auto v = json.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max()))
                WrongKind(where, "a whole number in range");
        } else {
            if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
                WrongKind(where, "a whole number in range");
        }
        out = static_cast<T>(v);
    } else {
        WrongKind(where, "a whole number");
    }
}

template <class T>
void Decode(const Json& json, T& out, const std::string& where) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) WrongKind(where, "true or false");
        out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        DecodeInteger(json, raw, where);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        DecodeInteger(json, out, where);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) WrongKind(where, "a number");
        out = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) WrongKind(where, "a string");
        out = json.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) WrongKind(where, "a list");
        T list;
        list.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            Decode(json[i], element, where + "[" + std::to_string(i) + "]");
            list.push_back(std::move(element));
        }
        out = std::move(list);
    } else if constexpr (IsStringMap<T>::value) {
        if (!json.is_object()) WrongKind(where, "an object");
        T map;
        for (auto it = json.begin(); it != json.end(); ++it) {
            typename T::mapped_type element{};
            Decode(it.value(), element, where + "." + it.key());
            map[it.key()] = std::move(element);
        }
        out = std::move(map);
    } else {
        if (!json.is_object()) WrongKind(where, "an object");
        T record{};
        ObjectReader reader{&json, where};
        T::Members(record, reader);
        out = std::move(record);
    }
}

}  // namespace userdata_json_detail

class UserDataJson {
public:
    template <class Record>
    static std::string ToJson(const Record& record) {
        const auto json = userdata_json_detail::Encode(record);
        // Text the player typed (the user name) may not be valid UTF-8; replacing the odd bytes keeps the
        // file writable and readable instead of failing every save.
        return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    // The record held by `text`, starting from a default-constructed record, or none when the text holds no
    // record (empty, blank, or null). Throws FormatException on anything else it cannot take whole.
    template <class Record>
    static std::optional<Record> FromJson(std::string_view text) {
        using userdata_json_detail::Json;
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
        Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded()) throw plat::engine::FormatException("saved data is not valid JSON");
        if (json.is_null()) return std::nullopt;
        if (!json.is_object()) throw plat::engine::FormatException("saved data is not a JSON object");
        Record record{};
        userdata_json_detail::ObjectReader reader{&json, {}};
        Record::Members(record, reader);
        return record;
    }
};

}  // namespace seekpix
