/*
 * Turns a package description into checksummed bytes and back. One set of Visit templates fixes
 * the order of the members: run with a Writer it appends them, run with a Reader it fills them, so
 * both directions share one layout. Write checks the description, encodes a copy, puts the header
 * before the payload and reads the result back. Read tests the header and checksum before it
 * decodes, and applies the package rules once the whole description is there.
 */
#include "platform/toolkit/PackageBinaryCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/assets/ByteReader.h"
#include "platform/engine/assets/ByteWriter.h"
#include "platform/toolkit/PackageChecks.h"
#include "platform/toolkit/PackageSchema.h"

namespace plat::toolkit {
namespace {

constexpr std::size_t kMaxCount = 0xffff;  // texts and lists are u16-counted

[[noreturn]] void Fail(const std::string& what) { PackageChecks::Fail("binary description", what); }
[[noreturn]] void FailAt(std::size_t at, const std::string& what) {
    PackageChecks::Fail("binary description at payload byte " + std::to_string(at), what);
}

// Clamps first, then rounds to the nearest step: 0.5 gives 128 and 1.0 gives 255. Without the
// clamp, 1.1 would come to 281, which no byte can hold.
std::uint8_t ColorByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The two directions of the layout. Visit below lists the members once; the writer appends each, the reader
// reads each back into the same member with its range checked.
class Writer {
public:
    // The limit counts bytes, not characters. The parameter is a writable reference only because
    // Visit makes the same call on the Reader, which assigns to it.
    void Text(std::string& s) {
        if (s.size() > kMaxCount) Fail("a text of " + std::to_string(s.size()) + " bytes is too long");
        out_.WriteShortString(s);
    }
    // The range is ignored when writing; a number outside it is caught when Write reads its own
    // output back.
    void Num(float& v, schema::Range<float>) { out_.WriteF32(v); }
    // A negative value wraps to its 32-bit pattern and the Reader casts it back: -1 is stored as
    // 0xffffffff.
    void Int(int& v, schema::Range<int>) { out_.WriteU32(static_cast<std::uint32_t>(v)); }
    void Bool(bool& b) { out_.WriteU8(b ? 1 : 0); }
    template <class E, std::size_t N>
    void Enum(E& e, const schema::Named<E> (&table)[N]) {
        // What is stored is the position in the table, not the enumerator's own number, so
        // reordering a schema table changes the meaning of bytes already written.
        for (std::size_t i = 0; i < N; ++i)
            if (table[i].value == e) return out_.WriteU8(static_cast<std::uint8_t>(i));
        Fail("a value outside its enumeration");
    }
    void Ease(EaseType& e) {
        // An ease is stored by name, so its bytes don't depend on the enumerator's number.
        std::string name = EaseTypeName(e);
        Text(name);
    }
    // The same bytes as the JSON form's "#rrggbbaa", so both forms hold the same colour.
    void Colour(engine::Color& c) {
        for (float channel : {c.r, c.g, c.b, c.a}) out_.WriteU8(ColorByte(channel));
    }
    template <class T, class Each>
    void List(std::vector<T>& list, Each&& each) {
        // The smaller of the two limits applies, which also guarantees that the cast to u16 below
        // loses nothing.
        if (list.size() > std::min(kMaxCount, schema::kMaxEntries)) Fail("a list of " + std::to_string(list.size()) + " entries is too long");
        out_.WriteU16(static_cast<std::uint16_t>(list.size()));
        for (auto& entry : list) each(entry);
    }
    template <class T, class Each>
    void Optional(std::optional<T>& value, Each&& each) {
        bool present = value.has_value();
        Bool(present);
        if (present) each(*value);
    }

    std::vector<std::uint8_t> Take() { return out_.Take(); }

private:
    engine::ByteWriter out_;
};

// Mirrors the Writer call for call. The checking methods note the position before they read, so an
// error names the byte where the bad value starts rather than the one after it. Running out of
// bytes surfaces as EndOfDataException, which PackageBinaryCodec::Read translates.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> payload) : in_(payload) {}

