#pragma once
// Reads the mediation service's callback dictionaries. A dictionary may be missing (null) or lack a key:
// the source name then reads as the empty text, the error code as 0, the revenue as 0.
#include <string>
#include <string_view>

#include "platform/services/ads/AdDictionary.h"

namespace seekpix {

class ADCallbackUtil {
public:
    static constexpr const char* SourceNameKey = plat::services::AdDictionaryKeys::SourceName;
    static constexpr const char* RevenueKey = plat::services::AdDictionaryKeys::Revenue;
    static constexpr const char* ErrorCodeKey = plat::services::AdDictionaryKeys::ErrorCode;
    static constexpr const char* ServiceName = "AdMediation";
    static constexpr const char* LogSeparator = " | ";

    // Revenue per impression: the revenue text (per thousand impressions) parsed as an invariant decimal
    // number, thousands separators, sign, white space and exponent allowed, divided by 1000; 0 when it is
    // missing or does not parse.
    static double ParseRevenue(const plat::services::AdDictionary& info);
    static std::string GetSourceName(const plat::services::AdDictionary& info);
    static int GetErrorCode(const plat::services::AdDictionary& info);
    // The value as text; the empty text for a missing or null value.
    static std::string GetString(const plat::services::AdDictionary& info, std::string_view key);
    // The value, or null.
    static plat::services::AdDictionary GetValue(const plat::services::AdDictionary& info, std::string_view key);
    // tag, separator and the dictionary's JSON text with its escapes resolved, to the engine's error log.
    static void Log(std::string_view tag, const plat::services::AdDictionary& info);

    // The number a revenue text stands for, per thousand impressions; false when it is not a number.
    static bool ParseDecimal(std::string_view text, double& value);
};

}  // namespace seekpix
