/*
 * Feeds SkeletonJsonReader::Read broken and sound descriptions and checks the error texts, the
 * resulting data and when images are requested. Small helpers build the JSON from the inside out:
 * Line makes a timeline list, Anim wraps it in an animation list and Doc wraps parts and
 * animations in a document, so a case spells out just the piece it is about. The last test reads
 * the skeletons in the content folder and plays their animations.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonJsonReader.h"

using plat::skeleton::SkeletonJsonReader;

namespace {

// Both arguments are raw JSON arrays pasted in unescaped, so a case can pass broken ones. The
// result starts with "{", which the "version" case relies on when it inserts a member at index 1.
std::string Doc(const std::string& parts, const std::string& animations = "[]") {
    return R"({"name": "s", "parts": )" + parts + R"(, "animations": )" + animations + "}";
}
// The smallest part the reader accepts, named "p" to match the default part of Line.
const std::string kPart = R"({"name": "p", "shape": "rectangle", "size": [1, 1]})";
// The duration is text so that a case can write forms such as 1e9. With the default of 1, key
// times must lie in 0..1, which is why a key at 1.5 is refused.
std::string Anim(const std::string& timelines, const std::string& duration = "1") {
    return R"([{"name": "a", "duration": )" + duration + R"(, "timelines": )" + timelines + "}]";
}
// Makes a list with one timeline; keys is a raw JSON array such as [[0, 1], [1, 3]].
std::string Line(const std::string& keys, const std::string& property = "x", const std::string& part = "p") {
    return R"([{"part": ")" + part + R"(", "property": ")" + property + R"(", "keys": )" + keys + "}]";
}

// Returns an empty string when the file can't be opened, since nothing is then copied from the
// stream; callers must check for that. Binary mode keeps the bytes as they are on disk.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Expects a FormatException that names the document and the path to the faulty value, such as
// parts[0].size[0].
TEST(SkeletonJsonReader, RefusesBadDescriptionsWithAClearMessage) {
    struct Case {
        std::string json;
        std::string message;  // must appear in the error
    };
    // A row should break one rule, or another check may answer first. The last two rows pin
    // limits: twenty nested arrays are valid JSON and fail on depth, and the overlong run of
    // spaces must be refused for its size, not as bad JSON.
    const Case cases[] = {
        {"{", "bad.json: document: not valid JSON"},
        {"[]", "document: expected an object"},
        {R"({"name": "s", "parts": [], "animations": []})", "parts: needs at least one part"},
        {R"({"name": "s", "parts": [)" + kPart + R"(]})", "document: missing \"animations\""},
        {R"({"name": "s", "name": "t", "parts": [], "animations": []})", "duplicate key \"name\""},
        {Doc("[" + kPart + "]", "[]").insert(1, R"("version": 2, )"), "unknown key \"version\""},
        {Doc(R"([{"name": "p", "shape": "triangle", "size": [1, 1]}])"), "parts[0].shape: expected"},
        {Doc(R"([{"name": "p", "shape": "image", "size": [1, 1]}])"), "parts[0]: missing \"image\""},
        {Doc(R"([{"name": "p", "shape": "ellipse", "image": "a.png", "size": [1, 1]}])"), "only image parts"},
        {Doc(R"([{"name": "p", "shape": "image", "image": "../secret", "size": [1, 1]}])"), "not an asset path"},
        {Doc(R"([{"name": "p", "shape": "rectangle", "size": [1]}])"), "parts[0].size: expected [width, height]"},
        {Doc(R"([{"name": "p", "shape": "rectangle", "size": [-1, 1]}])"), "parts[0].size[0]: -1 is outside"},
        {Doc(R"([{"name": "p", "shape": "rectangle", "size": ["1", 1]}])"), "size[0]: expected a number"},
        {Doc(R"([{"name": "p", "shape": "rectangle", "size": [1, 1], "alpha": 2}])"), "parts[0].alpha: 2 is outside"},
        {Doc(R"([{"name": "p", "shape": "rectangle", "size": [1, 1], "color": "#12345"}])"), "is not a colour"},
        {Doc(R"([{"name": "p", "shape": "rectangle", "size": [1, 1], "color": "#GG0000"}])"), "is not a colour"},
        {Doc("[" + kPart + ", " + kPart + "]"), "parts[1].name: a second part named \"p\""},
        {Doc(R"([{"name": "c", "parent": "p", "shape": "rectangle", "size": [1, 1]}, )" + kPart + "]"),
         "parts[0].parent: no part \"p\" before this one"},
        {Doc(R"([{"name": "", "shape": "rectangle", "size": [1, 1]}])"), "parts[0].name: must not be empty"},
        {Doc("[" + kPart + "]", Anim("[]", "0")), "animations[0].duration: must be more than 0"},
        {Doc("[" + kPart + "]", Anim("[]", "1e9")), "animations[0].duration: 1000000000 is outside 0..600"},
        {Doc("[" + kPart + "]", R"([{"name": "a", "duration": 1, "timelines": []}, {"name": "a", "duration": 1, "timelines": []}])"),
         "animations[1].name: a second animation named \"a\""},
        {Doc("[" + kPart + "]", Anim(Line("[[0, 1]]", "x", "q"))), "timelines[0].part: no part \"q\""},
        {Doc("[" + kPart + "]", Anim(Line("[[0, 1]]", "colour"))), "timelines[0].property: expected x, y"},
        {Doc("[" + kPart + "]", Anim(Line("[]"))), "timelines[0].keys: needs at least one key"},
        {Doc("[" + kPart + "]", Anim(Line("[[0.5, 1], [0.5, 2]]"))), "keys[1]: time 0.5 is not after the previous key"},
        {Doc("[" + kPart + "]", Anim(Line("[[0, 1], [1.5, 2]]"))), "keys[1][0]: 1.5 is outside 0..1"},
        {Doc("[" + kPart + "]", Anim(Line("[[0, 1, \"Wobbly\"]]"))), "keys[0][2]: unknown curve \"Wobbly\""},
        {Doc("[" + kPart + "]", Anim(Line("[[0]]"))), "keys[0]: expected [time, value]"},
        {Doc("[" + kPart + "]", Anim(Line("[[0, 3]]", "alpha"))), "keys[0][1]: 3 is outside 0..1"},
        {Doc("[" + kPart + "]",
             R"([{"name": "a", "duration": 1, "timelines": [{"part": "p", "property": "y", "keys": [[0, 1]]},
                 {"part": "p", "property": "y", "keys": [[0, 2]]}]}])"),
         "timelines[1]: a second timeline of \"y\" for part \"p\""},
        {std::string(20, '[') + std::string(20, ']'), "nested deeper than"},
        {std::string(SkeletonJsonReader::kMaxBytes + 1, ' '), "is more than the limit"},
    };
    for (const auto& c : cases) {
        // Cuts the trace to 200 characters because the last case is longer than kMaxBytes.
        SCOPED_TRACE(c.json.substr(0, 200));
        // A plain try is used because the message is examined as well as the type; an exception of
        // another type leaves the test and fails it.
        try {
            SkeletonJsonReader::Read(c.json, "bad.json");
            ADD_FAILURE() << "accepted";
        } catch (const plat::engine::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // rfind with position 0 can match only at the start, so this demands the document name
            // as a prefix, not just somewhere in the text.
            EXPECT_EQ(std::string(e.what()).rfind("bad.json: ", 0), 0u) << e.what();
        }
    }
}

TEST(SkeletonJsonReader, ReadsEveryFieldWithDefaults) {
    // Part p sets the optional fields and q leaves them out, so one document covers both reading
    // and defaults.
    const auto data = SkeletonJsonReader::Read(
        Doc(R"([{"name": "p", "shape": "image", "image": "art/hand.png", "size": [2, 3], "color": "#FF800040",
                 "x": 1, "y": -2, "rotation": 30, "scaleX": 0.5, "scaleY": 2, "alpha": 0.25},
                {"name": "q", "parent": "p", "shape": "ellipse", "size": [0, 0]}])",
            Anim(Line(R"([[0, 1, "stepped"], [0.5, 2, "OutBack"], [1, 3]])", "scaleY", "q"))),
        "good.json");
    ASSERT_EQ(data->parts.size(), 2u);
    const auto& p = data->parts[0];
    EXPECT_EQ(p.image, "art/hand.png");
    EXPECT_EQ(p.width, 2.0f);
    // The green byte of #FF800040 is hex 80, 128 of 255.
    EXPECT_FLOAT_EQ(p.color.g, 128.0f / 255.0f);
    EXPECT_EQ(p.setup, (plat::skeleton::PartTransform{1, -2, 30, 0.5f, 2}));
    EXPECT_EQ(p.alpha, 0.25f);
    const auto& q = data->parts[1];
    // The parent name is resolved to an index into parts. The parent must come before its child,
    // so that index is lower than the child's own.
    EXPECT_EQ(q.parent, 0);
    EXPECT_EQ(q.setup, plat::skeleton::PartTransform{});
    EXPECT_EQ(q.color, plat::engine::Color{});
    const auto* a = data->FindAnimation("a");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->timelines.size(), 1u);
    // The third element of a key is either "stepped", which sets a flag, or the name of an ease,
    // which goes into another field.
    EXPECT_TRUE(a->timelines[0].keys[0].stepped);
    EXPECT_EQ(a->timelines[0].keys[1].ease, plat::tween::Ease::OutBack);
}

TEST(SkeletonJsonReader, ImagePartsGetTheSpritesTheResolverGivesOnceTheDescriptionIsSound) {
    auto sprite = std::make_shared<plat::engine::Sprite>();
    // Records the paths in the order they are requested, which shows both which parts ask for an
    // image and when.
    std::vector<std::string> asked;
    const SkeletonJsonReader::ImageResolver resolve = [&](const std::string& path) {
        asked.push_back(path);
        return path == "art/hand.png" ? sprite : nullptr;
    };
    const std::string parts = R"([{"name": "hand", "shape": "image", "image": "art/hand.png", "size": [1, 1]},
        {"name": "box", "shape": "rectangle", "size": [1, 1]},
        {"name": "gone", "shape": "image", "image": "art/missing.png", "size": [1, 1]}])";
    const auto data = SkeletonJsonReader::Read(Doc(parts), "good.json", resolve);
    // The rectangle between the two image parts asks for nothing.
    EXPECT_EQ(asked, (std::vector<std::string>{"art/hand.png", "art/missing.png"}));
    EXPECT_EQ(data->parts[0].sprite, sprite);
    EXPECT_EQ(data->parts[1].sprite, nullptr);
    // A path the resolver can't supply is not an error; the part is kept without a sprite.
    EXPECT_EQ(data->parts[2].sprite, nullptr);
    // The pose hands the renderer the image to draw.
    const plat::skeleton::SkeletonAnimation skeleton(data);
    // The pose holds a bare pointer, while the shared pointer in the data keeps the sprite alive.
    EXPECT_EQ(skeleton.Pose()[0].sprite, sprite.get());
    EXPECT_EQ(skeleton.Pose()[2].sprite, nullptr);

    // A refused description loads no image; without a resolver image parts have none.
    asked.clear();
    // The key at 2 lies outside the 1 s duration. The fault is in the animations, after the parts
    // in the text, so an empty list shows that images wait until the whole description has passed.
    EXPECT_THROW(SkeletonJsonReader::Read(Doc(parts, Anim(Line("[[2, 0]]", "x", "hand"))), "bad.json", resolve),
                 plat::engine::FormatException);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(SkeletonJsonReader::Read(Doc(parts), "plain.json")->parts[0].sprite, nullptr);
}

TEST(SkeletonContent, EveryShippedSkeletonReadsAndHasTheAnimationsTheGamePlays) {
    // The animation names the screens play on each skeleton.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"login_intro.json", {"animation", "idle"}},
        {"login_intro_sparkles.json", {"animation"}},
        {"loading_curtain_mascot.json", {"Enter", "idle", "Exit"}},
        {"loading_curtain_dots.json", {"Enter", "idle", "Exit"}},
        {"tap_effect.json", {"idle"}},
        {"guide_hand.json", {"Tips"}},
    };
    for (const auto& [file, animations] : expected) {
        SCOPED_TRACE(file);
        // The path starts from a source directory fixed at build time, so the test doesn't depend
        // on the working directory.
        const std::string text = ReadFile(std::string(SEEKPIX_SOURCE_DIR) + "/content/skeletons/" + file);
        // Catches a missing file here, before the reader would report the empty text as a format
        // error.
        ASSERT_FALSE(text.empty());
        const auto data = SkeletonJsonReader::Read(text, file);
        plat::skeleton::SkeletonAnimation skeleton(data);
        for (const auto& name : animations) {
            // Checked first because SetAnimation throws on an unknown name and the next lines use
            // the found animation's duration.
            ASSERT_NE(data->FindAnimation(name), nullptr) << name;
            skeleton.State().SetAnimation(0, name, false);
            // Plays the animation to its end in one step, so the pose is computed from real
            // content at the last moment of its keys.
            skeleton.Update(data->FindAnimation(name)->duration);
        }
    }
}
