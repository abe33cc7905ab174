#include "ads/formats/ADCallbackUtil.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/engine/Debug.h"

namespace seekpix {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The JSON text with its escapes written out as the characters they stand for.
std::string Unescaped(const std::string& json) {
    std::string out;
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i] != '\\' || i + 1 >= json.size()) {
            out += json[i];
            continue;
        }
        const char next = json[++i];
        switch (next) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            default: out += next; break;  // \" \\ \/
        }
    }
    return out;
}

}  // namespace

bool ADCallbackUtil::ParseDecimal(std::string_view text, double& value) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    std::string number;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false;
    // The integral part: digits, with thousands separators between them.
    while (i < end && (IsDigit(text[i]) || (text[i] == ',' && digits))) {
        if (text[i] != ',') {
            number += text[i];
            digits = true;
        }
        ++i;
    }
    if (i < end && text[i] == '.') {
        number += text[i++];
        while (i < end && IsDigit(text[i])) {
            number += text[i++];
            digits = true;
        }
    }
    if (!digits) return false;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        number += text[i++];
        if (i < end && (text[i] == '+' || text[i] == '-')) number += text[i++];
        bool exponentDigits = false;
        while (i < end && IsDigit(text[i])) {
            number += text[i++];
            exponentDigits = true;
        }
        if (!exponentDigits) return false;
    }
    if (i != end) return false;
    char* stop = nullptr;
    const double parsed = std::strtod(number.c_str(), &stop);
    if (stop != number.c_str() + number.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

plat::services::AdDictionary ADCallbackUtil::GetValue(const plat::services::AdDictionary& info, std::string_view key) {
    if (!info.is_object()) return nullptr;
    const auto it = info.find(key);
    return it == info.end() ? nullptr : *it;
}

std::string ADCallbackUtil::GetString(const plat::services::AdDictionary& info, std::string_view key) {
    const auto value = GetValue(info, key);
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

std::string ADCallbackUtil::GetSourceName(const plat::services::AdDictionary& info) {
    return GetString(info, SourceNameKey);
}

int ADCallbackUtil::GetErrorCode(const plat::services::AdDictionary& info) {
    const std::string text = GetString(info, ErrorCodeKey);
    int code = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    return ec == std::errc() && end == text.data() + text.size() ? code : 0;
}

double ADCallbackUtil::ParseRevenue(const plat::services::AdDictionary& info) {
    const auto value = GetValue(info, RevenueKey);
    if (value.is_null()) return 0;
    double parsed = 0;
    if (!ParseDecimal(value.is_string() ? value.get<std::string>() : value.dump(), parsed)) return 0;
    return parsed / 1000;
}

void ADCallbackUtil::Log(std::string_view tag, const plat::services::AdDictionary& info) {
    plat::engine::Debug::LogError(std::string(tag) + LogSeparator +
                                  Unescaped(info.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

}  // namespace seekpix
