/*
 * Turns the JSON text of a package into a PackageDescription and gives the finished result to
 * PackageChecks::Check. Read parses the whole text first, then goes down the tree through
 * ReadComponent, ReadChild, ReadGear and ReadTransition, each wrapping its JSON object in a
 * Fields. Fields remembers every name it was asked for, and Done rejects the rest, so Done has to
 * come after the last member is taken. Fields and the arrays it returns refer into the parsed
 * tree, which must outlive them. The first failure leaves through Fail, so a half-read description
 * is never returned.
 */
#include "platform/toolkit/PackageReader.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/Exceptions.h"
#include "platform/toolkit/PackageChecks.h"
#include "platform/toolkit/PackageSchema.h"

namespace plat::toolkit {
namespace {

using nlohmann::json;

using schema::kMaxCoordinate;
using schema::kMaxEntries;
using schema::kMaxText;

// Being noreturn lets callers go on without an else: after a failed test, code such as the
// dereference of an empty fallback in Str is never reached.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { PackageChecks::Fail(where, what); }

// One JSON object of the schema: members are taken by name with their type and range checked, and Done
// rejects every member that was not taken.
class Fields {
public:
    // Keeps a reference to the JSON value, not a copy, so the value must live longer than this
    // object; a temporary must not be passed.
    Fields(const json& value, std::string where) : value_(value), where_(std::move(where)) {
        // The message uses where_, because the parameter where has already been moved from.
        if (!value_.is_object()) Fail(where_, "expected an object");
    }

    const std::string& where() const { return where_; }
    // Only looks; the name is not recorded as taken. A member that is tested with Has but never
    // read still makes Done fail.
    bool Has(const char* key) const { return value_.contains(key); }

    // The fallback decides whether the member is required: std::nullopt makes a missing member an
    // error, while leaving the argument out gives an empty string. A member that is present but
    // empty passes in both cases, since only its type and length are tested.
    std::string Str(const char* key, std::optional<std::string> fallback = std::string()) {
        const json* v = Take(key);
        if (!v) {
            if (!fallback) Fail(where_, std::string("missing member '") + key + "'");
            return *fallback;
        }
        if (!v->is_string()) Fail(where_, std::string("'") + key + "' must be a string");
        // Bound by reference so that an overlong string is rejected before it is copied.
        const auto& s = v->get_ref<const std::string&>();
        if (s.size() > kMaxText) Fail(where_, std::string("'") + key + "' is too long");
        return s;
    }

    // Takes whole numbers as well as fractions, so both 5 and 5.0 are valid. The fallback is
    // returned without a range test, so callers must pass one that lies in the range.
    float Num(const char* key, float fallback, schema::Range<float> range = schema::kCoordinate) {
        const json* v = Take(key);
        if (!v) return fallback;
        if (!v->is_number()) Fail(where_, std::string("'") + key + "' must be a number");
        const double d = v->get<double>();
        // Tested as a double, before narrowing: a value like 1e300 fails here instead of reaching
        // the cast to float, which cannot represent it.
        if (!std::isfinite(d) || d < range.lo || d > range.hi)
            Fail(where_, std::string("'") + key + "' is out of range");
        return static_cast<float>(d);
    }

    // Accepts only numbers written as integers: 24 passes, while 24.0 is stored by the JSON
    // library as a floating-point number and is refused.
    int Int(const char* key, int fallback, schema::Range<int> range) {
        const json* v = Take(key);
        if (!v) return fallback;
        if (!v->is_number_integer()) Fail(where_, std::string("'") + key + "' must be an integer");
        const auto i = v->get<long long>();
        // Compared as long long, so 3000000000 is reported as out of range and not first squeezed
        // into an int.
        if (i < range.lo || i > range.hi) Fail(where_, std::string("'") + key + "' is out of range");
        return static_cast<int>(i);
    }

    // Only true and false count; 0, 1 and "true" are errors.
    bool Bool(const char* key, bool fallback) {
        const json* v = Take(key);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail(where_, std::string("'") + key + "' must be true or false");
        return v->get<bool>();
    }

