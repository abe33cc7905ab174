/*
 * Compile-time strings spelled like their members, so code can name a scene without repeating the
 * literal.
 */
#pragma once
// The engine scenes' names.
namespace seekpix {

struct SceneNames {
    static constexpr const char* Login = "Login";
    static constexpr const char* Main = "Main";
    static constexpr const char* Game = "Game";
    static constexpr const char* Build = "Build";
    static constexpr const char* Match = "Match";
};

}  // namespace seekpix
