/*
 * Checks that the binary codec and the JSON writer describe the same package, and that damaged
 * bytes end in a FormatException. The package tests write SmallPackage, then read it back and
 * compare the two forms, or edit bytes at the fixed offsets below. An edit is followed by Resealed
 * when the payload's reader, not the header's checks, has to refuse it. The offsets hold for this
 * one package, so changing its strings or the binary layout means working them out again.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/toolkit/PackageBinaryCodec.h"
#include "platform/toolkit/PackageWriter.h"
#include "platform/toolkit/ResealedPackage.h"

using plat::toolkit::PackageBinaryCodec;
using plat::toolkit::PackageDescription;
using Bytes = std::vector<std::uint8_t>;

namespace {

// One empty component: its payload offsets are fixed, so a case can break one member.
PackageDescription SmallPackage() {
    PackageDescription d;
    d.id = "abcdefgh";
    d.name = "P";
    plat::toolkit::ItemDesc item;
    item.id = "c1";
    item.name = "C";
    d.items.push_back(item);
    return d;
}

constexpr std::size_t kPayload = PackageBinaryCodec::kHeaderSize;
// The offsets fit strings stored as a two-byte length and then their bytes: the id takes 2 + 8 and
// the name 2 + 1, so the item count starts at 13. Two bytes of count, 4 for "c1" and 3 for "C"
// then put the item type at 22.
constexpr std::size_t kItemCount = kPayload + 13;
constexpr std::size_t kItemType = kPayload + 22;
constexpr std::size_t kExported = kPayload + 23;
constexpr std::size_t kWidth = kPayload + 26;
constexpr std::size_t kComponentWidth = kPayload + 36;

// Stores the low byte first: 20000, which is 0x4E20, becomes 20 4E 00 00. Four bytes must exist
// from the offset on.
void PutU32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

Bytes Span(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

TEST(PackageBinaryCodec, WritesWhatReadsBackAsTheSameDescription) {
    const Bytes bytes = PackageBinaryCodec::Write(SmallPackage());
    ASSERT_TRUE(PackageBinaryCodec::IsBinary(bytes));
    EXPECT_FALSE(PackageBinaryCodec::IsBinary(Span(plat::toolkit::PackageWriter::Write(SmallPackage()))));
    const PackageDescription read = PackageBinaryCodec::Read(bytes);
    // The JSON text stands for the whole description, so one comparison covers each member that
    // the writer puts out.
    EXPECT_EQ(plat::toolkit::PackageWriter::Write(read), plat::toolkit::PackageWriter::Write(SmallPackage()));
    EXPECT_EQ(PackageBinaryCodec::Write(read), bytes);
    EXPECT_EQ(bytes[kItemType], 0) << "the layout this test's cases edit";
    EXPECT_EQ(bytes[kExported], 1);

    // A text field keeps every setting of its own: its wrapping and the localized text it names.
    PackageDescription withText = SmallPackage();
    plat::toolkit::ChildDesc field;
    field.name = "line";
    field.kind = plat::toolkit::ObjectKind::TextField;
    field.text = "Hello";
    field.textId = 7020001;
    field.wordWrap = true;
    withText.items[0].component.children.push_back(field);
    const PackageDescription textRead = PackageBinaryCodec::Read(PackageBinaryCodec::Write(withText));
    ASSERT_EQ(textRead.items[0].component.children.size(), 1u);
    EXPECT_TRUE(textRead.items[0].component.children[0].wordWrap);
    EXPECT_EQ(textRead.items[0].component.children[0].textId, 7020001);
    EXPECT_EQ(plat::toolkit::PackageWriter::Write(textRead), plat::toolkit::PackageWriter::Write(withText));

    // Nothing is written that the reader would refuse.
    PackageDescription dangling = SmallPackage();
    plat::toolkit::ChildDesc child;
    child.name = "k";
    child.src = "zz";
    dangling.items[0].component.children.push_back(child);
    EXPECT_THROW(PackageBinaryCodec::Write(dangling), plat::engine::FormatException);
    PackageDescription longText = SmallPackage();
    longText.items[0].component.children.push_back({});
    longText.items[0].component.children[0].name = "t";
    longText.items[0].component.children[0].kind = plat::toolkit::ObjectKind::TextField;
    // 70000 characters are more than the 65535 a two-byte length can count.
    longText.items[0].component.children[0].text = std::string(70000, 'x');
    EXPECT_THROW(PackageBinaryCodec::Write(longText), plat::engine::FormatException);
    PackageDescription outOfRange = SmallPackage();
    outOfRange.items[0].width = 20000;
    EXPECT_THROW(PackageBinaryCodec::Write(outOfRange), plat::engine::FormatException);
}

TEST(PackageBinaryCodec, RefusesDamagedHeadersAndPayloadsWithAFormatError) {
    const Bytes good = PackageBinaryCodec::Write(SmallPackage());
    struct Case {
        const char* what;
        std::function<void(Bytes&)> edit;
        bool reseal;  // refit the header, so that the edit reaches the payload's reader
    };
    // The same extra byte serves twice: without a refit the stored length is one short, with it
    // the length agrees and the payload's reader must notice the leftover. Setting both count
    // bytes to 0xff claims 65535 items. 0x7fc00000 is a NaN, which a plain "less than zero" test
    // does not catch, so it has a case apart from the negative width.
    const std::vector<Case> cases = {
        {"cut short in the header", [](Bytes& b) { b.resize(10); }, false},
        {"another magic", [](Bytes& b) { b[0] = 'X'; }, false},
        {"a newer version", [](Bytes& b) { b[8] = PackageBinaryCodec::kVersion + 1; }, false},
        {"a length that is not the payload's", [](Bytes& b) { b.push_back(0); }, false},
        {"a payload that does not match its checksum", [](Bytes& b) { b[kPayload + 12] = 'Q'; }, false},
        {"bytes after the description", [](Bytes& b) { b.push_back(0); }, true},
        {"cut short inside the payload", [](Bytes& b) { b.pop_back(); }, true},
        {"an unknown item type", [](Bytes& b) { b[kItemType] = 9; }, true},
        {"a truth value of 2", [](Bytes& b) { b[kExported] = 2; }, true},
        {"a count past the remaining bytes", [](Bytes& b) { b[kItemCount] = b[kItemCount + 1] = 0xff; }, true},
        {"a width that is not a number", [](Bytes& b) { PutU32(b, kComponentWidth, 0x7fc00000u); }, true},
        {"a negative width", [](Bytes& b) { PutU32(b, kComponentWidth, std::bit_cast<std::uint32_t>(-5.0f)); }, true},
        {"an image side out of range", [](Bytes& b) { PutU32(b, kWidth, 20000); }, true},
        {"a package id the checks refuse", [](Bytes& b) { b[kPayload + 2] = 'A'; }, true},
    };
    for (const auto& c : cases) {
        // Each case edits its own copy, so no damage carries over to the next.
        Bytes bytes = good;
        c.edit(bytes);
        if (c.reseal) bytes = packagetest::Resealed(std::move(bytes));
        EXPECT_THROW(PackageBinaryCodec::Read(bytes), plat::engine::FormatException) << c.what;
    }
    // Every cut of the payload, header refitted, is refused rather than read as something else.
    for (std::size_t size = kPayload; size < good.size(); ++size) {
        // Sizes run from an empty payload to one byte short of the full one. Length and checksum
        // fit the cut, so the throw can only come from reading the payload.
        const Bytes cut = packagetest::Resealed(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)));
        EXPECT_THROW(PackageBinaryCodec::Read(cut), plat::engine::FormatException) << size;
    }
}

TEST(PackageBinaryCodec, ChecksumIsAdler32AcrossItsModuloRuns) {
    // The low sum starts at 1 and the high sum at 0, so no input gives 1.
    EXPECT_EQ(PackageBinaryCodec::Checksum({}), 1u);
    EXPECT_EQ(PackageBinaryCodec::Checksum(Span("Wikipedia")), 0x11e60398u);
    // 100000 bytes make 18 full runs and 64 bytes more. 0xff makes the sums grow fastest, so a
    // modulo taken too late would overflow 32 bits and change the result.
    EXPECT_EQ(PackageBinaryCodec::Checksum(Bytes(100000, 0xff)), 0x149a302cu) << "many runs of 5552 bytes";
}