    // An array member (empty when absent).
    const json& Array(const char* key) {
        // Static because a reference to it is returned; a local array would be gone by the time
        // the caller loops over it.
        static const json kEmpty = json::array();
        const json* v = Take(key);
        if (!v) return kEmpty;
        if (!v->is_array()) Fail(where_, std::string("'") + key + "' must be an array");
        // The limit holds for one array at a time, not for the package as a whole. Callers can
        // therefore loop over the result without a limit of their own.
        if (v->size() > kMaxEntries) Fail(where_, std::string("'") + key + "' has too many entries");
        return *v;
    }

    // Exactly two numbers, each within plus or minus kMaxCoordinate. There is no range parameter,
    // so pivots, scales and transition values share this one limit.
    std::array<float, 2> Pair(const char* key, std::array<float, 2> fallback) {
        const json* v = Take(key);
        if (!v) return fallback;
        if (!v->is_array() || v->size() != 2) Fail(where_, std::string("'") + key + "' must be two numbers");
        std::array<float, 2> out{};
        for (std::size_t i = 0; i < 2; ++i) {
            const json& e = (*v)[i];
            if (!e.is_number()) Fail(where_, std::string("'") + key + "' must be two numbers");
            const double d = e.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > kMaxCoordinate) Fail(where_, std::string("'") + key + "' is out of range");
            out[i] = static_cast<float>(d);
        }
        return out;
    }

    engine::Color ColorValue(const char* key, engine::Color fallback) {
        // Absence is settled before Str is called, because Str would return an empty string for a
        // missing member and that would go to Color::Parse as if it had been written.
        if (!Has(key)) {
            Take(key);
            return fallback;
        }
        const std::string text = Str(key);
        const auto c = engine::Color::Parse(text);
        if (!c) Fail(where_, std::string("'") + key + "' must be a colour #rrggbb or #rrggbbaa");
        return *c;
    }

    // A missing member silently gives the fallback. Where the member is required, as with 'type'
    // and 'kind', the caller has to test Has first.
    template <class E, std::size_t N>
    E Enum(const char* key, const schema::Named<E> (&table)[N], E fallback) {
        if (!Has(key)) return fallback;
        const std::string text = Str(key);
        const auto e = schema::Parse(table, text);
        if (!e) Fail(where_, std::string("'") + key + "' has an unknown value '" + text + "'");
        return *e;
    }

    // Marks a member as read by the caller.
    void Accept(const char* key) { Take(key); }

    // Call it last, once every member has been taken. It stops at the first name that was not
    // asked for, so a misspelt optional member is an error and not a silent default.
    void Done() const {
        for (auto it = value_.begin(); it != value_.end(); ++it)
            if (!taken_.count(it.key())) Fail(where_, "unknown member '" + it.key() + "'");
    }

private:
    // Records the name even when the member is absent, which does no harm because Done only looks
    // at members that exist. An explicit JSON null counts as present: it yields a pointer, not
    // nullptr, and then fails the caller's type test instead of giving the default.
    const json* Take(const char* key) {
        taken_.insert(key);
        const auto it = value_.find(key);
        return it == value_.end() ? nullptr : &*it;
    }

    const json& value_;
    std::string where_;
    std::set<std::string> taken_;
};

// Builds the place named in messages: "package", "items" and 2 give "package.items[2]". Nested
// calls extend it.
std::string Indexed(const std::string& where, const char* what, std::size_t i) {
    return where + "." + what + "[" + std::to_string(i) + "]";
}

// Keeps the order and any duplicates. The number of entries was already limited by Fields::Array,
// which supplies the array.
std::vector<std::string> StringList(const json& array, const std::string& where) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (!array[i].is_string()) Fail(Indexed(where, "", i), "expected a string");
        out.push_back(array[i].get<std::string>());
    }
    return out;
}

