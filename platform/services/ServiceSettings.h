#pragma once
// The settings of the service stand-ins: one JSON object in "services.json", taken from the data folder
// when one is there, else from the content folder. It holds the ad service's app id and unit ids, the
// attribution key and the test ad network's behaviour. Its values may be secrets: nothing here ever writes
// a value, or any part of the file's text, to a log.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace plat::services {

class ServiceSettings {
public:
    static constexpr const char* FileName = "services.json";

    // The settings object; an empty object when neither folder holds a file. A file that cannot be read as
    // a JSON object is passed over with a warning that names only its path.
    static nlohmann::json Load();

    static std::string DataFolderPath();
    static std::string ContentFolderPath();

    // Typed members of a section; the fallback when the section or the member is missing or of another kind.
    static const nlohmann::json& Section(const nlohmann::json& settings, std::string_view name);
    static std::string String(const nlohmann::json& section, std::string_view key, const std::string& fallback = {});
    static double Number(const nlohmann::json& section, std::string_view key, double fallback);
    static bool Bool(const nlohmann::json& section, std::string_view key, bool fallback);
};

}  // namespace plat::services
