/*
 * Checks how UserDataJson turns records into JSON text and back. Written text is compared exactly
 * and then read again, so writer and reader must agree on names, order and escapes. FromJson has
 * three outcomes: a record, an empty result for null or empty text, and a FormatException for text
 * that does not fit the record. The tests therefore assert that a result is present before they
 * dereference it.
 */
#include "core/userdata/UserDataJson.h"

#include <gtest/gtest.h>

#include "core/userdata/MainViewData.h"
#include "core/userdata/SettingData.h"

namespace seekpix {
namespace {

TEST(UserDataJson, WritesMembersInDeclarationOrderAndReadsThemBack) {
    MainViewData record;
    record.LevelCounter = 3;
    record.StatCount2 = -4;
    record.RevenueTotal = 0.1;
    record.FirstReadySent = true;
    record.ResList = {{4010002, 9}, {4010001, 250}};
    record.Cohort = "C\"\n\xc3\xa9";
    const std::string text = UserDataJson::ToJson(record);
    EXPECT_EQ(text,
              "{\"LevelCounter\":3,\"StatCount1\":0,\"StatCount2\":-4,\"RevenueTotal\":0.1,\"OnceFlag\":false,"
              "\"FirstReadySent\":true,\"ResList\":[{\"ResID\":4010002,\"ResNum\":9},{\"ResID\":4010001,"
              "\"ResNum\":250}],\"Cohort\":\"C\\\"\\n\xc3\xa9\"}");
    const auto back = UserDataJson::FromJson<MainViewData>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(UserDataJson::ToJson(*back), text);
    EXPECT_EQ(back->ResList, record.ResList);
}

TEST(UserDataJson, KeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
    const auto record = UserDataJson::FromJson<SettingData>(R"({"SoundOn":false,"Later":{"x":[1]},"ResID":1})");
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->SoundOn);
    EXPECT_TRUE(record->MusicOn);
    EXPECT_TRUE(record->Option4On);
    EXPECT_EQ(record->Language, 0);
}

TEST(UserDataJson, RefusesWhatItCannotTakeWhole) {
    // A null inside a member is refused, unlike a null that is the whole text, which gives an
    // empty result below.
    const char* const refused[] = {
        R"({"LevelCounter":"3"})",           R"({"LevelCounter":2147483648})", R"({"LevelCounter":-2147483649})",
        R"({"LevelCounter":1e3})",           R"({"OnceFlag":1})",              R"({"Cohort":null})",
        R"({"ResList":{"ResID":1}})",        R"({"ResList":[{"ResNum":true}]})", R"({"ResList":[7]})",
        R"({"RevenueTotal":"0"})",           "{", "{\"Cohort\":\"\xff\"}",    "true",
    };
    for (const char* text : refused) {
        EXPECT_THROW(UserDataJson::FromJson<MainViewData>(text), plat::engine::FormatException) << text;
    }
    EXPECT_FALSE(UserDataJson::FromJson<MainViewData>("  null "));
    EXPECT_FALSE(UserDataJson::FromJson<MainViewData>(""));
}

TEST(UserDataJson, RefusesToWriteANumberThatCouldNotBeReadBack) {
    MainViewData record;
    // JSON has no notation for infinity, so writing has to fail here instead of producing text
    // that the reader would reject.
    record.RevenueTotal = std::numeric_limits<double>::infinity();
    EXPECT_THROW(UserDataJson::ToJson(record), plat::engine::FormatException);
}

TEST(UserDataJson, WritesAnInvalidUserNameAsReadableText) {
    SettingData record;
    // The byte 0xFF cannot occur in UTF-8. Writing must still succeed, and the check covers just
    // the three good letters, leaving open what stands for the bad byte.
    record.UserName = "Ada\xff";
    const auto back = UserDataJson::FromJson<SettingData>(UserDataJson::ToJson(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->UserName.substr(0, 3), "Ada");
}

}  // namespace
}  // namespace seekpix