GearDesc ReadGear(const json& value, const std::string& where) {
    Fields f(value, where);
    GearDesc g;
    // Without this test Enum would quietly return its fallback, and a gear with no type would be
    // read as a Display gear.
    if (!f.Has("type")) Fail(where, "missing member 'type'");
    g.type = f.Enum("type", schema::kGearTypes, GearDesc::Type::Display);
    g.controller = f.Str("controller", std::nullopt);
    g.pages = StringList(f.Array("pages"), where + ".pages");
    const json& values = f.Array("values");
    for (std::size_t i = 0; i < values.size(); ++i) {
        Fields v(values[i], Indexed(where, "values", i));
        GearDesc::PageValue pv;
        pv.page = v.Str("page", std::nullopt);
        pv.xy = {v.Num("x", 0), v.Num("y", 0)};
        pv.alpha = v.Num("alpha", 1, schema::kAlpha);
        pv.touchable = v.Bool("touchable", true);
        // Each entry has its own Fields and so needs its own Done; the one for the gear only sees
        // the gear's direct members.
        v.Done();
        g.values.push_back(pv);
    }
    f.Done();
    return g;
}

// Reads the members shared by all kinds first, then those of the one kind. A child refers to its
// source by the string in 'src' and is not expanded here, so the reading does not recurse, however
// deeply components use each other.
ChildDesc ReadChild(const json& value, const std::string& where) {
    Fields f(value, where);
    ChildDesc c;
    if (!f.Has("kind")) Fail(where, "missing member 'kind'");
    c.kind = f.Enum("kind", schema::kKinds, ObjectKind::Component);
    c.name = f.Str("name", std::nullopt);
    c.xy = {f.Num("x", 0), f.Num("y", 0)};
    c.size = {f.Num("width", 0, schema::kSize), f.Num("height", 0, schema::kSize)};
    const auto pivot = f.Pair("pivot", {0, 0});
    c.pivot = {pivot[0], pivot[1]};
    c.pivotAsAnchor = f.Bool("pivotAsAnchor", false);
    const auto scale = f.Pair("scale", {1, 1});
    c.scale = {scale[0], scale[1]};
    c.rotation = f.Num("rotation", 0, schema::kRotation);
    c.alpha = f.Num("alpha", 1, schema::kAlpha);
    c.visible = f.Bool("visible", true);
    c.touchable = f.Bool("touchable", true);
    c.keepParentSize = f.Bool("keepParentSize", false);
    const json& gears = f.Array("gears");
    for (std::size_t i = 0; i < gears.size(); ++i) c.gears.push_back(ReadGear(gears[i], Indexed(where, "gears", i)));

    // Each case takes only the members of its kind, and Done refuses the others: 'fontSize' on an
    // image is an unknown member. A new member must be added here and in WriteChild together, or
    // written packages can no longer be read.
    switch (c.kind) {
        case ObjectKind::Component:
        case ObjectKind::Button:
        case ObjectKind::Label:
            c.src = f.Str("src", std::nullopt);
            // The JSON name depends on the kind while the field is shared: 'title' here and 'text'
            // for a text field both fill c.text, just as 'icon' and 'url' both fill c.url.
            c.text = f.Str("title");
            c.textId = f.Int("textId", 0, schema::kTextId);
            c.url = f.Str("icon");
            c.selected = f.Bool("selected", false);
            c.relatedController = f.Str("relatedController");
            c.relatedPage = f.Str("relatedPage");
            break;
        case ObjectKind::Image:
            c.src = f.Str("src", std::nullopt);
            c.color = f.ColorValue("color", engine::Color::white());
            break;
        case ObjectKind::Graph:
            c.shape = f.Enum("shape", schema::kShapes, ShapeType::None);
            c.fillColor = f.ColorValue("fillColor", engine::Color::white());
            c.lineColor = f.ColorValue("lineColor", engine::Color::black());
            c.lineSize = f.Num("lineSize", 0, schema::kLineSize);
            break;
        case ObjectKind::TextField:
            c.text = f.Str("text");
            c.textId = f.Int("textId", 0, schema::kTextId);
            c.font = f.Str("font");
            // Defaults skip the range test, so 24 has to stay within kFontSize, which starts at 1.
            c.fontSize = f.Int("fontSize", 24, schema::kFontSize);
            c.textColor = f.ColorValue("textColor", engine::Color::black());
            c.align = f.Enum("align", schema::kAligns, AlignType::Left);
            c.verticalAlign = f.Enum("verticalAlign", schema::kVertAligns, VertAlignType::Top);
            c.singleLine = f.Bool("singleLine", false);
            c.wordWrap = f.Bool("wordWrap", false);
            break;
        case ObjectKind::Loader:
            c.url = f.Str("url");
            c.fill = f.Enum("fill", schema::kFills, FillType::None);
            c.align = f.Enum("align", schema::kAligns, AlignType::Left);
            c.verticalAlign = f.Enum("verticalAlign", schema::kVertAligns, VertAlignType::Top);
            c.color = f.ColorValue("color", engine::Color::white());
            break;
        case ObjectKind::SkeletonLoader:
            c.url = f.Str("url");
            c.animation = f.Str("animation");
            c.loop = f.Bool("loop", false);
            break;
        case ObjectKind::List: {
            c.defaultItem = f.Str("defaultItem");
            c.layout = f.Enum("layout", schema::kLayouts, ListLayoutType::SingleColumn);
            c.selectionMode = f.Enum("selectionMode", schema::kSelectionModes, ListSelectionMode::Single);
            c.lineGap = f.Int("lineGap", 0, schema::kGap);
            c.columnGap = f.Int("columnGap", 0, schema::kGap);
            c.columnCount = f.Int("columnCount", 0, schema::kLineOrColumnCount);
            c.lineCount = f.Int("lineCount", 0, schema::kLineOrColumnCount);
            c.overflow = f.Enum("overflow", schema::kOverflows, OverflowType::Visible);
            c.pageController = f.Str("pageController");
            const json& items = f.Array("items");
            for (std::size_t i = 0; i < items.size(); ++i) {
                Fields li(items[i], Indexed(where, "items", i));
                ListItemDesc item;
                item.url = li.Str("url");
                item.title = li.Str("title");
                item.icon = li.Str("icon");
                li.Done();
                c.listItems.push_back(std::move(item));
            }
            break;
        }
    }
    // Has to follow the switch, since the members particular to a kind are only taken there.
    f.Done();
    return c;
}

