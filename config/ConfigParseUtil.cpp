/*
 * Parses the text of config fields into numbers, lists, dictionaries and float vectors. The
 * composite parsers cut the text at separators and pass the numeric pieces to ParseInt or
 * ParseFloat, which trim white space and throw on anything malformed. Integer lists first try a
 * quick reader for plain digits and fall back to the general one, which defines the result and the
 * errors.
 */
#include "config/ConfigParseUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "config/BinaryStream.h"
#include "platform/engine/Exceptions.h"

namespace seekpix {

using plat::engine::ArgumentException;
using plat::engine::ArgumentOutOfRangeException;
using plat::engine::FormatException;
using plat::engine::OverflowException;

namespace {

// A fixed set keeps the result independent of the locale, and a negative char is no problem, as it
// would be for std::isspace.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// Keeps empty pieces: n separators give n + 1 pieces, so "a,,b" cut at ',' gives "a", "" and "b",
// and an empty text gives one empty piece. The pieces are views, so the text behind them must
// outlive them.
std::vector<std::string_view> ConfigParseUtil::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Accepts white space around the number and one sign directly before the digits: " -12 " gives
// -12, while "- 12" and "+-12" are format errors.
std::int32_t ConfigParseUtil::ParseInt(std::string_view piece) {
    std::string_view s = Trim(piece);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) throw FormatException("not an integer: \"" + std::string(piece) + "\"");
    std::int64_t value = 0;
    bool overflow = false;
    for (char c : s) {
        // The scan goes on after an overflow, so "99999999999x" is reported as malformed rather
        // than as out of range.
        if (c < '0' || c > '9') throw FormatException("not an integer: \"" + std::string(piece) + "\"");
        if (!overflow) {
            value = value * 10 + (c - '0');
            // The limit is one above the maximum because 2147483648 is valid after a minus sign.
            // Stopping the sum here also keeps the 64-bit value from overflowing on long digit
            // runs.
            if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) overflow = true;
        }
    }
    if (negative) value = -value;
    // Without a minus sign 2147483648 passes the loop and is caught here.
    if (overflow || value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
        throw OverflowException("integer out of the 32-bit range: \"" + std::string(piece) + "\"");
    return static_cast<std::int32_t>(value);
}

float ConfigParseUtil::ParseFloat(std::string_view piece) {
    std::string_view s = Trim(piece);
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a leading plus.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // from_chars is locale-independent, which the data needs: a table reads the same everywhere.
    float value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // from_chars would accept "inf", "nan" and a minus of its own; requiring a digit or point
    // first rejects these, and with them a double sign such as "+-1".
    const bool digitsFirst = !s.empty() && ((s.front() >= '0' && s.front() <= '9') || s.front() == '.');
    if (!digitsFirst || end != s.data() + s.size() || (error != std::errc() && error != std::errc::result_out_of_range))
        throw FormatException("not a number: \"" + std::string(piece) + "\"");
    // On a range error from_chars leaves value untouched, so without this step "1e50" would come
    // back as 0 instead of infinity.
    if (error == std::errc::result_out_of_range)
        value = std::strtof(std::string(s).c_str(), nullptr);  // gives the infinity or zero that is nearest
    return negative ? -value : value;
}

namespace {

// The list as the data writes it, plain decimal numbers between separators, read in one pass; false for
// anything else (white space, signs, empty pieces, other bytes, a number that may not fit), which the
// general reader then takes with its exact errors.
bool SplitPlainIntList(std::string_view text, char separator, std::vector<std::int32_t>& values) {
    const char* p = text.data();
    const char* const end = p + text.size();
    if (p == end) return false;
    while (true) {
        // Unsigned, so a long digit run wraps harmlessly; the digit count below then discards the
        // value.
        std::uint32_t value = 0;
        const char* start = p;
        while (p != end && static_cast<unsigned char>(*p - '0') <= 9) value = value * 10 + static_cast<std::uint32_t>(*p++ - '0');
        const std::ptrdiff_t digits = p - start;
        if (digits == 0 || digits > 9) return false;  // nine digits always fit
        values.push_back(static_cast<std::int32_t>(value));
        if (p == end) return true;
        // Steps over the separator; a text ending in one has an empty last piece, which is left to
        // the general reader.
        if (*p++ != separator || p == end) return false;
    }
}

}  // namespace

std::vector<std::int32_t> ConfigParseUtil::SplitToIntList(std::string_view text, char separator) {
    std::vector<std::int32_t> values;
    if (text == EmptyListText) return values;
    // One slot for each possible piece, so neither reader makes the vector grow again.
    values.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    if (SplitPlainIntList(text, separator, values)) return values;
    // The quick reader may have stored values before giving up: "1,2, 3" leaves 1 and 2 behind,
    // which would otherwise appear twice.
    values.clear();
    // Every row of a level table reads one of these: walk the pieces in place rather than listing them.
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        const std::string_view piece = text.substr(start, at == std::string_view::npos ? text.npos : at - start);
        // A piece equal to the default field text adds no element, so the list can be shorter than
        // the number of pieces. The comparison is exact and comes before any trimming.
        if (piece != BinaryStream::DefaultFieldText) values.push_back(ParseInt(piece));
        if (at == std::string_view::npos) return values;
        start = at + 1;
    }
}

