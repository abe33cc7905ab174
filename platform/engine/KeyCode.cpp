#include "platform/engine/KeyCode.h"

#include <cctype>

namespace plat::engine {
namespace {

constexpr const char* Names[] = {
#define PLAT_ENGINE_KEY_NAME(Name) #Name,
    PLAT_ENGINE_KEY_CODES(PLAT_ENGINE_KEY_NAME)
#undef PLAT_ENGINE_KEY_NAME
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace

const char* KeyCodeName(KeyCode key) {
    const auto i = static_cast<int>(key);
    return i >= 0 && i < KeyCodeCount ? Names[i] : "?";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (int i = 0; i < KeyCodeCount; ++i)
        if (SameIgnoringCase(name, Names[i])) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace plat::engine
