#pragma once
// Parsers of the text held in list columns. The row readers use SplitToIntList and SplitToStringList with
// ';'; the others are kept for tables that hold dictionaries, floats and vectors in text.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace seekpix {

class ConfigParseUtil {
public:
    // A list column holding exactly this text is an empty int list; the data uses it where an empty cell
    // would be easy to miss.
    static constexpr std::string_view EmptyListText = "-";
    static constexpr char ListSeparator = ';';

    // Pieces between separators, empty ones included: k separators give k + 1 pieces.
    static std::vector<std::string_view> Split(std::string_view text, char separator);

    static std::vector<std::int32_t> SplitToIntList(std::string_view text, char separator);
    static std::vector<std::string> SplitToStringList(std::string_view text, char separator);
    static std::vector<float> SplitToFloatList(std::string_view text, char separator);

    // Six forms: keys int or string, values int, float or string.
    template <class K, class V>
    static std::unordered_map<K, V> SplitToDictionary(std::string_view text, char itemSeparator,
                                                      char keyValueSeparator);

    // Three forms: 2, 3 or 4 floats from the first pieces of the text.
    template <std::size_t N>
    static std::array<float, N> ParseVector(std::string_view text, char separator);
    template <std::size_t N>
    static std::vector<std::array<float, N>> ParseVectorList(std::string_view text, char itemSeparator,
                                                             char componentSeparator);

    // A 32-bit decimal integer with optional white space around it and a leading sign: a format error for
    // anything else, an overflow error outside the 32-bit range.
    static std::int32_t ParseInt(std::string_view piece);
    // A decimal number with optional sign, fraction and exponent; a format error for anything else.
    static float ParseFloat(std::string_view piece);
};

}  // namespace seekpix
