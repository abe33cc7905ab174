/*
 * Reads JSON settings from the first of two folders that yields a usable object, then lets callers
 * pick values out of it by kind. Each lookup checks the container first and the member's kind
 * next, so settings of the wrong shape lead to fallbacks instead of exceptions. Load reads the
 * disk on every call and keeps nothing, so callers hold the result themselves.
 */
#include "platform/services/ServiceSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace plat::services {
namespace {

// Section returns a reference, so its fallback has to outlive the call; a local object would
// dangle.
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

// The file's object, or none when it is missing or unusable.
std::optional<nlohmann::json> ReadObject(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        plat::engine::Debug::LogWarning("The service settings file " + path + " cannot be read; it is not used");
        return std::nullopt;
    }
    // No exceptions: the parser's messages quote the text, which may hold a key.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        plat::engine::Debug::LogWarning("The service settings file " + path + " is not a JSON object; it is not used");
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

std::string ServiceSettings::DataFolderPath() {
    return (std::filesystem::path(plat::engine::Application::persistentDataPath()) / FileName).string();
}

std::string ServiceSettings::ContentFolderPath() {
    return (std::filesystem::path(plat::engine::Application::streamingAssetsPath()) / FileName).string();
}

nlohmann::json ServiceSettings::Load() {
    // The folders are not merged: a usable file in the data folder hides the shipped one entirely,
    // even for members it lacks. An unusable one lets the shipped file be tried.
    if (auto own = ReadObject(DataFolderPath())) return *own;
    if (auto shipped = ReadObject(ContentFolderPath())) return *shipped;
    return nlohmann::json::object();
}

// The result refers into settings when the section is found, so settings must outlive it.
const nlohmann::json& ServiceSettings::Section(const nlohmann::json& settings, std::string_view name) {
    if (!settings.is_object()) return EmptyObject();
    const auto it = settings.find(name);
    return it != settings.end() && it->is_object() ? *it : EmptyObject();
}

std::string ServiceSettings::String(const nlohmann::json& section, std::string_view key, const std::string& fallback) {
    if (!section.is_object()) return fallback;
    const auto it = section.find(key);
    return it != section.end() && it->is_string() ? it->get<std::string>() : fallback;
}

double ServiceSettings::Number(const nlohmann::json& section, std::string_view key, double fallback) {
    if (!section.is_object()) return fallback;
    const auto it = section.find(key);
    // Whole numbers count as well, 3 giving 3.0, but a number written as text gives the fallback.
    return it != section.end() && it->is_number() ? it->get<double>() : fallback;
}

bool ServiceSettings::Bool(const nlohmann::json& section, std::string_view key, bool fallback) {
    if (!section.is_object()) return fallback;
    const auto it = section.find(key);
    return it != section.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace plat::services
