// The save-file format of the two core records, as the engine's JSON utility writes and reads them.
#include "core/userdata/MainViewData.h"

#include <gtest/gtest.h>

#include "core/userdata/SettingData.h"
#include "platform/engine/JsonUtility.h"

namespace seekpix {
namespace {

using plat::engine::JsonUtility;

TEST(MainViewData, IsWrittenCompactlyWithItsMembersInDeclarationOrderAndReadBack) {
    MainViewData record;
    record.LevelCounter = 3;
    record.StatCount2 = -4;
    record.RevenueTotal = 0.1;
    record.FirstReadySent = true;
    // The larger ID comes first, so the expected text shows that the list keeps its own order and
    // is not sorted.
    record.ResList = {{4010002, 9}, {4010001, 250}};
    // The quote and the newline must be escaped, while the two-byte UTF-8 character goes out
    // unchanged.
    record.Cohort = "C\"\n\xc3\xa9";
    const std::string text = JsonUtility::ToJson(record);
    EXPECT_EQ(text,
              "{\"LevelCounter\":3,\"StatCount1\":0,\"StatCount2\":-4,\"RevenueTotal\":0.1,\"OnceFlag\":false,"
              "\"FirstReadySent\":true,\"ResList\":[{\"ResID\":4010002,\"ResNum\":9},{\"ResID\":4010001,"
              "\"ResNum\":250}],\"Cohort\":\"C\\\"\\n\xc3\xa9\"}");
    const auto back = JsonUtility::FromJson<MainViewData>(text);
    EXPECT_EQ(JsonUtility::ToJson(back), text);
    EXPECT_EQ(back.ResList, record.ResList);
}

TEST(MainViewData, SettingsKeepTheirConstructorDefaultsForMissingMembers) {
    // Later and ResID are not members of SettingData; reading must skip them, nested values
    // included.
    const auto record = JsonUtility::FromJson<SettingData>(R"({"SoundOn":false,"Later":{"x":[1]},"ResID":1})");
    EXPECT_FALSE(record.SoundOn);
    EXPECT_TRUE(record.MusicOn);
    EXPECT_TRUE(record.Option4On);
    // This 0 comes from the record's constructor and is not the language that GameSettings starts
    // with.
    EXPECT_EQ(record.Language, 0);
    EXPECT_EQ(JsonUtility::ToJson(SettingData{}),
              R"({"MusicOn":true,"SoundOn":true,"Language":0,"IntSetting":0,"UserName":"","VibrationOn":true,)"
              R"("Option4On":true})");
}

TEST(MainViewData, TextThatCannotBeTakenWholeIsRefused) {
    // The two integers lie one beyond either end of a 32-bit int. 1e3 is a whole number, yet its
    // exponent form is refused for an int member. Empty text and null throw here, whereas
    // UserDataJson answers both with an empty result.
    const char* const refused[] = {
        R"({"LevelCounter":"3"})",    R"({"LevelCounter":2147483648})",   R"({"LevelCounter":-2147483649})",
        R"({"LevelCounter":1e3})",    R"({"OnceFlag":1})",                R"({"ResList":{"ResID":1}})",
        R"({"ResList":[{"ResNum":true}]})", R"({"ResList":[7]})",         R"({"RevenueTotal":"0"})",
        "{",                          "{\"Cohort\":\"\xff\"}",            "true",
        "",                           "null",
    };
    for (const char* text : refused) {
        EXPECT_THROW(JsonUtility::FromJson<MainViewData>(text), plat::engine::FormatException) << text;
    }
}

}  // namespace
}  // namespace seekpix
