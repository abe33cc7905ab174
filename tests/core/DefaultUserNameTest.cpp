// The default user name draws its number from the engine's random source, so a seed repeats it.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "core/userdata/GameSettings.h"
#include "platform/engine/Random.h"

using seekpix::GameSettings;

namespace {

// Seeds the shared random source before the draw, then copies the static UserName out, because the
// next call overwrites it.
std::string DefaultName(std::uint64_t seed) {
    plat::engine::Random::Seed(seed);
    GameSettings::MakeDefaultUserName();
    return GameSettings::UserName;
}

TEST(DefaultUserName, ASeedRepeatsTheNameAndTheNumberIsPaddedToFourDigits) {
    const std::string first = DefaultName(11);
    EXPECT_EQ(DefaultName(11), first);
    std::set<std::string> names;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const std::string name = DefaultName(seed);
        // regex_match takes the whole name, so a fifth digit or missing padding fails: 7 must
        // appear as 0007.
        EXPECT_TRUE(std::regex_match(name, std::regex(std::string(GameSettings::DefaultUserNamePrefix) + R"(\d{4})")))
            << name;
        EXPECT_NE(name.substr(name.size() - 4), "0000") << "the number runs from 1 to 9999";
        names.insert(name);
    }
    // Two of the 200 draws may hit the same number, so a few repeats are tolerated.
    EXPECT_GT(names.size(), 190u) << "the numbers are drawn, not fixed";
    GameSettings::RestoreClassDefaults();
}

}  // namespace