// Pieces are copied as they stand, with white space and empty ones kept. An empty text therefore
// gives a list of one empty string.
std::vector<std::string> ConfigParseUtil::SplitToStringList(std::string_view text, char separator) {
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        values.emplace_back(text.substr(start, at == std::string_view::npos ? text.npos : at - start));
        if (at == std::string_view::npos) return values;
        start = at + 1;
    }
}

std::vector<float> ConfigParseUtil::SplitToFloatList(std::string_view text, char separator) {
    std::vector<float> values;
    // Empty pieces are not skipped: ParseFloat throws on them, and so on an empty text.
    for (std::string_view piece : Split(text, separator)) values.push_back(ParseFloat(piece));
    return values;
}

namespace {

template <class T>
T ParsePiece(std::string_view piece) {
    if constexpr (std::is_same_v<T, std::int32_t>) return ConfigParseUtil::ParseInt(piece);
    else if constexpr (std::is_same_v<T, float>) return ConfigParseUtil::ParseFloat(piece);
    else return std::string(piece);
}

}  // namespace

// With ',' and ':' as separators, "1:5,2:6" maps 1 to 5 and 2 to 6. Pieces after the second are
// ignored, so "1:5:9" also maps 1 to 5. An empty text still counts as one item and gives a single
// entry with a default key and value.
template <class K, class V>
std::unordered_map<K, V> ConfigParseUtil::SplitToDictionary(std::string_view text, char itemSeparator,
                                                            char keyValueSeparator) {
    std::unordered_map<K, V> map;
    for (std::string_view item : Split(text, itemSeparator)) {
        const std::vector<std::string_view> parts = Split(item, keyValueSeparator);
        K key{};
        // Only a truly empty integer key becomes 0; one of white space alone reaches ParseInt and
        // throws.
        if constexpr (std::is_same_v<K, std::int32_t>) key = parts[0].empty() ? 0 : ParseInt(parts[0]);
        else key = std::string(parts[0]);
        // "5" without a separator takes the default value, but "5:" has an empty second piece,
        // which is an error for numbers and an empty string for text.
        V value = parts.size() > 1 ? ParsePiece<V>(parts[1]) : V{};
        // emplace keeps the earlier entry and reports the clash. Integer keys clash by value, so
        // "1" and "01" are duplicates.
        if (!map.emplace(std::move(key), std::move(value)).second)
            throw ArgumentException("a dictionary item repeats the key of an earlier item");
    }
    return map;
}

// The template body lives in this file, so other files can link only against the pairs
// instantiated here; a new key or value type needs its own line.
template std::unordered_map<std::int32_t, std::int32_t> ConfigParseUtil::SplitToDictionary(std::string_view, char, char);
template std::unordered_map<std::int32_t, float> ConfigParseUtil::SplitToDictionary(std::string_view, char, char);
template std::unordered_map<std::int32_t, std::string> ConfigParseUtil::SplitToDictionary(std::string_view, char, char);
template std::unordered_map<std::string, std::int32_t> ConfigParseUtil::SplitToDictionary(std::string_view, char, char);
template std::unordered_map<std::string, float> ConfigParseUtil::SplitToDictionary(std::string_view, char, char);
template std::unordered_map<std::string, std::string> ConfigParseUtil::SplitToDictionary(std::string_view, char, char);

// Needs at least N pieces and ignores extra ones. Pieces are parsed in order, so a malformed early
// piece is reported before a missing later one.
template <std::size_t N>
std::array<float, N> ConfigParseUtil::ParseVector(std::string_view text, char separator) {
    const std::vector<std::string_view> pieces = Split(text, separator);
    std::array<float, N> v{};
    for (std::size_t i = 0; i < N; ++i) {
        if (i >= pieces.size())
            throw ArgumentOutOfRangeException("a vector of " + std::to_string(N) + " needs " + std::to_string(N) +
                                              " pieces: \"" + std::string(text) + "\"");
        v[i] = ParseFloat(pieces[i]);
    }
    return v;
}

// With ';' between items and ',' inside them, "1,2;;3,4" gives two vectors for N = 2. An empty
// text gives an empty list there, but throws for 3 and 4.
template <std::size_t N>
std::vector<std::array<float, N>> ConfigParseUtil::ParseVectorList(std::string_view text, char itemSeparator,
                                                                   char componentSeparator) {
    std::vector<std::array<float, N>> list;
    for (std::string_view item : Split(text, itemSeparator)) {
        // Only the 2-float form skips empty items; the wider forms parse them and fail.
        if (N == 2 && item.empty()) continue;
        list.push_back(ParseVector<N>(item, componentSeparator));
    }
    return list;
}

// As with the dictionaries, only these sizes are available to other files.
template std::array<float, 2> ConfigParseUtil::ParseVector<2>(std::string_view, char);
template std::array<float, 3> ConfigParseUtil::ParseVector<3>(std::string_view, char);
template std::array<float, 4> ConfigParseUtil::ParseVector<4>(std::string_view, char);
template std::vector<std::array<float, 2>> ConfigParseUtil::ParseVectorList<2>(std::string_view, char, char);
template std::vector<std::array<float, 3>> ConfigParseUtil::ParseVectorList<3>(std::string_view, char, char);
template std::vector<std::array<float, 4>> ConfigParseUtil::ParseVectorList<4>(std::string_view, char, char);

}  // namespace seekpix
