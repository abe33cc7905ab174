/*
 * Builds the JSON tree of a description from the items down to their gears and returns it as
 * indented text. The member names, and the choice of members for each kind, mirror what
 * PackageReader takes; since the reader refuses unknown members, both sides must be changed
 * together. Values are written as they stand, and limits are applied only when the text is read.
 * ordered_json keeps members in the order they are assigned, so the order of the statements is the
 * order in the output.
 */
#include "platform/toolkit/PackageWriter.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/toolkit/PackageReader.h"
#include "platform/toolkit/PackageSchema.h"

namespace plat::toolkit {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Gives eight hex digits, alpha included, even for opaque colours: opaque white becomes #ffffffff.
// Components are expected to lie between 0 and 1.
std::string ColorText(const engine::Color& c) {
    // Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 127.5, then 128, written
    // as 80. A plain cast would cut it to 127.
    auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    // The text needs ten characters: the hash, eight digits and the closing zero.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buffer;
}

// Copies the view into a std::string, the form in which the JSON value stores it.
template <class E, std::size_t N>
std::string Name(const schema::Named<E> (&table)[N], E value) {
    return std::string(schema::NameOf(table, value));
}

ordered_json WriteGear(const GearDesc& g) {
    ordered_json j;
    j["type"] = Name(schema::kGearTypes, g.type);
    j["controller"] = g.controller;
    j["pages"] = g.pages;
    // Starts as an explicit array so that a gear without values is written as []. A
    // default-constructed value would be written as null, which Fields::Array refuses.
    ordered_json values = ordered_json::array();
    // A braced list whose entries are all pairs starting with a string becomes a JSON object, so
    // each value turns into one object with five members.
    for (const auto& v : g.values)
        values.push_back({{"page", v.page}, {"x", v.xy.x}, {"y", v.xy.y}, {"alpha", v.alpha}, {"touchable", v.touchable}});
    j["values"] = values;
    return j;
}

ordered_json WriteChild(const ChildDesc& c) {
    ordered_json j;
    j["kind"] = Name(schema::kKinds, c.kind);
    j["name"] = c.name;
    // JSON numbers are held as double, so a float such as 0.1f is printed as 0.10000000149011612.
    // It looks untidy, but narrows back to exactly the same float when read.
    j["x"] = c.xy.x;
    j["y"] = c.xy.y;
    j["width"] = c.size.x;
    j["height"] = c.size.y;
    // A braced list of plain numbers becomes an array, which is the two-number form that
    // Fields::Pair expects.
    j["pivot"] = {c.pivot.x, c.pivot.y};
    j["pivotAsAnchor"] = c.pivotAsAnchor;
    j["scale"] = {c.scale.x, c.scale.y};
    j["rotation"] = c.rotation;
    j["alpha"] = c.alpha;
    j["visible"] = c.visible;
    j["touchable"] = c.touchable;
    j["keepParentSize"] = c.keepParentSize;
    ordered_json gears = ordered_json::array();
    for (const auto& g : c.gears) gears.push_back(WriteGear(g));
    j["gears"] = gears;
    // Writes only the members of the child's own kind. Adding one to the wrong case would make
    // ReadChild reject the child, even if the value were a default.
    switch (c.kind) {
        case ObjectKind::Component:
        case ObjectKind::Button:
        case ObjectKind::Label:
            j["src"] = c.src;
            // Stored under 'title' here and under 'text' for a text field, although both come from
            // c.text; ReadChild makes the same distinction.
            j["title"] = c.text;
            j["textId"] = c.textId;
            j["icon"] = c.url;
            j["selected"] = c.selected;
            j["relatedController"] = c.relatedController;
            j["relatedPage"] = c.relatedPage;
            break;
        case ObjectKind::Image:
            j["src"] = c.src;
            j["color"] = ColorText(c.color);
            break;
        case ObjectKind::Graph:
            j["shape"] = Name(schema::kShapes, c.shape);
            j["fillColor"] = ColorText(c.fillColor);
            j["lineColor"] = ColorText(c.lineColor);
            j["lineSize"] = c.lineSize;
            break;
        case ObjectKind::TextField:
            j["text"] = c.text;
            j["textId"] = c.textId;
            j["font"] = c.font;
            j["fontSize"] = c.fontSize;
            j["textColor"] = ColorText(c.textColor);
            j["align"] = Name(schema::kAligns, c.align);
            j["verticalAlign"] = Name(schema::kVertAligns, c.verticalAlign);
            j["singleLine"] = c.singleLine;
            j["wordWrap"] = c.wordWrap;
            break;
        case ObjectKind::Loader:
            j["url"] = c.url;
            j["fill"] = Name(schema::kFills, c.fill);
            j["align"] = Name(schema::kAligns, c.align);
            j["verticalAlign"] = Name(schema::kVertAligns, c.verticalAlign);
            j["color"] = ColorText(c.color);
            break;
        case ObjectKind::SkeletonLoader:
            j["url"] = c.url;
            j["animation"] = c.animation;
            j["loop"] = c.loop;
            break;
        case ObjectKind::List: {
            j["defaultItem"] = c.defaultItem;
            j["layout"] = Name(schema::kLayouts, c.layout);
            j["selectionMode"] = Name(schema::kSelectionModes, c.selectionMode);
            j["lineGap"] = c.lineGap;
            j["columnGap"] = c.columnGap;
            j["columnCount"] = c.columnCount;
            j["lineCount"] = c.lineCount;
            j["overflow"] = Name(schema::kOverflows, c.overflow);
            j["pageController"] = c.pageController;
            ordered_json items = ordered_json::array();
            for (const auto& item : c.listItems)
                items.push_back({{"url", item.url}, {"title", item.title}, {"icon", item.icon}});
            j["items"] = items;
            break;
        }
    }
    return j;
}

// Writes empty lists of controllers, children and transitions as [] by starting each from an
// array.
ordered_json WriteComponent(const ComponentDesc& c) {
    ordered_json j;
    j["extension"] = Name(schema::kKinds, c.extension);
    j["width"] = c.size.x;
    j["height"] = c.size.y;
    j["opaque"] = c.opaque;
    j["overflow"] = Name(schema::kOverflows, c.overflow);
    ordered_json controllers = ordered_json::array();
    for (const auto& k : c.controllers) controllers.push_back({{"name", k.name}, {"pages", k.pages}, {"selected", k.selected}});
    j["controllers"] = controllers;
    ordered_json children = ordered_json::array();
    for (const auto& child : c.children) children.push_back(WriteChild(child));
    j["children"] = children;
    ordered_json transitions = ordered_json::array();
    for (const auto& t : c.transitions) {
        ordered_json items = ordered_json::array();
        // Each item becomes an object; inside it, 'start' and 'end' are pairs whose second half is
        // itself a list of two numbers, and so become arrays.
        for (const auto& item : t.items)
            items.push_back({{"time", item.time},
                             {"target", item.target},
                             {"type", Name(schema::kTransitionTypes, item.type)},
                             {"label", item.label},
                             {"duration", item.duration},
                             {"ease", EaseTypeName(item.ease)},
                             {"start", {item.start[0], item.start[1]}},
                             {"end", {item.end[0], item.end[1]}}});
        transitions.push_back({{"name", t.name}, {"autoPlay", t.autoPlay}, {"items", items}});
    }
    j["transitions"] = transitions;
    j["buttonMode"] = Name(schema::kButtonModes, c.buttonMode);
    return j;
}

}  // namespace