TransitionDesc ReadTransition(const json& value, const std::string& where) {
    Fields f(value, where);
    TransitionDesc t;
    t.name = f.Str("name", std::nullopt);
    t.autoPlay = f.Bool("autoPlay", false);
    const json& items = f.Array("items");
    for (std::size_t i = 0; i < items.size(); ++i) {
        Fields k(items[i], Indexed(where, "items", i));
        TransitionItemDesc item;
        item.time = k.Num("time", 0, schema::kSeconds);
        item.target = k.Str("target");
        // Reported with the path of the single item, for example "component
        // 'Main'.transitions[0].items[2]", so the place can be found in a long transition.
        if (!k.Has("type")) Fail(k.where(), "missing member 'type'");
        item.type = k.Enum("type", schema::kTransitionTypes, TransitionItemDesc::Type::Hook);
        item.label = k.Str("label");
        item.duration = k.Num("duration", 0, schema::kSeconds);
        // The fallback is a name and not an enumeration value, so a missing ease goes through
        // ParseEaseType like a written one.
        const std::string ease = k.Str("ease", std::string("linear"));
        const auto parsed = ParseEaseType(ease);
        if (!parsed) Fail(k.where(), "unknown ease '" + ease + "'");
        item.ease = *parsed;
        item.start = k.Pair("start", {0, 0});
        item.end = k.Pair("end", {0, 0});
        k.Done();
        t.items.push_back(std::move(item));
    }
    f.Done();
    return t;
}

