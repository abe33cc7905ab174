#pragma once
// The column types of config tables and how each is read from, and written to, a binary stream. Row
// classes, the table compiler and the tests all go through these, so a column's encoding exists once.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/BinaryStream.h"
#include "config/ConfigParseUtil.h"

namespace seekpix {

enum class ConfigColumnType { Int, Float, Bool, String, IntList, StringList };

struct ConfigColumnInfo {
    std::string_view Name;
    ConfigColumnType Type;
};

std::string_view ConfigColumnTypeName(ConfigColumnType type);

template <ConfigColumnType>
struct ConfigColumnTraits;
template <>
struct ConfigColumnTraits<ConfigColumnType::Int> { using Value = std::int32_t; };
template <>
struct ConfigColumnTraits<ConfigColumnType::Float> { using Value = float; };
template <>
struct ConfigColumnTraits<ConfigColumnType::Bool> { using Value = bool; };
template <>
struct ConfigColumnTraits<ConfigColumnType::String> { using Value = std::string; };
template <>
struct ConfigColumnTraits<ConfigColumnType::IntList> { using Value = std::vector<std::int32_t>; };
template <>
struct ConfigColumnTraits<ConfigColumnType::StringList> { using Value = std::vector<std::string>; };

template <ConfigColumnType T>
using ConfigColumnValue = typename ConfigColumnTraits<T>::Value;

class ConfigColumnIO {
public:
    template <ConfigColumnType T>
    static void Read(BinaryStream& stream, ConfigColumnValue<T>& value) {
        if constexpr (T == ConfigColumnType::Int) value = stream.ReadInt32();
        else if constexpr (T == ConfigColumnType::Float) value = stream.ReadSingle();
        else if constexpr (T == ConfigColumnType::Bool) value = stream.ReadBoolean();
        else if constexpr (T == ConfigColumnType::String) value = stream.ReadString();
        else if constexpr (T == ConfigColumnType::IntList)
            value = ConfigParseUtil::SplitToIntList(stream.ReadStringView(Scratch(), false), ConfigParseUtil::ListSeparator);
        else value = ConfigParseUtil::SplitToStringList(stream.ReadStringView(Scratch()), ConfigParseUtil::ListSeparator);
    }

    // The writer side, for the table compiler and tests. Texts are counted UTF-8, which the stream only
    // reads, so the count and the bytes are written separately.
    static void Write(BinaryStream& stream, std::int32_t value) { stream.Write(value); }
    static void Write(BinaryStream& stream, float value) { stream.Write(value); }
    static void Write(BinaryStream& stream, bool value) { stream.Write(value); }
    static void Write(BinaryStream& stream, std::string_view text);
    static void Write(BinaryStream& stream, const char* text) = delete;  // would pick the bool overload
    static void Write(BinaryStream& stream, const std::vector<std::int32_t>& list);
    static void Write(BinaryStream& stream, const std::vector<std::string>& list);

    // Where a list column's text goes when it cannot be viewed in place; kept so that it allocates once.
    static std::string& Scratch() {
        static thread_local std::string scratch;
        return scratch;
    }

    // The text a list column holds for a list.
    static std::string JoinList(const std::vector<std::int32_t>& list);
    static std::string JoinList(const std::vector<std::string>& list);
};

}  // namespace seekpix
