#pragma once
// The keyboard keys the engine reports. One list: the enumeration, the names that scripts use ("key Return")
// and the window backend's mapping are all made from it.
#include <optional>
#include <string_view>

namespace plat::engine {

// X(member) for every key; the member's spelling is also its name.
#define SEEKPIX_KEY_CODES(X)                                                                                   \
    X(Backspace) X(Tab) X(Return) X(Escape) X(Space) X(Delete) X(Insert)                                      \
    X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow) X(Home) X(End) X(PageUp) X(PageDown)                   \
    X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M)                                          \
    X(N) X(O) X(P) X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)                                          \
    X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9)       \
    X(Minus) X(Equals) X(Comma) X(Period) X(Slash)                                                            \
    X(KeypadPlus) X(KeypadMinus) X(KeypadEnter)                                                               \
    X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)                                \
    X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt)

enum class KeyCode {
#define SEEKPIX_KEY_MEMBER(name) name,
    SEEKPIX_KEY_CODES(SEEKPIX_KEY_MEMBER)
#undef SEEKPIX_KEY_MEMBER
};

inline constexpr int KeyCodeCount = 0
#define SEEKPIX_KEY_COUNT(name) +1
    SEEKPIX_KEY_CODES(SEEKPIX_KEY_COUNT)
#undef SEEKPIX_KEY_COUNT
    ;

const char* KeyCodeName(KeyCode key);
// The key of a name, ignoring case ("return", "F5", "leftarrow"); none for a name of no key.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace plat::engine
