#pragma once
// The keys the engine reports besides typed text: the editing and navigation keys an input field needs.
// One list makes the enumeration, the names scripts and backends use, and the lookup by name.
#include <optional>
#include <string_view>

#define PLAT_ENGINE_KEY_CODES(X) \
    X(Backspace)                 \
    X(Delete)                    \
    X(Return)                    \
    X(Escape)                    \
    X(Tab)                       \
    X(LeftArrow)                 \
    X(RightArrow)                \
    X(UpArrow)                   \
    X(DownArrow)                 \
    X(Home)                      \
    X(End)

namespace plat::engine {

enum class KeyCode {
#define PLAT_ENGINE_KEY_ENUM(Name) Name,
    PLAT_ENGINE_KEY_CODES(PLAT_ENGINE_KEY_ENUM)
#undef PLAT_ENGINE_KEY_ENUM
};

inline constexpr int KeyCodeCount = 0
#define PLAT_ENGINE_KEY_COUNT(Name) +1
    PLAT_ENGINE_KEY_CODES(PLAT_ENGINE_KEY_COUNT)
#undef PLAT_ENGINE_KEY_COUNT
    ;

// "Backspace", "LeftArrow", ...
const char* KeyCodeName(KeyCode key);
// The key of a name, ignoring case ("return" and "Return" both name Return); nothing for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace plat::engine
