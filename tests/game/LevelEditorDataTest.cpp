#include <gtest/gtest.h>

#include <string>

#include "game/game/LevelEditorData.h"
#include "platform/engine/Exceptions.h"

using namespace seekpix;

namespace {

TEST(LevelEditorDataTest, ReadsEveryMemberAndAcceptsAnyJsonNumber) {
    const auto data = LevelEditorData::Parse(R"({"LevelId": 1001.0, "LeveIndex": 7.9, "ItemList": [
        {"Id": 3010001, "Position": {"x": -120, "y": 45.5}, "Scale": {"x": 100, "y": 1e2}, "Rotation": -15,
         "Offset": {"x": 0, "y": -3}, "Size": {"x": 80, "y": 60}},
        {"Id": 3010002}]})");
    EXPECT_EQ(data.LevelId, 1001);
    EXPECT_EQ(data.LeveIndex, 7);  // a number that is not whole is cut toward zero
    ASSERT_EQ(data.ItemList.size(), 2u);
    const ItemConfigData& first = *data.ItemList[0];
    EXPECT_EQ(first.Id, 3010001);
    EXPECT_EQ(first.Position, plat::engine::Vector2(-120, 45.5f));
    EXPECT_EQ(first.Scale, plat::engine::Vector2(100, 100));
    EXPECT_EQ(first.Rotation, -15);
    EXPECT_EQ(first.Offset, plat::engine::Vector2(0, -3));
    EXPECT_EQ(first.Size, plat::engine::Vector2(80, 60));
    // Members a file leaves out read as zero.
    EXPECT_EQ(data.ItemList[1]->Size, plat::engine::Vector2());
}

TEST(LevelEditorDataTest, RefusesWhatIsNotAPlacementFile) {
    const char* const cases[] = {
        "",                                        // not JSON
        "{\"ItemList\": [",                        // cut short
        "[]",                                      // top level not an object
        R"({"LeveIndex": "7"})",                   // a text where a number belongs
        R"({"LevelId": 1e12})",                    // past 32 bits
        R"({"ItemList": {}})",                     // list of the wrong kind
        R"({"ItemList": [5]})",                    // entry of the wrong kind
        R"({"ItemList": [{"Position": [1, 2]}]})",  // vector of the wrong kind
        R"({"ItemList": [{"Size": {"x": 1e300}}]})",  // past a float
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(LevelEditorData::Parse(text), plat::engine::FormatException);
    }
}

TEST(LevelEditorDataTest, WritesWholeNumbersCutTowardZeroUnderTheFileKeys) {
    LevelEditorData data;
    data.LevelId = 1002;
    data.LeveIndex = 2;
    auto item = std::make_shared<ItemConfigData>();
    item->Id = 3010006;
    item->Position = {-12.9f, 33.7f};
    item->Scale = {100, 50};
    item->Rotation = -7.6f;
    item->Offset = {0.5f, -0.5f};
    item->Size = {80, 61.99f};
    data.ItemList.push_back(item);
    const std::string text = data.ToJson();
    EXPECT_EQ(text,
              R"({"LevelId":1002,"LeveIndex":2,"ItemList":[{"Id":3010006,"Position":{"x":-12,"y":33},)"
              R"("Scale":{"x":100,"y":50},"Rotation":-7,"Offset":{"x":0,"y":0},"Size":{"x":80,"y":61}}]})");
    const auto again = LevelEditorData::Parse(text);
    EXPECT_EQ(again.ToJson(), text);
}

}  // namespace
