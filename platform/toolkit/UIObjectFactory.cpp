/*
 * Builds trees of UI objects from package descriptions. Build makes the object for a package item
 * and hands components to Construct, which calls BuildChild for each described child; BuildChild
 * calls Build again for nested components, so the tree is completed from the leaves upwards.
 * Creators registered by item URL can replace the class of a component and are shared by the whole
 * process. Unknown packages and items asked for by name or URL are logged and give null, while
 * broken component descriptions throw.
 */
#include "platform/toolkit/UIObjectFactory.h"

#include <map>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GLoader3D.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/TextSource.h"
#include "platform/toolkit/Gear.h"
#include "platform/toolkit/Transition.h"
#include "platform/toolkit/UIPackage.h"

namespace plat::toolkit {
namespace {

// Being a local static, the map exists from its first use, so creators can be registered during
// static initialization too.
std::map<std::string, UIObjectFactory::Creator>& Creators() {
    static std::map<std::string, UIObjectFactory::Creator> creators;
    return creators;
}

const PackageItem* ResolveSource(const std::string& src, const UIPackage& package) {
    if (src.rfind("ui://", 0) == 0) return UIPackage::GetItemByURL(src);
    return package.GetItem(src);
}

// Gives an object its own shared hold on the item, obtained through the item's package; null once
// that package is gone.
std::shared_ptr<const PackageItem> Share(const PackageItem& item) {
    const auto package = item.owner.lock();
    return package ? package->ShareItem(item) : nullptr;
}

void ApplyCommon(GObject& object, const ChildDesc& desc) {
    object.name = desc.name;
    // When neither side is positive, an object of kind Component keeps the size Construct gave it.
    // Other kinds take the described size even if it is zero. With 100 by 0, both sides are set
    // for any kind.
    if (desc.size.x > 0 || desc.size.y > 0 || object.kind() != ObjectKind::Component) object.SetSize(desc.size.x, desc.size.y);
    object.SetPivot(desc.pivot.x, desc.pivot.y, desc.pivotAsAnchor);
    object.SetXY(desc.xy.x, desc.xy.y);
    object.SetScale(desc.scale.x, desc.scale.y);
    object.SetRotation(desc.rotation);
    object.SetAlpha(desc.alpha);
    object.SetVisible(desc.visible);
    object.SetTouchable(desc.touchable);
}

}  // namespace

void UIObjectFactory::SetPackageItemExtension(const std::string& url, Creator creator) {
    // Build searches with item.url(), so the normalized key must have that same form. Registering
    // an item again replaces its creator.
    Creators()[UIPackage::NormalizeURL(url)] = std::move(creator);
}

void UIObjectFactory::RemovePackageItemExtension(const std::string& url) { Creators().erase(UIPackage::NormalizeURL(url)); }

void UIObjectFactory::ClearPackageItemExtensions() { Creators().clear(); }

// Makes a bare object of the kind, with no package item and no description applied. A value
// outside the enumeration gives null.
std::shared_ptr<GObject> UIObjectFactory::NewObject(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Component: return std::make_shared<GComponent>();
        case ObjectKind::Button: return std::make_shared<GButton>();
        case ObjectKind::Label: return std::make_shared<GLabel>();
        case ObjectKind::List: return std::make_shared<GList>();
        case ObjectKind::Image: return std::make_shared<GImage>();
        case ObjectKind::Graph: return std::make_shared<GGraph>();
        case ObjectKind::TextField: return std::make_shared<GTextField>();
        case ObjectKind::Loader: return std::make_shared<GLoader>();
        case ObjectKind::SkeletonLoader: return std::make_shared<GLoader3D>();
    }
    return nullptr;
}

std::shared_ptr<GObject> UIObjectFactory::NewObject(const PackageItem& item) { return Build(item, 0); }

// Null covers only a missing package or item; faults found while building come out as exceptions
// from Build.
std::shared_ptr<GObject> UIObjectFactory::CreateObject(const std::string& packageName, const std::string& itemName) {
    const auto package = UIPackage::GetByName(packageName);
    if (!package) {
        plat::engine::Debug::LogError("UI package '" + packageName + "' is not loaded");
        return nullptr;
    }
    const PackageItem* item = package->GetItemByName(itemName);
    if (!item) {
        plat::engine::Debug::LogError("UI package '" + packageName + "' has no item '" + itemName + "'");
        return nullptr;
    }
    return NewObject(*item);
}

std::shared_ptr<GObject> UIObjectFactory::CreateObjectFromURL(const std::string& url) {
    const PackageItem* item = UIPackage::GetItemByURL(url);
    if (!item) {
        plat::engine::Debug::LogError("no UI package item at " + url);
        return nullptr;
    }
    return NewObject(*item);
}

