/*
 * Pins how separated config texts become lists, dictionaries and vectors, and which exception a
 * malformed text raises. The integer and string list tests run through arrays of cases and print
 * the input of a failing one. The last test calls the remaining parsers directly, since their
 * treatment of empty pieces differs.
 */
#include <gtest/gtest.h>

#include "config/ConfigParseUtil.h"
#include "platform/engine/Exceptions.h"

using namespace seekpix;
namespace ex = plat::engine;

TEST(SplitToIntList, Cases) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> expected;
    };
    const Case cases[] = {
        {"1;2;3", {1, 2, 3}},
        {"42", {42}},
        {" 7 ;\t-8;+9 ", {7, -8, 9}},
        {"-", {}},                  // EmptyListText
        {"", {}},                   // one piece equal to DefaultFieldText, skipped
        {"1;;2", {1, 2}},           // empty pieces are DefaultFieldText too
        {"-2147483648;2147483647", {INT32_MIN, INT32_MAX}},
    };
    for (const Case& c : cases) EXPECT_EQ(ConfigParseUtil::SplitToIntList(c.text, ';'), c.expected) << c.text;

    // Blanks may surround a number but not split it, and a sign needs digits. " - " fails because
    // the empty-list text must match without blanks around it.
    for (const char* bad : {"1;2a", "x", "1 2", "--1", "+", " - "})
        EXPECT_THROW(ConfigParseUtil::SplitToIntList(bad, ';'), ex::FormatException) << bad;
    // The first two lie one past either end of the 32-bit range, the third is beyond 64 bits too.
    for (const char* big : {"2147483648", "-2147483649", "99999999999999999999"})
        EXPECT_THROW(ConfigParseUtil::SplitToIntList(big, ';'), ex::OverflowException) << big;
}

TEST(SplitToStringList, Cases) {
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    // Each separator cuts, so ";" gives two empty pieces, and blanks stay in the text.
    const Case cases[] = {
        {"a;;b", {"a", "", "b"}},
        {"", {""}},
        {"-", {"-"}},  // no EmptyListText check for texts
        {";", {"", ""}},
        {" a ; b", {" a ", " b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ConfigParseUtil::SplitToStringList(c.text, ';'), c.expected) << c.text;
}

TEST(ConfigParseUtilUncalled, FloatsDictionariesAndVectors) {
    EXPECT_EQ(ConfigParseUtil::SplitToFloatList("1.5;-2e1; 3 ", ';'), (std::vector<float>{1.5f, -20.0f, 3.0f}));
    EXPECT_THROW(ConfigParseUtil::SplitToFloatList("1;nan", ';'), ex::FormatException);
    // An empty piece is an error here, while SplitToIntList skips it.
    EXPECT_THROW(ConfigParseUtil::SplitToFloatList("1;", ';'), ex::FormatException);

    // A missing key or value becomes 0: ":5" gives {0, 5} and "3" gives {3, 0}.
    const auto ints = ConfigParseUtil::SplitToDictionary<std::int32_t, std::int32_t>("1:2;:5;3", ';', ':');
    EXPECT_EQ(ints, (std::unordered_map<std::int32_t, std::int32_t>{{1, 2}, {0, 5}, {3, 0}}));
    // Parts after the second are dropped, so "a=b=c" maps a to b.
    const auto texts = ConfigParseUtil::SplitToDictionary<std::string, std::string>("a=b=c;d", ';', '=');
    EXPECT_EQ(texts, (std::unordered_map<std::string, std::string>{{"a", "b"}, {"d", ""}}));
    EXPECT_THROW((ConfigParseUtil::SplitToDictionary<std::int32_t, float>("1:2;1:3", ';', ':')), ex::ArgumentException);

    // Surplus components are ignored, but too few throw.
    EXPECT_EQ(ConfigParseUtil::ParseVector<3>("1,2,3,4", ','), (std::array<float, 3>{1, 2, 3}));
    EXPECT_THROW(ConfigParseUtil::ParseVector<4>("1,2,3", ','), ex::ArgumentOutOfRangeException);
    EXPECT_EQ(ConfigParseUtil::ParseVectorList<2>("1,2;;3,4", ';', ',').size(), 2u);
    EXPECT_THROW(ConfigParseUtil::ParseVectorList<3>("1,2,3;;4,5,6", ';', ','), ex::FormatException);
}
