/*
 * Turns description text into checked skeleton data, or throws a FormatException at the first
 * fault. Read parses the text, then Document walks it from the top: parts first, then the
 * animations, whose timelines refer to parts by name. The checks carry a path in `where` that
 * grows on the way down, so a message can name the exact place. The half-built data is handed
 * along too, which lets an entry be checked against those before it. Images are resolved last.
 */
#include "platform/skeleton/SkeletonJsonReader.h"

#include <cmath>
#include <fmt/format.h>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Exceptions.h"
#include "platform/tween/Easing.h"

namespace plat::skeleton {
namespace {

using nlohmann::json;

// Holds only a view of the source name, so a reader must not outlive that text. The checks report
// by throwing, so code after a check may rely on it having passed.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    // An empty `where` means the whole input: for source a.json the message starts with "a.json:
    // document:".
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw engine::FormatException(fmt::format("{}: {}: {}", source_, where.empty() ? "document" : where, problem));
    }

    json Parse(std::string_view text) const {
        // Tested before parsing, so an oversized text costs no parsing work or memory.
        if (text.size() > SkeletonJsonReader::kMaxBytes)
            Fail("", fmt::format("{} bytes is more than the limit of {}", text.size(), SkeletonJsonReader::kMaxBytes));
        // Keys are checked for duplicates as they are parsed: the document model keeps only the last of two
        // equal keys, which would hide a mistake in the description.
        std::vector<std::set<std::string>> keys;
        // One set of keys for each open object, the innermost at the back. The same key may
        // therefore occur in nested or sibling objects, but not twice in one.
        const json::parser_callback_t callback = [&](int depth, json::parse_event_t event, json& parsed) {
            // Checked while parsing, so deep nesting stops early. The numbers in a keyframe lie at
            // depth 7 (root, animations, animation, timelines, timeline, keys, key), which fits
            // the limit of 8.
            if (static_cast<std::size_t>(depth) > SkeletonJsonReader::kMaxDepth)
                Fail("", fmt::format("nested deeper than {} levels", SkeletonJsonReader::kMaxDepth));
            if (event == json::parse_event_t::object_start) keys.emplace_back();
            if (event == json::parse_event_t::object_end && !keys.empty()) keys.pop_back();
            if (event == json::parse_event_t::key && !keys.empty() && !keys.back().insert(parsed.get<std::string>()).second)
                Fail("", fmt::format("duplicate key \"{}\"", parsed.get<std::string>()));
            // Returning true keeps the parsed value; false would drop it from the document.
            return true;
        };
        try {
            return json::parse(text.begin(), text.end(), callback);
        } catch (const json::exception& e) {
            // Gives syntax errors the same exception type and source prefix as the other checks.
            Fail("", fmt::format("not valid JSON ({})", e.what()));
        }
    }

    // The result refers into the object, so the parsed document must outlive it.
    const json& Field(const json& object, const std::string& where, const char* key) const {
        const auto it = object.find(key);
        if (it == object.end()) Fail(where, fmt::format("missing \"{}\"", key));
        return *it;
    }

    // Without this a misspelt optional key would go unnoticed and the part would quietly keep its
    // default.
    void OnlyKeys(const json& object, const std::string& where, std::initializer_list<const char*> allowed) const {
        for (const auto& item : object.items()) {
            bool known = false;
            for (const char* key : allowed) known = known || item.key() == key;
            if (!known) Fail(where, fmt::format("unknown key \"{}\"", item.key()));
        }
    }

    const json& Object(const json& value, const std::string& where) const {
        if (!value.is_object()) Fail(where, "expected an object");
        return value;
    }

    const json& Array(const json& value, const std::string& where, std::size_t limit) const {
        if (!value.is_array()) Fail(where, "expected an array");
        // Checked before any entry is read, so the limit also bounds the work done by the caller's
        // loop.
        if (value.size() > limit) Fail(where, fmt::format("{} entries is more than the limit of {}", value.size(), limit));
        return value;
    }

    std::string Name(const json& value, const std::string& where) const {
        if (!value.is_string()) Fail(where, "expected a text");
        std::string text = value.get<std::string>();
        if (text.empty()) Fail(where, "must not be empty");
        // The limit counts bytes, not letters: a letter that takes two bytes in UTF-8 uses up two
        // of them.
        if (text.size() > SkeletonJsonReader::kMaxNameLength)
            Fail(where, fmt::format("longer than {} bytes", SkeletonJsonReader::kMaxNameLength));
        // Read as unsigned, because where char is signed the bytes of non-ASCII letters would be
        // negative and count as below 0x20.
        for (unsigned char c : text)
            if (c < 0x20 || c == 0x7f) Fail(where, "contains a control character");
        return text;
    }

