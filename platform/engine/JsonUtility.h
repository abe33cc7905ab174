#pragma once
// Records to and from JSON text. A record (see JsonField.h) is written as one object with its members in
// declaration order, compactly unless prettyPrint is asked for. Reading fills the members present in the
// text; members the text leaves out keep the values the record already has (its defaults, for FromJson),
// and names the record does not know are ignored. CompareMembers tells which members were left out or not
// known, for a reader that must not let such a text pass unnoticed.
//
// Member types: bool, integers, float, double, std::string, enums (as their integer value), std::vector of
// any of these, and nested records. Text that is not JSON, a top level that is not an object, a member of
// the wrong JSON type or an integer out of its member's range throws FormatException; on that error
// FromJsonOverwrite may have filled some members already, FromJson returns nothing.
#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Exceptions.h"
#include "platform/engine/JsonField.h"

namespace plat::engine {

// Where a JSON text's members and a record's differ: the record's members the text lacks, and the text's
// members the record does not know, each as a path ("ResList[2].ResID"), in the order found.
struct JsonMemberDifferences {
    std::vector<std::string> missing;
    std::vector<std::string> unknown;
    bool empty() const { return missing.empty() && unknown.empty(); }
};

namespace json_detail {

using Json = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

[[noreturn]] inline void Mismatch(std::string_view path, const char* expected) {
    throw FormatException("JSON member \"" + std::string(path) + "\" must be " + expected);
}

// The float's shortest decimal form, carried in a double: 0.1f is written "0.1", not "0.10000000149011612".
inline double ShortestDouble(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

template <class T>
Json Write(const T& value);

template <JsonRecord T>
Json WriteRecord(const T& record) {
    Json object = Json::object();
    std::apply([&](const auto&... field) { ((object[field.name] = Write(record.*(field.member))), ...); },
               T::JsonFields());
    return object;
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        // JSON has no NaN or infinity: written, they would come out as null, which reading refuses, so the
        // record would be lost at the next load. Refuse them here, while the old text is still whole.
        if (!std::isfinite(value)) throw FormatException("cannot write a non-finite number as JSON");
        if constexpr (std::is_same_v<T, float>) return Json(ShortestDouble(value));
        else return Json(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (JsonRecord<T>) {
        return WriteRecord(value);
    } else {
        static_assert(sizeof(T) == 0, "JsonUtility: unsupported member type");
    }
}

template <class T>
void Read(const Json& json, T& target, const std::string& path);

template <JsonRecord T>
void ReadRecord(const Json& object, T& record, const std::string& path) {
    if (!object.is_object()) Mismatch(path.empty() ? "(top level)" : path, "an object");
    std::apply(
        [&](const auto&... field) {
            (([&] {
                 auto it = object.find(field.name);
                 if (it != object.end())
                     Read(*it, record.*(field.member), path.empty() ? field.name : path + "." + field.name);
             }()),
             ...);
        },
        T::JsonFields());
}

template <class Integer>
Integer ReadInteger(const Json& json, const std::string& path) {
    if (!json.is_number_integer()) Mismatch(path, "a whole number");
    if (json.is_number_unsigned()) {
        const auto n = json.get<unsigned long long>();
        if (n > static_cast<unsigned long long>(std::numeric_limits<Integer>::max())) Mismatch(path, "in range");
        return static_cast<Integer>(n);
    }
    const auto n = json.get<long long>();
    if constexpr (std::is_unsigned_v<Integer>) {
        if (n < 0 || static_cast<unsigned long long>(n) > std::numeric_limits<Integer>::max()) Mismatch(path, "in range");
    } else {
        if (n < std::numeric_limits<Integer>::min() || n > std::numeric_limits<Integer>::max()) Mismatch(path, "in range");
    }
    return static_cast<Integer>(n);
}

template <class T>
void Read(const Json& json, T& target, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Mismatch(path, "true or false");
        target = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json, path));
    } else if constexpr (std::is_integral_v<T>) {
        target = ReadInteger<T>(json, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) Mismatch(path, "a number");
        target = static_cast<T>(json.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_null()) target.clear();  // how a missing string is commonly written
        else if (!json.is_string()) Mismatch(path, "a string");
        else target = json.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (json.is_null()) {
            target.clear();
            return;
        }
        if (!json.is_array()) Mismatch(path, "a list");
        T values;
        values.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            Read(json[i], element, path + "[" + std::to_string(i) + "]");
            values.push_back(std::move(element));
        }
        target = std::move(values);
    } else if constexpr (JsonRecord<T>) {
        if (json.is_null()) return;  // a missing nested record keeps its defaults
        ReadRecord(json, target, path);
    } else {
        static_assert(sizeof(T) == 0, "JsonUtility: unsupported member type");
    }
}

// The type of a field descriptor's member.
template <class Descriptor>
struct FieldValue;
template <class Owner, class Value>
struct FieldValue<JsonFieldDescriptor<Owner, Value>> {
    using type = Value;
};

inline std::string MemberPath(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
}

template <class T>
void CompareValue(const Json& json, const std::string& path, JsonMemberDifferences& out);

template <JsonRecord T>
void CompareRecord(const Json& object, const std::string& path, JsonMemberDifferences& out) {
    std::vector<std::string> known;
    std::apply(
        [&](const auto&... field) {
            (([&] {
                 using Value = typename FieldValue<std::remove_cvref_t<decltype(field)>>::type;
                 known.emplace_back(field.name);
                 const auto it = object.find(field.name);
                 if (it == object.end()) out.missing.push_back(MemberPath(path, field.name));
                 else CompareValue<Value>(*it, MemberPath(path, field.name), out);
             }()),
             ...);
        },
        T::JsonFields());
    for (const auto& [name, value] : object.items())
        if (std::find(known.begin(), known.end(), name) == known.end()) out.unknown.push_back(MemberPath(path, name));
}

template <class T>
void CompareValue(const Json& json, const std::string& path, JsonMemberDifferences& out) {
    if constexpr (JsonRecord<T>) {
        if (json.is_object()) CompareRecord<T>(json, path, out);
    } else if constexpr (IsVector<T>::value) {
        if (json.is_array())
            for (std::size_t i = 0; i < json.size(); ++i)
                CompareValue<typename T::value_type>(json[i], path + "[" + std::to_string(i) + "]", out);
    }
}

inline Json Parse(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw FormatException(std::string("malformed JSON: ") + e.what());
    }
}

}  // namespace json_detail

class JsonUtility {
public:
    template <JsonRecord T>
    static std::string ToJson(const T& record, bool prettyPrint = false) {
        return json_detail::WriteRecord(record).dump(prettyPrint ? 4 : -1);
    }

    template <JsonRecord T>
    static T FromJson(std::string_view text) {
        T record{};
        FromJsonOverwrite(text, record);
        return record;
    }

    template <JsonRecord T>
    static void FromJsonOverwrite(std::string_view text, T& record) {
        json_detail::ReadRecord(json_detail::Parse(text), record, "");
    }

    // How the text's members differ from the record's, nested records and lists of them included; members
    // of the wrong kind are FromJson's to refuse and are not reported here. Throws FormatException for text
    // that is not JSON.
    template <JsonRecord T>
    static JsonMemberDifferences CompareMembers(std::string_view text) {
        JsonMemberDifferences differences;
        const auto json = json_detail::Parse(text);
        if (json.is_object()) json_detail::CompareRecord<T>(json, "", differences);
        return differences;
    }
};

}  // namespace plat::engine