    void Text(std::string& s) { s = in_.ReadShortString(); }
    void Num(float& v, schema::Range<float> range) {
        const std::size_t at = in_.Position();
        v = in_.ReadF32();
        // The finite test stands on its own, so NaN and the infinities are refused whatever bounds
        // the range has.
        if (!std::isfinite(v) || !range.Holds(v)) FailAt(at, "a number out of range");
    }
    void Int(int& v, schema::Range<int> range) {
        const std::size_t at = in_.Position();
        v = static_cast<std::int32_t>(in_.ReadU32());
        if (!range.Holds(v)) FailAt(at, "an integer out of range");
    }
    void Bool(bool& b) {
        const std::size_t at = in_.Position();
        const std::uint8_t byte = in_.ReadU8();
        if (byte > 1) FailAt(at, "a truth value that is neither 0 nor 1");
        b = byte == 1;
    }
    template <class E, std::size_t N>
    void Enum(E& e, const schema::Named<E> (&table)[N]) {
        const std::size_t at = in_.Position();
        const std::uint8_t index = in_.ReadU8();
        // Must come before the table is indexed: with three names, 2 is the last index accepted
        // and 3 is refused.
        if (index >= N) FailAt(at, "an unknown enumeration value " + std::to_string(index));
        e = table[index].value;
    }
    void Ease(EaseType& e) {
        const std::size_t at = in_.Position();
        std::string name;
        Text(name);
        const auto parsed = ParseEaseType(name);
        if (!parsed) FailAt(at, "unknown ease '" + name + "'");
        e = *parsed;
    }
    void Colour(engine::Color& c) {
        float* channels[] = {&c.r, &c.g, &c.b, &c.a};
        // Colours come back in steps of 1/255: 0.5 is written as 128 and read as about 0.502,
        // which is written as 128 again.
        for (float* channel : channels) *channel = static_cast<float>(in_.ReadU8()) / 255.0f;
    }
    template <class T, class Each>
    void List(std::vector<T>& list, Each&& each) {
        const std::size_t at = in_.Position();
        const std::size_t count = in_.ReadU16();
        // Every entry takes at least one byte, so a count past the remaining bytes is a lie; it must not
        // reserve memory for entries that cannot be there.
        if (count > schema::kMaxEntries || count > in_.Remaining()) FailAt(at, "a list of " + std::to_string(count) + " entries");
        // Clearing first makes resize build every entry afresh, so members the callback doesn't
        // read hold their defaults and not values from an earlier use.
        list.clear();
        list.resize(count);
        for (auto& entry : list) each(entry);
    }
    template <class T, class Each>
    void Optional(std::optional<T>& value, Each&& each) {
        bool present = false;
        Bool(present);
        // An absent value must leave the member empty even if it held something before.
        value.reset();
        if (present) each(value.emplace());
    }

