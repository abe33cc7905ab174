/*
 * Converts between keys and their names through a table built from the same list as the
 * enumeration, so a key's value is its index: Return is third in both, at 2.
 */
#include "platform/engine/KeyCode.h"

#include <cctype>

namespace plat::engine {
namespace {

constexpr const char* Names[] = {
#define SEEKPIX_KEY_NAME(name) #name,
    SEEKPIX_KEY_CODES(SEEKPIX_KEY_NAME)
#undef SEEKPIX_KEY_NAME
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // std::tolower is undefined for negative char values other than EOF, hence the casts.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

const char* KeyCodeName(KeyCode key) {
    const auto index = static_cast<int>(key);
    return index >= 0 && index < KeyCodeCount ? Names[index] : "";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (int i = 0; i < KeyCodeCount; ++i)
        if (SameIgnoringCase(name, Names[i])) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace plat::engine
