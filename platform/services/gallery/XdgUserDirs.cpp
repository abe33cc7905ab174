/*
 * Finds a user folder in shell-style assignment lines. FindForUser picks the file from the
 * environment and passes its text to Find, which takes a line through the key match, Unquote and
 * Resolve. A line that fails a step is skipped and leaves an earlier result standing.
 */
#include "platform/services/gallery/XdgUserDirs.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace plat::services {
namespace {

constexpr std::string_view HomeVariable = "$HOME";

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

// The value between the double quotes, with the shell's backslash escapes undone; none when the quotes do
// not close.
std::optional<std::string> Unquote(std::string_view s) {
    if (s.empty() || s.front() != '"') return std::nullopt;
    std::string value;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') return value;
        // An escaped character is taken literally, so "a\"b" yields a"b. Text after the closing
        // quote is ignored.
        if (c == '\\' && i + 1 < s.size()) value.push_back(s[++i]);
        else value.push_back(c);
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resolve(const std::string& value, const std::filesystem::path& home) {
    if (value.starts_with(HomeVariable)) {
        std::string_view rest = std::string_view(value).substr(HomeVariable.size());
        if (!rest.empty() && rest.front() != '/') return std::nullopt;  // $HOMEWORK is not $HOME
        while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
        // The leading slashes had to go first: joining a path that starts with a slash would
        // discard home. With home /home/u, $HOME//Pics gives /home/u/Pics, and $HOME or $HOME/
        // gives home itself.
        return rest.empty() ? home : home / std::string(rest);
    }
    if (!value.starts_with('/')) return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> XdgUserDirs::Find(std::string_view text, std::string_view key,
                                                       const std::filesystem::path& home) {
    std::optional<std::filesystem::path> found;
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        std::string_view line = TrimLeft(raw);
        if (line.empty() || line.front() == '#' || !line.starts_with(key)) continue;
        line.remove_prefix(key.size());
        // The equals sign must follow the key directly, which also rejects longer names that
        // merely begin with the key. A blank on either side of it makes the line unusable, since
        // Unquote wants the quote first.
        if (line.empty() || line.front() != '=') continue;
        line.remove_prefix(1);
        const auto value = Unquote(line);
        if (!value) continue;
        // Overwrites only with a usable folder, so a broken later line does not cancel a good
        // earlier one.
        if (auto folder = Resolve(*value, home)) found = std::move(folder);
    }
    return found;
}

std::optional<std::filesystem::path> XdgUserDirs::FindForUser(std::string_view key) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return std::nullopt;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG rules ask.
    const std::filesystem::path configFolder = config && *config && std::filesystem::path(config).is_absolute()
                                                   ? std::filesystem::path(config)
                                                   : std::filesystem::path(home) / ".config";
    std::ifstream in(configFolder / FileName);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return Find(text.str(), key, home);
}

}  // namespace plat::services