std::shared_ptr<GObject> UIObjectFactory::Build(const PackageItem& item, int depth) {
    // A component that contains itself, directly or through others, would recurse without end. The
    // depth starts at 0 and grows by one for each nested component, and kMaxDepth itself is still
    // allowed.
    if (depth > kMaxDepth)
        throw plat::engine::InvalidDataException("UI item " + item.url() + ": components nest too deeply");
    switch (item.type()) {
        case PackageItemType::Image: {
            auto image = std::make_shared<GImage>();
            image->packageItem_ = Share(item);
            image->name = item.name();
            image->texture = item.texture();
            image->SetSize(static_cast<float>(item.desc.width), static_cast<float>(item.desc.height));
            return image;
        }
        case PackageItemType::Font:
            throw plat::engine::InvalidCastException("UI item " + item.url() + " is a font, not an object");
        case PackageItemType::Component: break;
    }
    std::shared_ptr<GComponent> component;
    const auto creator = Creators().find(item.url());
    // An empty creator, or one that returns null, falls through to the class named by the item's
    // extension.
    if (creator != Creators().end() && creator->second) component = creator->second();
    if (!component) {
        switch (item.desc.component.extension) {
            case ObjectKind::Button: component = std::make_shared<GButton>(); break;
            case ObjectKind::Label: component = std::make_shared<GLabel>(); break;
            default: component = std::make_shared<GComponent>(); break;
        }
    }
    // Construct runs on custom classes as well, so a creator returns an unfilled component.
    Construct(*component, item, depth);
    return component;
}

std::shared_ptr<GObject> UIObjectFactory::BuildChild(const ChildDesc& desc, const UIPackage& package, int depth) {
    std::shared_ptr<GObject> object;
    switch (desc.kind) {
        case ObjectKind::Component:
        case ObjectKind::Button:
        case ObjectKind::Label: {
            const PackageItem* item = ResolveSource(desc.src, package);
            // A missing component is fatal to the whole build, unlike a missing image below, which
            // is logged and leaves an image object without a texture in its place.
            if (!item) throw plat::engine::InvalidDataException("UI child '" + desc.name + "': no item " + desc.src);
            if (item->type() != PackageItemType::Component)
                throw plat::engine::InvalidDataException("UI child '" + desc.name + "': " + desc.src + " is not a component");
            object = Build(*item, depth + 1);
            break;
        }
        case ObjectKind::Image: {
            const PackageItem* item = ResolveSource(desc.src, package);
            auto image = std::make_shared<GImage>();
            if (item && item->type() == PackageItemType::Image) {
                image->packageItem_ = Share(*item);
                image->texture = item->texture();
            } else {
                plat::engine::Debug::LogError("UI image '" + desc.name + "': no image " + desc.src);
            }
            image->color = desc.color;
            object = image;
            break;
        }
        case ObjectKind::Graph: {
            auto graph = std::make_shared<GGraph>();
            graph->SetShape(desc.shape, desc.fillColor, desc.lineColor, desc.lineSize);
            object = graph;
            break;
        }
        case ObjectKind::TextField: {
            auto text = std::make_shared<GTextField>();
            text->SetText(desc.text);
            text->format = {desc.font, desc.fontSize, desc.textColor, desc.align, desc.verticalAlign};
            text->singleLine = desc.singleLine;
            text->wordWrap = desc.wordWrap;
            object = text;
            break;
        }
        case ObjectKind::Loader: {
            auto loader = std::make_shared<GLoader>();
            // The name and display settings are in place before SetURL runs; ApplyCommon would set
            // the name only afterwards.
            loader->name = desc.name;
            loader->fill = desc.fill;
            loader->align = desc.align;
            loader->verticalAlign = desc.verticalAlign;
            loader->color = desc.color;
            if (!desc.url.empty()) loader->SetURL(desc.url);
            object = loader;
            break;
        }
        case ObjectKind::SkeletonLoader: {
            auto skeleton = std::make_shared<GLoader3D>();
            skeleton->url = desc.url;
            skeleton->animationName_ = desc.animation;
            skeleton->loop_ = desc.loop;
            object = skeleton;
            break;
        }
        case ObjectKind::List: {
            auto list = std::make_shared<GList>();
            list->defaultItem = desc.defaultItem.empty() || desc.defaultItem.rfind("ui://", 0) == 0
                                    ? desc.defaultItem
                                    : "ui://" + package.id() + desc.defaultItem;
            list->layout = desc.layout;
            list->selectionMode = desc.selectionMode;
            list->lineGap = desc.lineGap;
            list->columnGap = desc.columnGap;
            list->columnCount = desc.columnCount;
            list->lineCount = desc.lineCount;
            list->SetOverflow(desc.overflow);
            object = list;
            break;
        }
    }
    // This follows Construct for nested components, so the child's own name and placement replace
    // the defaults of its item.
    ApplyCommon(*object, desc);
    if (auto* button = dynamic_cast<GButton*>(object.get())) {
        // Empty strings are skipped so that the title and icon from the component's own
        // description survive.
        if (!desc.text.empty()) button->SetTitle(desc.text);
        if (!desc.url.empty()) button->SetIcon(desc.url);
        button->SetSelected(desc.selected);
    } else if (auto* label = dynamic_cast<GLabel*>(object.get())) {
        if (!desc.text.empty()) label->SetTitle(desc.text);
        if (!desc.url.empty()) label->SetIcon(desc.url);
    }
    // The lookup comes after the described title or text has been set, so a localized text
    // replaces it and a missing one leaves it.
    object->textId = desc.textId;
    TextSource::Apply(*object);
    if (auto* list = dynamic_cast<GList*>(object.get())) {
        // Entries are added once the list has its default item, layout settings and size. An
        // entry's short id is completed like the default item above, and an empty one is passed on
        // unchanged. Entry titles are used as written; no text id is involved.
        for (const auto& entry : desc.listItems) {
            const std::string url = entry.url.empty() || entry.url.rfind("ui://", 0) == 0 ? entry.url : "ui://" + package.id() + entry.url;
            const auto item = list->AddItemFromPool(url);
            if (auto* button = dynamic_cast<GButton*>(item.get())) {
                if (!entry.title.empty()) button->SetTitle(entry.title);
                if (!entry.icon.empty()) button->SetIcon(entry.icon);
            } else if (auto* label = dynamic_cast<GLabel*>(item.get())) {
                if (!entry.title.empty()) label->SetTitle(entry.title);
                if (!entry.icon.empty()) label->SetIcon(entry.icon);
            }
        }
    }
    return object;
}

