/*
 * Constant tables and inclusive ranges that tie the values in memory to their written form. Parse
 * goes from a name to a value and NameOf from a value to a name, both over the same table, so a
 * listed value survives being written and read back. Changing a name or narrowing a range changes
 * which existing packages can be read.
 */
#pragma once
// The names of the package description's enumerations and the ranges of its values, shared by the readers
// (JSON and binary), the writers and the compiler, so that both compiled forms accept exactly the same
// descriptions.
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/toolkit/PackageDescription.h"

namespace plat::toolkit::schema {

// Limits far above anything a screen needs; they keep a hostile description from asking for absurd work.
inline constexpr float kMaxCoordinate = 100000.0f;
// Largest size of a single array: 10000 entries pass and 10001 fail.
inline constexpr std::size_t kMaxEntries = 10000;
// Counted in bytes, as std::string::size does, so text outside ASCII reaches the limit with fewer
// characters. Exactly 65536 bytes still pass.
inline constexpr std::size_t kMaxText = 1 << 16;

// Both ends belong to the range: for kAlpha, 0 and 1 are valid. Holds is false for NaN, because
// both comparisons fail.
template <class T>
struct Range {
    T lo;
    T hi;
    constexpr bool Holds(T v) const { return v >= lo && v <= hi; }
};
inline constexpr Range<float> kCoordinate{-kMaxCoordinate, kMaxCoordinate};
inline constexpr Range<float> kSize{0, kMaxCoordinate};
inline constexpr Range<float> kRotation{-3600, 3600};
inline constexpr Range<float> kAlpha{0, 1};
inline constexpr Range<float> kLineSize{0, 1000};
inline constexpr Range<float> kSeconds{0, 3600};  // transition item time and duration
inline constexpr Range<float> kGrid{0, 16384};    // scale-nine grid of an image
inline constexpr Range<int> kImageSide{0, 16384};
// Starts at 1, so a written size of 0 is an error and does not mean "use the default".
inline constexpr Range<int> kFontSize{1, 1000};
inline constexpr Range<int> kTextId{0, 999999999};  // 0: no localized text
// Negative gaps are allowed, unlike sizes and counts.
inline constexpr Range<int> kGap{-10000, 10000};
inline constexpr Range<int> kLineOrColumnCount{0, 1000};
// The upper end follows kMaxEntries, the limit for a page list, so the two change together.
inline constexpr Range<int> kSelectedPage{0, static_cast<int>(kMaxEntries)};

// One row of a table. The name is a view, so it must refer to text that lives as long as the
// table, such as a string literal.
template <class E>
struct Named {
    E value;
    std::string_view name;
};

// The written names do not always follow the enumerators: TextField is "text" and SkeletonLoader
// is "skeleton". The table serves both a child's 'kind' and a component's 'extension'.
inline constexpr Named<ObjectKind> kKinds[] = {
    {ObjectKind::Component, "component"}, {ObjectKind::Button, "button"}, {ObjectKind::Label, "label"},
    {ObjectKind::List, "list"},           {ObjectKind::Image, "image"},   {ObjectKind::Graph, "graph"},
    {ObjectKind::TextField, "text"},      {ObjectKind::Loader, "loader"}, {ObjectKind::SkeletonLoader, "skeleton"}};
inline constexpr Named<PackageItemType> kItemTypes[] = {
    {PackageItemType::Component, "component"}, {PackageItemType::Image, "image"}, {PackageItemType::Font, "font"}};
inline constexpr Named<AlignType> kAligns[] = {
    {AlignType::Left, "left"}, {AlignType::Center, "center"}, {AlignType::Right, "right"}};
inline constexpr Named<VertAlignType> kVertAligns[] = {
    {VertAlignType::Top, "top"}, {VertAlignType::Middle, "middle"}, {VertAlignType::Bottom, "bottom"}};
inline constexpr Named<FillType> kFills[] = {
    {FillType::None, "none"},           {FillType::Scale, "scale"},
    {FillType::ScaleMatchHeight, "scaleMatchHeight"}, {FillType::ScaleMatchWidth, "scaleMatchWidth"},
    {FillType::ScaleFree, "scaleFree"}, {FillType::ScaleNoBorder, "scaleNoBorder"}};
inline constexpr Named<ButtonMode> kButtonModes[] = {
    {ButtonMode::Common, "common"}, {ButtonMode::Check, "check"}, {ButtonMode::Radio, "radio"}};
// SingleColumn and SingleRow are written in short form as "column" and "row".
inline constexpr Named<ListLayoutType> kLayouts[] = {
    {ListLayoutType::SingleColumn, "column"},   {ListLayoutType::SingleRow, "row"},
    {ListLayoutType::FlowHorizontal, "flowHorizontal"}, {ListLayoutType::FlowVertical, "flowVertical"},
    {ListLayoutType::Pagination, "pagination"}};
inline constexpr Named<ListSelectionMode> kSelectionModes[] = {
    {ListSelectionMode::Single, "single"}, {ListSelectionMode::None, "none"}};
inline constexpr Named<OverflowType> kOverflows[] = {
    {OverflowType::Visible, "visible"}, {OverflowType::Hidden, "hidden"}, {OverflowType::Scroll, "scroll"}};
inline constexpr Named<ShapeType> kShapes[] = {
    {ShapeType::None, "none"}, {ShapeType::Rect, "rect"}, {ShapeType::Ellipse, "ellipse"}};
inline constexpr Named<GearDesc::Type> kGearTypes[] = {
    {GearDesc::Type::Display, "display"}, {GearDesc::Type::XY, "xy"}, {GearDesc::Type::Look, "look"}};
inline constexpr Named<TransitionItemDesc::Type> kTransitionTypes[] = {
    {TransitionItemDesc::Type::XY, "xy"},       {TransitionItemDesc::Type::Size, "size"},
    {TransitionItemDesc::Type::Alpha, "alpha"}, {TransitionItemDesc::Type::Scale, "scale"},
    {TransitionItemDesc::Type::Rotation, "rotation"}, {TransitionItemDesc::Type::Visible, "visible"},
    {TransitionItemDesc::Type::Hook, "hook"}};

// Compares exactly, including case: "button" is found in kKinds, "Button" is not. The array is
// taken by reference so that its length N is deduced and the loop covers every row.
template <class E, std::size_t N>
std::optional<E> Parse(const Named<E> (&table)[N], std::string_view name) {
    for (const auto& entry : table)
        if (entry.name == name) return entry.value;
    // Leaves the handling of an unknown name to the caller; Fields::Enum turns it into an error.
    return std::nullopt;
}

// The reverse of Parse. A new enumerator needs a row in its table, otherwise it is written under
// another value's name.
template <class E, std::size_t N>
std::string_view NameOf(const Named<E> (&table)[N], E value) {
    for (const auto& entry : table)
        if (entry.value == value) return entry.name;
    // A value without a row gets the name of the first row, so the order of the rows matters here.
    return table[0].name;
}

}  // namespace plat::toolkit::schema