    // To be called after the last member has been visited; leftover bytes mean that the payload
    // and the layout disagree.
    void Done() const {
        if (in_.Remaining() != 0) FailAt(in_.Position(), std::to_string(in_.Remaining()) + " bytes after the description");
    }

private:
    engine::ByteReader in_;
};

template <class A>
void Visit(A& a, engine::Vector2& v, schema::Range<float> range) {
    a.Num(v.x, range);
    a.Num(v.y, range);
}

template <class A>
void Visit(A& a, GearDesc& g) {
    a.Enum(g.type, schema::kGearTypes);
    a.Text(g.controller);
    a.List(g.pages, [&](std::string& page) { a.Text(page); });
    a.List(g.values, [&](GearDesc::PageValue& v) {
        a.Text(v.page);
        Visit(a, v.xy, schema::kCoordinate);
        a.Num(v.alpha, schema::kAlpha);
        a.Bool(v.touchable);
    });
}

// The order of these lines is the byte layout. Fields carry no tags, so adding, removing or
// swapping a line shifts everything after it, and the checksum would still match; only a new
// kVersion tells the reader that older bytes don't fit.
template <class A>
void Visit(A& a, ChildDesc& c) {
    a.Enum(c.kind, schema::kKinds);
    a.Text(c.name);
    Visit(a, c.xy, schema::kCoordinate);
    Visit(a, c.size, schema::kSize);
    Visit(a, c.pivot, schema::kCoordinate);
    a.Bool(c.pivotAsAnchor);
    Visit(a, c.scale, schema::kCoordinate);
    a.Num(c.rotation, schema::kRotation);
    a.Num(c.alpha, schema::kAlpha);
    a.Bool(c.visible);
    a.Bool(c.touchable);
    a.List(c.gears, [&](GearDesc& g) { Visit(a, g); });
    a.Bool(c.keepParentSize);
    a.Text(c.src);
    a.Colour(c.color);
    a.Enum(c.shape, schema::kShapes);
    a.Colour(c.fillColor);
    a.Colour(c.lineColor);
    a.Num(c.lineSize, schema::kLineSize);
    a.Text(c.text);
    a.Int(c.textId, schema::kTextId);
    a.Text(c.font);
    a.Int(c.fontSize, schema::kFontSize);
    a.Colour(c.textColor);
    a.Enum(c.align, schema::kAligns);
    a.Enum(c.verticalAlign, schema::kVertAligns);
    a.Bool(c.singleLine);
    a.Bool(c.wordWrap);
    a.Text(c.url);
    a.Enum(c.fill, schema::kFills);
    a.Text(c.animation);
    a.Bool(c.loop);
    a.Bool(c.selected);
    a.Text(c.relatedController);
    a.Text(c.relatedPage);
    a.Text(c.defaultItem);
    a.Enum(c.layout, schema::kLayouts);
    a.Enum(c.selectionMode, schema::kSelectionModes);
    a.Int(c.lineGap, schema::kGap);
    a.Int(c.columnGap, schema::kGap);
    a.Int(c.columnCount, schema::kLineOrColumnCount);
    a.Int(c.lineCount, schema::kLineOrColumnCount);
    a.Enum(c.overflow, schema::kOverflows);
    a.Text(c.pageController);
    a.List(c.listItems, [&](ListItemDesc& item) {
        a.Text(item.url);
        a.Text(item.title);
        a.Text(item.icon);
    });
}

template <class A>
void Visit(A& a, TransitionDesc& t) {
    a.Text(t.name);
    a.Bool(t.autoPlay);
    // All four numbers are stored whatever the item's type, and all are held to the coordinate
    // range, even where the type animates an alpha.
    a.List(t.items, [&](TransitionItemDesc& item) {
        a.Num(item.time, schema::kSeconds);
        a.Text(item.target);
        a.Enum(item.type, schema::kTransitionTypes);
        a.Text(item.label);
        a.Num(item.duration, schema::kSeconds);
        a.Ease(item.ease);
        a.Num(item.start[0], schema::kCoordinate);
        a.Num(item.start[1], schema::kCoordinate);
        a.Num(item.end[0], schema::kCoordinate);
        a.Num(item.end[1], schema::kCoordinate);
    });
}

template <class A>
void Visit(A& a, ComponentDesc& c) {
    // The table is the one children use, so it admits more kinds than a component may extend;
    // PackageChecks narrows it to three.
    a.Enum(c.extension, schema::kKinds);
    Visit(a, c.size, schema::kSize);
    a.Bool(c.opaque);
    a.Enum(c.overflow, schema::kOverflows);
    a.List(c.controllers, [&](ControllerDesc& k) {
        a.Text(k.name);
        a.List(k.pages, [&](std::string& page) { a.Text(page); });
        // The schema range can't know how many pages there are; PackageChecks compares the
        // selection with the page list.
        a.Int(k.selected, schema::kSelectedPage);
    });
    a.List(c.children, [&](ChildDesc& child) { Visit(a, child); });
    a.List(c.transitions, [&](TransitionDesc& t) { Visit(a, t); });
    a.Enum(c.buttonMode, schema::kButtonModes);
}

template <class A>
void Visit(A& a, ItemDesc& item) {
    a.Text(item.id);
    a.Text(item.name);
    // The type has to come before the component, since the Reader decides from the value just read
    // whether component bytes follow.
    a.Enum(item.type, schema::kItemTypes);
    a.Bool(item.exported);
    a.Text(item.file);
    a.Int(item.width, schema::kImageSide);
    a.Int(item.height, schema::kImageSide);
    a.Optional(item.scale9Grid, [&](engine::Rect& r) {
        a.Num(r.x, schema::kGrid);
        a.Num(r.y, schema::kGrid);
        a.Num(r.width, schema::kGrid);
        a.Num(r.height, schema::kGrid);
    });
    // Only a component item has a component, as in the JSON form.
    if (item.type == PackageItemType::Component) Visit(a, item.component);
}

template <class A>
void Visit(A& a, PackageDescription& d) {
    a.Text(d.id);
    a.Text(d.name);
    a.List(d.items, [&](ItemDesc& item) { Visit(a, item); });
}

// The caller must make sure that four bytes exist from `at` on. Each byte is widened to unsigned
// before its shift, as a plain byte would promote to int and a high one shifted by 24 would reach
// the sign bit. The bytes 2c 01 00 00 give 300.
std::uint32_t ReadU32At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

}  // namespace

