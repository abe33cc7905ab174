/*
 * Checks that records survive the trip to JSON text and back, and that bad text is refused. Each
 * record type lists its members once, as pairs of a name and a member pointer, and both writing
 * and reading follow that list. The tests fix the written form to the character, then the rules
 * for missing, unknown and null members, and last the inputs that must throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/JsonUtility.h"

using namespace plat::engine;

namespace {

// Enum values are written as their numbers, so changing one would change the meaning of text
// already stored.
enum class Kind { Gold = 4010001, Hint = 4010002 };

struct Entry {
    Kind id = Kind::Gold;
    int amount = 0;
    // A member left out of this list would be neither written nor read.
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("id", &Entry::id), JsonField("amount", &Entry::amount));
    }
};

struct Base {
    int Version = 1;
    static constexpr auto JsonFields() { return std::make_tuple(JsonField("Version", &Base::Version)); }
};

// Members deliberately not in alphabetical order: the output must follow the declaration list.
struct Record : Base {
    std::string Name = "player";
    bool MusicOn = true;
    float Volume = 0.1f;
    double Revenue = 0;
    std::int64_t Stamp = 0;
    std::uint8_t Small = 0;
    std::vector<Entry> Items;
    std::vector<std::string> Tags;
    Entry Main;
    static constexpr auto JsonFields() {
        // The fields of the base come first, which puts Version at the front of the text. Without
        // this join the inherited member would be missing from it.
        return std::tuple_cat(Base::JsonFields(),
                              std::make_tuple(JsonField("Name", &Record::Name), JsonField("MusicOn", &Record::MusicOn),
                                              JsonField("Volume", &Record::Volume),
                                              JsonField("Revenue", &Record::Revenue),
                                              JsonField("Stamp", &Record::Stamp), JsonField("Small", &Record::Small),
                                              JsonField("Items", &Record::Items), JsonField("Tags", &Record::Tags),
                                              JsonField("Main", &Record::Main)));
    }
};

}  // namespace

TEST(JsonUtility, WritesCompactlyInDeclarationOrderAndReadsBack) {
    Record r;
    r.Version = 3;
    r.Name = "Ann \"A\"";
    r.MusicOn = false;
    r.Revenue = 12.25;
    // The largest 64-bit value cannot be held by a double without rounding, so it shows that
    // integers are written and read as integers.
    r.Stamp = std::numeric_limits<std::int64_t>::max();
    // An 8-bit member must appear as the number 255 and not as a character.
    r.Small = 255;
    r.Items = {{Kind::Hint, 2}, {Kind::Gold, 30}};
    r.Tags = {"a", ""};
    r.Main = {Kind::Hint, -1};

    const std::string text = JsonUtility::ToJson(r);
    // Volume is written as 0.1, short text that reads back to the same float, rather than the
    // longer digits it has as a double.
    EXPECT_EQ(text,
              R"({"Version":3,"Name":"Ann \"A\"","MusicOn":false,"Volume":0.1,"Revenue":12.25,)"
              R"("Stamp":9223372036854775807,"Small":255,"Items":[{"id":4010002,"amount":2},)"
              R"({"id":4010001,"amount":30}],"Tags":["a",""],"Main":{"id":4010002,"amount":-1}})");

    const Record back = JsonUtility::FromJson<Record>(text);
    EXPECT_EQ(JsonUtility::ToJson(back), text);
    EXPECT_EQ(back.Volume, 0.1f);
    EXPECT_EQ(back.Items[0].id, Kind::Hint);
    EXPECT_NE(JsonUtility::ToJson(r, true).find('\n'), std::string::npos);
}

TEST(JsonUtility, MissingMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    const Record fromDefaults = JsonUtility::FromJson<Record>(R"({"Name":"x","Unknown":[1,2],"Main":{"amount":5}})");
    EXPECT_EQ(fromDefaults.Name, "x");
    EXPECT_EQ(fromDefaults.Version, 1);
    EXPECT_TRUE(fromDefaults.MusicOn);
    // A nested record is filled in the same way: its amount is read while the id, absent from the
    // text, keeps its default.
    EXPECT_EQ(fromDefaults.Main.id, Kind::Gold);
    EXPECT_EQ(fromDefaults.Main.amount, 5);

    Record existing;
    existing.Version = 7;
    existing.Tags = {"kept"};
    // Reads into a record that already has values, and touches only what the text names. A null is
    // not treated as missing: it empties the string, so the default "player" is gone.
    JsonUtility::FromJsonOverwrite(R"({"MusicOn":false,"Name":null})", existing);
    EXPECT_EQ(existing.Version, 7);
    EXPECT_EQ(existing.Tags, std::vector<std::string>{"kept"});
    EXPECT_FALSE(existing.MusicOn);
    EXPECT_EQ(existing.Name, "");
}

TEST(JsonUtility, MalformedOrMistypedTextIsAFormatError) {
    // Each text has one thing wrong. Numbers outside the member's range must be refused and not
    // wrapped: stored in 8 bits, 256 would become 0 and -1 would become 255, and 4294967296 would
    // become 0 in 32 bits. A wrong type is also caught inside a list element, and a complete
    // object followed by more text is still an error.
    const char* cases[] = {
        "",                             // empty
        "{\"Name\":",                   // cut off
        "[1,2]",                        // not an object
        "\"text\"",                     //
        R"({"Version":"3"})",           // string for an int
        R"({"Version":1.5})",           // fraction for an int
        R"({"Small":256})",             // out of range
        R"({"Small":-1})",              //
        R"({"Version":4294967296})",    //
        R"({"MusicOn":1})",             // number for a bool
        R"({"Items":{"id":1}})",        // object for a list
        R"({"Items":[{"amount":"x"}]})",  // deep
        R"({"Main":[]})",               // list for a record
        "{\"Name\":\"x\"} trailing",    // text after the value
    };
    for (const char* text : cases) EXPECT_THROW(JsonUtility::FromJson<Record>(text), FormatException) << text;
}