    // Both bounds are inclusive. The value is read as a double first, so that one too large for a
    // float can be recognised before it is narrowed.
    float Number(const json& value, const std::string& where, float min, float max) const {
        if (!value.is_number()) Fail(where, "expected a number");
        const double number = value.get<double>();
        // Compared as the float it becomes, so a key at an animation's end (0.9 against the float 0.9f) fits.
        const float single = std::isfinite(number) && std::abs(number) < 1.0e30 ? static_cast<float>(number) : max;
        // Infinite or huge input became `max` above only to avoid an undefined narrowing, and
        // `max` would pass the range test. The double is therefore tested again here.
        if (!std::isfinite(number) || std::abs(number) >= 1.0e30 || single < min || single > max)
            Fail(where, fmt::format("{} is outside {}..{}", number, min, max));
        return single;
    }

    // Only an absent key gives the fallback, which is not range-checked. A key that is present
    // must hold a valid number, so an explicit null is refused.
    float OptionalNumber(const json& object, const std::string& where, const char* key, float fallback, float min,
                         float max) const {
        const auto it = object.find(key);
        return it == object.end() ? fallback : Number(*it, where + "." + key, min, max);
    }

    engine::Color Color(const json& value, const std::string& where) const {
        if (!value.is_string()) Fail(where, "expected a colour text \"#RRGGBB\" or \"#RRGGBBAA\"");
        const std::string text = value.get<std::string>();
        const std::optional<engine::Color> colour = engine::Color::Parse(text);
        if (!colour) Fail(where, fmt::format("\"{}\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"", text));
        return *colour;
    }

    // Name has already refused empty text, so front() below has a character to read. The letters,
    // digits and few signs allowed leave out spaces, backslashes and colons.
    std::string ImagePath(const json& value, const std::string& where) const {
        std::string path = Name(value, where);
        for (char c : path) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                            c == '_' || c == '-' || c == '/';
            if (!ok) Fail(where, fmt::format("\"{}\" is not an asset path", path));
        }
        // The characters alone would let these through: "/a.png", "ui/../a.png" and "ui//a.png"
        // are all refused here.
        if (path.front() == '/' || path.find("..") != std::string::npos || path.find("//") != std::string::npos)
            Fail(where, fmt::format("\"{}\" is not an asset path", path));
        return path;
    }

    // `data` holds just the parts read before this one, and the part is added to it only after
    // this returns. Both the duplicate check and the parent lookup depend on that.
    PartData Part(const json& value, const std::string& where, const SkeletonData& data) const {
        Object(value, where);
        OnlyKeys(value, where,
                 {"name", "parent", "shape", "image", "color", "size", "x", "y", "rotation", "scaleX", "scaleY", "alpha"});
        PartData part;
        part.name = Name(Field(value, where, "name"), where + ".name");
        // Names must be unique because parents and timelines find their part by name, and a lookup
        // would only ever reach the first.
        if (data.FindPart(part.name) >= 0) Fail(where + ".name", fmt::format("a second part named \"{}\"", part.name));
        if (const auto it = value.find("parent"); it != value.end()) {
            const std::string parent = Name(*it, where + ".parent");
            // A parent found here has a lower index than this part, which the forward pass in
            // SkeletonAnimation::RefreshPose needs. A part that names itself or a later part is
            // refused, so no cycle can form.
            part.parent = data.FindPart(parent);
            if (part.parent < 0) Fail(where + ".parent", fmt::format("no part \"{}\" before this one", parent));
        }
        const json& shape = Field(value, where, "shape");
        // A shape that is not a text becomes an empty name, matches none of the words and gets the
        // same message as an unknown word.
        const std::string shapeName = shape.is_string() ? shape.get<std::string>() : std::string();
        if (shapeName == "rectangle") part.shape = PartShape::Rectangle;
        else if (shapeName == "ellipse") part.shape = PartShape::Ellipse;
        else if (shapeName == "image") part.shape = PartShape::Image;
        else Fail(where + ".shape", "expected \"rectangle\", \"ellipse\" or \"image\"");
        // Shape and image must agree both ways: an image part needs a path, and any other shape
        // may not have one.
        if (const auto it = value.find("image"); it != value.end()) {
            if (part.shape != PartShape::Image) Fail(where + ".image", "only image parts name an image");
            part.image = ImagePath(*it, where + ".image");
        } else if (part.shape == PartShape::Image) {
            Fail(where, "missing \"image\"");
        }
        if (const auto it = value.find("color"); it != value.end()) part.color = Color(*it, where + ".color");
        // The limit refuses more than two entries, the next check fewer. A width or height of 0 is
        // accepted, a negative one is not.
        const json& size = Array(Field(value, where, "size"), where + ".size", 2);
        if (size.size() != 2) Fail(where + ".size", "expected [width, height]");
        part.width = Number(size[0], where + ".size[0]", 0.0f, SkeletonJsonReader::kMaxMagnitude);
        part.height = Number(size[1], where + ".size[1]", 0.0f, SkeletonJsonReader::kMaxMagnitude);
        constexpr float m = SkeletonJsonReader::kMaxMagnitude;
        part.setup.x = OptionalNumber(value, where, "x", 0.0f, -m, m);
        part.setup.y = OptionalNumber(value, where, "y", 0.0f, -m, m);
        part.setup.rotation = OptionalNumber(value, where, "rotation", 0.0f, -m, m);
        // Unlike the size, a scale may be negative, which mirrors the part, or zero.
        part.setup.scaleX = OptionalNumber(value, where, "scaleX", 1.0f, -m, m);
        part.setup.scaleY = OptionalNumber(value, where, "scaleY", 1.0f, -m, m);
        part.alpha = OptionalNumber(value, where, "alpha", 1.0f, 0.0f, 1.0f);
        return part;
    }

    // The optional third entry shapes the way from this key to the next, so on the last key it is
    // checked but has no effect.
    Keyframe Key(const json& value, const std::string& where, float duration, TimelineProperty property) const {
        if (!value.is_array() || value.size() < 2 || value.size() > 3)
            Fail(where, "expected [time, value] or [time, value, curve]");
        Keyframe key;
        // The time may equal the duration, so a key can sit exactly at the animation's end.
        key.time = Number(value[0], where + "[0]", 0.0f, duration);
        constexpr float m = SkeletonJsonReader::kMaxMagnitude;
        key.value = property == TimelineProperty::Alpha ? Number(value[1], where + "[1]", 0.0f, 1.0f)
                                                        : Number(value[1], where + "[1]", -m, m);
        if (value.size() == 3) {
            if (!value[2].is_string()) Fail(where + "[2]", "expected a curve name");
            const std::string curve = value[2].get<std::string>();
            // Stepped holds the value until the next key. It is a flag rather than an easing
            // function, so it is matched before the name goes to Easing.
            if (curve == "stepped") {
                key.stepped = true;
            } else if (const auto ease = tween::Easing::FromName(curve)) {
                key.ease = *ease;
            } else {
                Fail(where + "[2]", fmt::format("unknown curve \"{}\"", curve));
            }
        }
        return key;
    }

    // `seen` collects the part and property pairs of one animation and is shared by the calls for
    // its timelines.
    Timeline ReadTimeline(const json& value, const std::string& where, const SkeletonData& data, float duration,
                          std::set<std::pair<int, int>>& seen) const {
        Object(value, where);
        OnlyKeys(value, where, {"part", "property", "keys"});
        Timeline timeline;
        const std::string partName = Name(Field(value, where, "part"), where + ".part");
        timeline.part = data.FindPart(partName);
        if (timeline.part < 0) Fail(where + ".part", fmt::format("no part \"{}\"", partName));
        const json& property = Field(value, where, "property");
        const std::string propertyName = property.is_string() ? property.get<std::string>() : std::string();
        static const std::pair<const char*, TimelineProperty> kProperties[] = {
            {"x", TimelineProperty::X},           {"y", TimelineProperty::Y},
            {"rotation", TimelineProperty::Rotation}, {"scaleX", TimelineProperty::ScaleX},
            {"scaleY", TimelineProperty::ScaleY}, {"alpha", TimelineProperty::Alpha},
        };
        bool known = false;
        for (const auto& [name, kind] : kProperties)
            if (propertyName == name) {
                timeline.property = kind;
                known = true;
            }
        if (!known) Fail(where + ".property", "expected x, y, rotation, scaleX, scaleY or alpha");
        // Two timelines for one pair would overwrite each other in the pose, leaving only the
        // later one visible. The same pair may appear again in another animation.
        if (!seen.insert({timeline.part, static_cast<int>(timeline.property)}).second)
            Fail(where, fmt::format("a second timeline of \"{}\" for part \"{}\"", propertyName, partName));
        const json& keys = Array(Field(value, where, "keys"), where + ".keys", SkeletonJsonReader::kMaxKeys);
        // An empty timeline would evaluate to 0 and replace the part's setup value with it.
        if (keys.empty()) Fail(where + ".keys", "needs at least one key");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string at = fmt::format("{}.keys[{}]", where, i);
            Keyframe key = Key(keys[i], at, duration, timeline.property);
            // Times must strictly rise, since Timeline::Evaluate searches them as a sorted list
            // and divides by the gap between two keys. They are compared as floats, so two times
            // that round to the same float are refused as well.
            if (!timeline.keys.empty() && !(key.time > timeline.keys.back().time))
                Fail(at, fmt::format("time {} is not after the previous key", key.time));
            timeline.keys.push_back(key);
        }
        return timeline;
    }