// The size is tested first so that memcmp stays inside short or empty input, which simply counts
// as not binary.
bool PackageBinaryCodec::IsBinary(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof kMagic && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0;
}

std::uint32_t PackageBinaryCodec::Checksum(std::span<const std::uint8_t> bytes) {
    // The largest run whose sums cannot overflow 32 bits before the modulo (RFC 1950's NMAX).
    constexpr std::size_t kRun = 5552;
    constexpr std::uint32_t kModulus = 65521;
    // Starting a at 1 makes the checksum of no bytes 1, not 0. For the single byte 97 both sums
    // become 98, giving 0x00620062.
    std::uint32_t a = 1, b = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t end = std::min(bytes.size(), i + kRun);
        for (; i < end; ++i) {
            a += bytes[i];
            b += a;
        }
        // Also runs after a last, shorter run, so both sums are below 65521 and fit their 16-bit
        // halves when they are packed together.
        a %= kModulus;
        b %= kModulus;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> PackageBinaryCodec::Write(const PackageDescription& description) {
    // Checking before encoding lets a broken rule be reported by component or item name, before
    // any layout error can arise.
    PackageChecks::Check(description);
    PackageDescription copy = description;  // the layout visits members as writable in both directions
    Writer writer;
    Visit(writer, copy);
    const std::vector<std::uint8_t> payload = writer.Take();

    engine::ByteWriter out;
    out.WriteBytes(kMagic);
    out.WriteU16(kVersion);
    // The length covers the payload alone, without the 18 header bytes.
    out.WriteU32(static_cast<std::uint32_t>(payload.size()));
    out.WriteU32(Checksum(payload));
    out.WriteBytes(payload);
    std::vector<std::uint8_t> bytes = out.Take();
    // What the writer gives must read back (a value out of its range would not).
    (void)Read(bytes);
    return bytes;
}

PackageDescription PackageBinaryCodec::Read(std::span<const std::uint8_t> bytes) {
    // This guards every fixed offset below: version at 8, length at 10, checksum at 14, payload
    // from 18.
    if (bytes.size() < kHeaderSize) Fail("cut short before the end of its header");
    if (!IsBinary(bytes)) Fail("not a binary UI package description");
    const std::uint16_t version = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
    // Tested before the length and checksum, because another version may lay out everything after
    // this field differently.
    if (version != kVersion) Fail("unsupported version " + std::to_string(version));
    const std::uint32_t length = ReadU32At(bytes, 10);
    // The subtraction can't wrap, as the size is at least 18 by now. Equality refuses missing and
    // extra bytes alike: 118 bytes in all need a length of 100.
    if (length != bytes.size() - kHeaderSize)
        Fail("the header gives " + std::to_string(length) + " bytes of payload, there are " +
             std::to_string(bytes.size() - kHeaderSize));
    const auto payload = bytes.subspan(kHeaderSize);
    if (Checksum(payload) != ReadU32At(bytes, 14)) Fail("the payload does not match its checksum");

    PackageDescription description;
    Reader reader(payload);
    // Running out of bytes can happen even with a matching checksum, when the counts ask for more
    // than the payload holds. It is turned into the same kind of error as the other faults.
    try {
        Visit(reader, description);
    } catch (const engine::EndOfDataException&) {
        Fail("cut short inside its payload");
    }
    reader.Done();
    // References between items and controllers can only be judged once everything has been read.
    PackageChecks::Check(description);
    return description;
}

}  // namespace plat::toolkit
