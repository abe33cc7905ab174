// The build's character collector: characters written directly, as JSON escapes (a surrogate pair
// included) and printable ASCII all reach the subset list; malformed bytes and control characters do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/Utf8.h"

namespace plat::sdl {
namespace {

TEST(FontChars, CollectsDirectAndEscapedCharactersPlusAscii) {
    auto dir = std::filesystem::path(SEEKPIX_BINARY_DIR) / "sdl-test-output" / "fontchars";
    std::filesystem::create_directories(dir);
    {
        // The block closes the streams, which writes out their contents before the collector is
        // started.
        std::ofstream text(dir / "a.txt", std::ios::binary);
        text << "\xC3\xB5un \xE6\x89\xBE\n\x01\xFF";  // õ, a Han character, a control byte, a stray byte
        std::ofstream json(dir / "b.json", std::ios::binary);
        // A raw string, so the escapes reach the file as text and the collector has to decode
        // them. The pair d83d, de00 stands for 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600; ZZZZ is
        // not hexadecimal.
        json << R"({"t": "caf\u00e9 \ud83d\ude00 \u0007 \uZZZZ"})";
        std::ofstream list(dir / "list.txt");
        list << (dir / "a.txt").string() << "\n" << (dir / "b.json").string() << "\n";
    }
    std::string command = std::string(SEEKPIX_FONTCHARS) + " " + (dir / "list.txt").string() + " " +
                          (dir / "chars.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir / "chars.txt", std::ios::binary);
    std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto chars = engine::Utf8::Decode(out);
    auto has = [&](char32_t c) { return std::find(chars.begin(), chars.end(), c) != chars.end(); };
    // A and ~ occur in neither source, so they can only come from the printable ASCII that is
    // added.
    for (char32_t c : {U'\u00F5', U'\u627E', U'\u00E9', U'\U0001F600', U'A', U'~', U' '}) EXPECT_TRUE(has(c)) << static_cast<std::uint32_t>(c);
    // U+FFFD is the usual replacement for malformed bytes, so its absence shows that the stray
    // 0xFF left no trace.
    for (char32_t c : {U'\u0001', U'\u0007', U'\n', U'\uFFFD'}) EXPECT_FALSE(has(c)) << static_cast<std::uint32_t>(c);
    EXPECT_TRUE(std::is_sorted(chars.begin(), chars.end()));
    // Finds equal neighbours only, so it proves there are no duplicates because the list is
    // sorted.
    EXPECT_EQ(std::adjacent_find(chars.begin(), chars.end()), chars.end()) << "duplicates";
}

TEST(FontChars, FailsOnAMissingSource) {
    auto dir = std::filesystem::path(SEEKPIX_BINARY_DIR) / "sdl-test-output" / "fontchars";
    std::filesystem::create_directories(dir);
    {
        std::ofstream list(dir / "missing.txt");
        // The list itself exists and can be read; only the file it names is absent.
        list << (dir / "no-such-file.txt").string() << "\n";
    }
    // The error output is discarded, as only the exit status matters here.
    std::string command = std::string(SEEKPIX_FONTCHARS) + " " + (dir / "missing.txt").string() + " " +
                          (dir / "out.txt").string() + " 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace plat::sdl
