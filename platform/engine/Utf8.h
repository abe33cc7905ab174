#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat::engine {

// UTF-8 to code points and back. Malformed bytes decode as U+FFFD, so a bad text shows a visible mark
// instead of cutting the rest of the line.
std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace plat::engine
