#pragma once
// The in-memory form of a UI package description: the package's id and name and its items (components with
// their child trees, controllers, gears and transitions; images; fonts). The compiler builds it from the
// readable sources, PackageWriter turns it into the compiled description, and PackageReader reads that back,
// so writer and reader share this one definition.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/toolkit/EaseType.h"
#include "platform/toolkit/LayoutEnums.h"
#include "platform/toolkit/ObjectKind.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace plat::toolkit {

enum class PackageItemType { Component, Image, Font };

// Per-page values of a gear, keyed by page name so that a description stays readable.
struct GearDesc {
    enum class Type { Display, XY, Look };
    Type type = Type::Display;
    std::string controller;
    std::vector<std::string> pages;  // Display: the pages on which the object shows
    struct PageValue {
        std::string page;
        engine::Vector2 xy;
        float alpha = 1;
        bool touchable = true;
    };
    std::vector<PageValue> values;  // XY and Look
};

struct ControllerDesc {
    std::string name;
    std::vector<std::string> pages;
    int selected = 0;
};

struct TransitionItemDesc {
    enum class Type { XY, Size, Alpha, Scale, Rotation, Visible, Hook };
    float time = 0;
    std::string target;  // child name; empty = the component itself
    Type type = Type::Hook;
    std::string label;
    float duration = 0;  // 0: the end value is set at `time`
    EaseType ease = EaseType::Linear;
    std::array<float, 2> start{};
    std::array<float, 2> end{};
};

struct TransitionDesc {
    std::string name;
    bool autoPlay = false;
    std::vector<TransitionItemDesc> items;
};

struct ListItemDesc {
    std::string url;  // empty: the list's default item
    std::string title;
    std::string icon;
};

// One child of a component: the properties every object has, then those of its kind.
struct ChildDesc {
    ObjectKind kind = ObjectKind::Component;
    std::string name;
    engine::Vector2 xy;
    engine::Vector2 size;
    engine::Vector2 pivot;
    bool pivotAsAnchor = false;
    engine::Vector2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    bool visible = true;
    bool touchable = true;
    std::vector<GearDesc> gears;
    bool keepParentSize = false;  // a size relation to the parent

    // component, button, label, list item: the item it is an instance of ("ui://" address or item id)
    std::string src;
    // image
    engine::Color color = engine::Color::white();
    // graph
    ShapeType shape = ShapeType::None;
    engine::Color fillColor = engine::Color::white();
    engine::Color lineColor = engine::Color::black();
    float lineSize = 0;
    // text field, and the title of a button or label; textId, when not 0, names the localized text shown in
    // its place (TextSource)
    std::string text;
    int textId = 0;
    std::string font;
    int fontSize = 24;
    engine::Color textColor = engine::Color::black();
    AlignType align = AlignType::Left;
    VertAlignType verticalAlign = VertAlignType::Top;
    bool singleLine = false;
    // Breaks lines at the box's width, between words (between any two characters in CJK text).
    bool wordWrap = false;
    // loader, and the icon of a button or label
    std::string url;
    FillType fill = FillType::None;
    // skeleton loader
    std::string animation;
    bool loop = false;
    // button instance: its selected state, and the controller of the parent whose page it selects
    bool selected = false;
    std::string relatedController;
    std::string relatedPage;
    // list
    std::string defaultItem;
    ListLayoutType layout = ListLayoutType::SingleColumn;
    ListSelectionMode selectionMode = ListSelectionMode::Single;
    int lineGap = 0;
    int columnGap = 0;
    int columnCount = 0;
    int lineCount = 0;
    OverflowType overflow = OverflowType::Visible;
    std::string pageController;
    std::vector<ListItemDesc> listItems;
};

struct ComponentDesc {
    // Which kind the toolkit builds for an instance: Component, Button or Label.
    ObjectKind extension = ObjectKind::Component;
    engine::Vector2 size;
    bool opaque = true;
    OverflowType overflow = OverflowType::Visible;
    std::vector<ControllerDesc> controllers;
    std::vector<ChildDesc> children;
    std::vector<TransitionDesc> transitions;
    // Button
    ButtonMode buttonMode = ButtonMode::Common;
};

struct ItemDesc {
    std::string id;
    std::string name;
    PackageItemType type = PackageItemType::Component;
    bool exported = true;
    std::string file;  // image or font file inside the resource bundle
    int width = 0;
    int height = 0;
    std::optional<engine::Rect> scale9Grid;
    ComponentDesc component;
};

struct PackageDescription {
    std::string id;  // 8 characters
    std::string name;
    std::vector<ItemDesc> items;
};

}  // namespace plat::toolkit