// The format and version come from PackageReader's own constants, so the header written here is
// the one Read compares against.
std::string PackageWriter::Write(const PackageDescription& d) {
    ordered_json root;
    root["format"] = std::string(PackageReader::kFormat);
    root["version"] = PackageReader::kVersion;
    root["id"] = d.id;
    root["name"] = d.name;
    ordered_json items = ordered_json::array();
    for (const auto& item : d.items) {
        ordered_json j;
        j["id"] = item.id;
        j["name"] = item.name;
        j["type"] = Name(schema::kItemTypes, item.type);
        j["exported"] = item.exported;
        j["file"] = item.file;
        j["width"] = item.width;
        j["height"] = item.height;
        // Left out when unset: the reader takes a missing member as "no grid", while null or an
        // empty array would be an error.
        if (item.scale9Grid)
            j["scale9Grid"] = {item.scale9Grid->x, item.scale9Grid->y, item.scale9Grid->width, item.scale9Grid->height};
        // Written for component items only, because the reader demands it there and refuses it on
        // any other type.
        if (item.type == PackageItemType::Component) j["component"] = WriteComponent(item.component);
        items.push_back(j);
    }
    root["items"] = items;
    // One tab per level, with a line break at the end. dump throws if a string is not valid UTF-8.
    return root.dump(1, '\t') + "\n";
}

}  // namespace plat::toolkit