// Handles one component body. Its messages start from the component's name, which Read passes in,
// and not from the item's index in the package.
ComponentDesc ReadComponent(const json& value, const std::string& where) {
    Fields f(value, where);
    ComponentDesc c;
    c.extension = f.Enum("extension", schema::kKinds, ObjectKind::Component);
    c.size = {f.Num("width", 0, schema::kSize), f.Num("height", 0, schema::kSize)};
    c.opaque = f.Bool("opaque", true);
    c.overflow = f.Enum("overflow", schema::kOverflows, OverflowType::Visible);
    const json& controllers = f.Array("controllers");
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        Fields k(controllers[i], Indexed(where, "controllers", i));
        ControllerDesc cd;
        cd.name = k.Str("name", std::nullopt);
        cd.pages = StringList(k.Array("pages"), k.where() + ".pages");
        cd.selected = k.Int("selected", 0, schema::kSelectedPage);
        k.Done();
        c.controllers.push_back(std::move(cd));
    }
    const json& children = f.Array("children");
    for (std::size_t i = 0; i < children.size(); ++i)
        c.children.push_back(ReadChild(children[i], Indexed(where, "children", i)));
    const json& transitions = f.Array("transitions");
    for (std::size_t i = 0; i < transitions.size(); ++i)
        c.transitions.push_back(ReadTransition(transitions[i], Indexed(where, "transitions", i)));
    c.buttonMode = f.Enum("buttonMode", schema::kButtonModes, ButtonMode::Common);
    f.Done();
    return c;
}

}  // namespace

PackageDescription PackageReader::Read(std::string_view text) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is reported through Fail like every other error.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) Fail("package", "not valid JSON");
    Fields f(root, "package");
    // Format and version are tested before anything else, so a foreign JSON object is reported as
    // such and not as a list of odd members.
    if (f.Str("format", std::nullopt) != kFormat) Fail("package", "not a UI package description");
    // The fallback -1 lies outside the range on purpose of the comparison: a missing version
    // becomes -1, differs from kVersion and is reported as unsupported.
    if (f.Int("version", -1, {0, 1000000}) != kVersion) Fail("package", "unsupported version");
    PackageDescription d;
    d.id = f.Str("id", std::nullopt);
    d.name = f.Str("name", std::nullopt);
    const json& items = f.Array("items");
    for (std::size_t i = 0; i < items.size(); ++i) {
        Fields k(items[i], Indexed("package", "items", i));
        ItemDesc item;
        item.id = k.Str("id", std::nullopt);
        item.name = k.Str("name", std::nullopt);
        if (!k.Has("type")) Fail(k.where(), "missing member 'type'");
        item.type = k.Enum("type", schema::kItemTypes, PackageItemType::Component);
        item.exported = k.Bool("exported", true);
        item.file = k.Str("file");
        item.width = k.Int("width", 0, schema::kImageSide);
        item.height = k.Int("height", 0, schema::kImageSide);
        // Has separates a missing grid, which leaves the optional unset, from an empty array,
        // which fails the size test below.
        if (k.Has("scale9Grid")) {
            const json& grid = k.Array("scale9Grid");
            if (grid.size() != 4) Fail(k.where(), "'scale9Grid' must be four numbers");
            float v[4];
            for (std::size_t g = 0; g < 4; ++g) {
                if (!grid[g].is_number()) Fail(k.where(), "'scale9Grid' must be four numbers");
                const double dv = grid[g].get<double>();
                if (!std::isfinite(dv) || !schema::kGrid.Holds(static_cast<float>(dv))) Fail(k.where(), "'scale9Grid' is out of range");
                v[g] = static_cast<float>(dv);
            }
            // The four numbers are x, y, width and height, in the order PackageWriter writes them.
            item.scale9Grid = engine::Rect{v[0], v[1], v[2], v[3]};
        }
        if (item.type == PackageItemType::Component) {
            if (!k.Has("component")) Fail(k.where(), "a component item needs 'component'");
            // Take the member so Done accepts it, then read it strictly.
            const json& inner = items[i].at("component");
            k.Accept("component");
            item.component = ReadComponent(inner, "component '" + item.name + "'");
        } else if (k.Has("component")) {
            // Done would refuse the member too, as unknown; this branch gives the clearer reason.
            Fail(k.where(), "only component items have 'component'");
        }
        k.Done();
        d.items.push_back(std::move(item));
    }
    f.Done();
    // Runs on the complete description, so a reference may point to an item that stands later in
    // the list.
    PackageChecks::Check(d);
    return d;
}

// Views the bytes as characters without copying them; they need to stay valid for the length of
// the call.
PackageDescription PackageReader::Read(std::span<const std::uint8_t> bytes) {
    return Read(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace plat::toolkit
