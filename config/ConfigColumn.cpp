/*
 * Turns column values into the bytes a config table holds and names the column types. Lists have
 * no binary form of their own: both list overloads join the elements into one text and hand it to
 * the text overload, so that method alone fixes how they are laid out.
 */
#include "config/ConfigColumn.h"

#include <limits>

namespace seekpix {

std::string_view ConfigColumnTypeName(ConfigColumnType type) {
    switch (type) {
        case ConfigColumnType::Int: return "int";
        case ConfigColumnType::Float: return "float";
        case ConfigColumnType::Bool: return "bool";
        case ConfigColumnType::String: return "string";
        case ConfigColumnType::IntList: return "int list";
        case ConfigColumnType::StringList: return "string list";
    }
    return "?";
}

void ConfigColumnIO::Write(BinaryStream& stream, std::string_view text) {
    // The count field is a signed 32-bit number, so a longer text is refused before anything
    // reaches the stream.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw plat::engine::OverflowException("text column too long");
    const auto n = static_cast<std::int32_t>(text.size());
    stream.Write(n);
    // The count is in bytes, not characters, and goes first.
    stream.WriteBytesPadded(std::vector<std::uint8_t>(text.begin(), text.end()), n);
}

std::string ConfigColumnIO::JoinList(const std::vector<std::int32_t>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text.push_back(ConfigParseUtil::ListSeparator);
        text += std::to_string(list[i]);
    }
    return text;
}

// Elements are not escaped, so one that holds the separator reads back as two.
std::string ConfigColumnIO::JoinList(const std::vector<std::string>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text.push_back(ConfigParseUtil::ListSeparator);
        text += list[i];
    }
    return text;
}

void ConfigColumnIO::Write(BinaryStream& stream, const std::vector<std::int32_t>& list) {
    Write(stream, std::string_view(JoinList(list)));
}

void ConfigColumnIO::Write(BinaryStream& stream, const std::vector<std::string>& list) {
    Write(stream, std::string_view(JoinList(list)));
}

}  // namespace seekpix