    AnimationData Animation(const json& value, const std::string& where, const SkeletonData& data) const {
        Object(value, where);
        OnlyKeys(value, where, {"name", "duration", "timelines"});
        AnimationData animation;
        animation.name = Name(Field(value, where, "name"), where + ".name");
        if (data.FindAnimation(animation.name))
            Fail(where + ".name", fmt::format("a second animation named \"{}\"", animation.name));
        // Read before the timelines, because it is the upper bound for their key times.
        animation.duration = Number(Field(value, where, "duration"), where + ".duration", 0.0f,
                                    SkeletonJsonReader::kMaxDuration);
        // Number accepts its lower bound, so a duration of exactly 0 needs this check of its own.
        if (!(animation.duration > 0.0f)) Fail(where + ".duration", "must be more than 0");
        const json& timelines =
            Array(Field(value, where, "timelines"), where + ".timelines", SkeletonJsonReader::kMaxTimelines);
        // Made anew for each animation, so pairs are compared only within it.
        std::set<std::pair<int, int>> seen;
        for (std::size_t i = 0; i < timelines.size(); ++i)
            animation.timelines.push_back(
                ReadTimeline(timelines[i], fmt::format("{}.timelines[{}]", where, i), data, animation.duration, seen));
        return animation;
    }

    // Fields are looked up by name, so their order in the text does not matter. Parts are read
    // before animations because each timeline turns its part's name into an index.
    std::shared_ptr<SkeletonData> Document(const json& root) const {
        Object(root, "");
        OnlyKeys(root, "", {"name", "parts", "animations"});
        auto data = std::make_shared<SkeletonData>();
        data->name = Name(Field(root, "", "name"), "name");
        const json& parts = Array(Field(root, "", "parts"), "parts", SkeletonJsonReader::kMaxParts);
        if (parts.empty()) Fail("parts", "needs at least one part");
        // The growing list is passed back in, so parts[2] can name parts[0] or parts[1] as its
        // parent but not parts[3].
        for (std::size_t i = 0; i < parts.size(); ++i)
            data->parts.push_back(Part(parts[i], fmt::format("parts[{}]", i), *data));
        const json& animations =
            Array(Field(root, "", "animations"), "animations", SkeletonJsonReader::kMaxAnimations);
        for (std::size_t i = 0; i < animations.size(); ++i)
            data->animations.push_back(Animation(animations[i], fmt::format("animations[{}]", i), *data));
        return data;
    }

private:
    std::string_view source_;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonJsonReader::Read(std::string_view json, std::string_view source,
                                                             const ImageResolver& resolveImage) {
    const Reader reader(source);
    // The parsed document is a temporary that lives until this statement ends. That covers the
    // references taken into it, and the returned data holds its own copies.
    std::shared_ptr<SkeletonData> data = reader.Document(reader.Parse(json));
    // Resolved only after the document proved sound, so a refused description loads no image.
    if (resolveImage)
        for (PartData& part : data->parts)
            if (part.shape == PartShape::Image) part.sprite = resolveImage(part.image);
    return data;
}

}  // namespace plat::skeleton