// Fills a component in a fixed order: own properties, controllers, children, the ties between
// them, transitions, then OnConstruct and automatic playback. Each stage relies on the earlier
// ones. The component must already be owned by a shared_ptr, because Transition::Play calls
// shared_from_this on its owner.
void UIObjectFactory::Construct(GComponent& component, const PackageItem& item, int depth) {
    const ComponentDesc& desc = item.desc.component;
    component.packageItem_ = Share(item);
    component.name = item.name();
    component.SetSize(desc.size.x, desc.size.y);
    component.SetOpaque(desc.opaque);
    component.SetOverflow(desc.overflow);
    if (auto* button = dynamic_cast<GButton*>(&component)) button->mode = desc.buttonMode;

    for (const auto& cd : desc.controllers) {
        auto controller = std::make_shared<Controller>();
        controller->name = cd.name;
        for (const auto& page : cd.pages) controller->AddPage(page);
        component.AddController(controller);
        // The pages must exist before one of them is selected by index.
        controller->SetSelectedIndex(cd.selected, false);
    }

    const auto package = item.owner.lock();
    // Children name their items by ids of this package, so without it they cannot be resolved.
    if (!package) throw plat::engine::InvalidStateException("UI item " + item.url() + ": its package was removed");
    // Children are added in description order, and the loop below pairs descriptions with children
    // by index.
    for (const auto& cd : desc.children) component.AddChild(BuildChild(cd, *package, depth));

    // Gears, relations and controller ties need the whole tree: they name controllers and the parent.
    for (std::size_t i = 0; i < desc.children.size(); ++i) {
        const ChildDesc& cd = desc.children[i];
        GObject& child = *component.GetChildAt(static_cast<int>(i));
        for (const auto& gd : cd.gears) {
            const auto controller = component.GetController(gd.controller);
            // A gear that names an unknown controller is dropped silently; the child's other gears
            // are still set up.
            if (!controller) continue;
            // Every type other than Display and XY becomes Look.
            const int type = gd.type == GearDesc::Type::Display ? Gear::Display
                           : gd.type == GearDesc::Type::XY      ? Gear::XY
                                                                : Gear::Look;
            Gear& gear = child.EnsureGear(type);
            gear.SetController(controller);
            gear.visiblePages = gd.pages;
            // The defaults are the child's current values, so they must be read before Apply can
            // change them.
            gear.SetDefault({child.xy(), child.alpha(), child.touchable()});
            for (const auto& v : gd.values) gear.SetValue(v.page, {v.xy, v.alpha, v.touchable});
            gear.Apply();
        }
        if (cd.keepParentSize) child.AddRelation(component, RelationType::Size);
        if (auto* button = dynamic_cast<GButton*>(&child); button && !cd.relatedController.empty())
            button->SetRelatedController(component.GetController(cd.relatedController), cd.relatedPage);
        if (auto* list = dynamic_cast<GList*>(&child); list && !cd.pageController.empty())
            list->SetPageController(component.GetController(cd.pageController));
    }

    // Transitions are made with make_shared because Play takes a weak pointer to itself.
    for (const auto& td : desc.transitions) component.AddTransition(std::make_shared<Transition>(component, td));

    // The whole subtree exists by now, and nested components have already had their own
    // OnConstruct. Automatic playback starts only after this call, so an override can still set
    // hooks, even for keyframes at time 0.
    component.OnConstruct();

    for (const auto& t : component.transitions())
        if (t->autoPlay()) t->Play();
}

}  // namespace plat::toolkit
