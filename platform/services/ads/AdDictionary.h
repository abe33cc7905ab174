#pragma once
// The dictionaries the mediation service passes to its callbacks: a JSON object of string keys, or null
// when the service passes none. Values are texts, as the service writes them (numbers too).
#include <nlohmann/json.hpp>

namespace plat::services {

using AdDictionary = nlohmann::json;

// The keys the service writes.
struct AdDictionaryKeys {
    static constexpr const char* SourceName = "adSourceName";   // the ad network that served the ad
    static constexpr const char* Revenue = "ecpm";              // revenue per thousand impressions, as text
    static constexpr const char* ErrorCode = "errorCode";       // a whole number, as text
    static constexpr const char* ErrorMessage = "errorMessage";
    static constexpr const char* Format = "adFormat";
    static constexpr const char* Currency = "currency";
    static constexpr const char* Precision = "precision";
};

}  // namespace plat::services
