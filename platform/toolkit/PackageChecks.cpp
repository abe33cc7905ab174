/*
 * Checks a complete package description and throws at the first broken rule. Item ids and names
 * come first, then an index by id, then each component with the sources of its children, and last
 * the search for components that contain themselves. The order matters: the index assumes valid
 * ids, and the cycle search uses lookups that the source check has already proved. The helpers
 * hold views and references into the description, which must not change meanwhile.
 */
#include "platform/toolkit/PackageChecks.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <optional>
#include <vector>

#include "platform/engine/Exceptions.h"

namespace plat::toolkit {
namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) { PackageChecks::Fail(where, what); }

// Plain comparisons keep the result independent of the locale: "a1" passes, while "A1", "a-1" and
// an empty text don't.
bool IsIdText(const std::string& s) {
    if (s.empty()) return false;
    for (char ch : s)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))) return false;
    return true;
}

// Returns the first controller of that name, or null. CheckComponent's test for duplicates depends
// on getting the first.
const ControllerDesc* FindController(const ComponentDesc& c, std::string_view name) {
    for (const auto& k : c.controllers)
        if (k.name == name) return &k;
    return nullptr;
}

bool HasPage(const ControllerDesc& k, std::string_view page) {
    return std::find(k.pages.begin(), k.pages.end(), page) != k.pages.end();
}

// The shape of a component that both compiled forms can hold but the toolkit cannot build, and the
// references inside it: gears name controllers of the component and their pages, a related button names
// a page of one, a list's page controller names one, transitions name its children. The place is only put
// into words when a rule is broken: packages are checked on every start.
void CheckComponent(const ComponentDesc& c, const std::string& name) {
    // Code after a call relies on it throwing: a controller pointer found null is dereferenced
    // further down without a second test.
    const auto fail = [&](const std::string& what) { Fail("component '" + name + "'", what); };
    if (c.extension != ObjectKind::Component && c.extension != ObjectKind::Button && c.extension != ObjectKind::Label)
        fail("'extension' must be component, button or label");
    for (std::size_t i = 0; i < c.controllers.size(); ++i) {
        const ControllerDesc& k = c.controllers[i];
        // Comes before the selection test, where even the default selection of 0 would fail and
        // the message would blame the wrong thing.
        if (k.pages.empty()) fail("controller '" + k.name + "' needs at least one page");
        // With two pages, 0 and 1 are accepted and 2 is refused.
        if (k.selected < 0 || static_cast<std::size_t>(k.selected) >= k.pages.size())
            fail("controller '" + k.name + "' selects a page past its last");
        // Compares addresses, so `k` must stay a reference. If "tab" stands at positions 0 and 2,
        // the lookup at 2 returns the one at 0 and the mismatch shows the duplicate.
        if (FindController(c, k.name) != &k) fail("controller '" + k.name + "' is defined twice");
    }
    for (const auto& child : c.children) {
        for (const auto& gear : child.gears) {
            const ControllerDesc* k = FindController(c, gear.controller);
            if (!k) fail("child '" + child.name + "' has a gear on unknown controller '" + gear.controller + "'");
            for (const auto& p : gear.pages)
                if (!HasPage(*k, p)) fail("child '" + child.name + "' has a gear on unknown page '" + p + "'");
            for (const auto& v : gear.values)
                if (!HasPage(*k, v.page)) fail("child '" + child.name + "' has a gear on unknown page '" + v.page + "'");
        }
        // An empty controller name means no relation, and the page is then not looked at. This
        // applies to children of every kind, unlike the list test below.
        if (!child.relatedController.empty()) {
            const ControllerDesc* k = FindController(c, child.relatedController);
            if (!k || !HasPage(*k, child.relatedPage)) fail("button '" + child.name + "' names an unknown controller page");
        }
        if (child.kind == ObjectKind::List && !child.pageController.empty() && !FindController(c, child.pageController))
            fail("list '" + child.name + "' names unknown page controller '" + child.pageController + "'");
    }
    // One match is enough; child names are not required to be unique.
    const auto hasChild = [&](std::string_view childName) {
        return std::any_of(c.children.begin(), c.children.end(), [&](const ChildDesc& child) { return child.name == childName; });
    };
    for (const auto& t : c.transitions)
        for (const auto& item : t.items)
            if (!item.target.empty() && !hasChild(item.target))
                fail("transition '" + t.name + "' targets unknown child '" + item.target + "'");
}

bool NamesAnItemOfThePackage(const ChildDesc& child) { return !child.src.empty() && child.src.rfind("ui://", 0) != 0; }

// The items of a package by id, sorted once: a lookup is a binary search, with no node or bucket per item.
class ItemIndex {
public:
    explicit ItemIndex(const PackageDescription& d) {
        // The entries borrow the id texts of the description and remember each item's position, so
        // the index is valid only while the items stay in place.
        byId_.reserve(d.items.size());
        for (std::size_t i = 0; i < d.items.size(); ++i) byId_.push_back({d.items[i].id, i});
        // Sorting serves both methods: equal ids become neighbours for Duplicate, and Find can
        // search by halves.
        std::sort(byId_.begin(), byId_.end());
    }
    // The first id used twice, if any.
    const std::string_view* Duplicate() const {
        // The id reported is the lowest in sort order, which need not be the first in the package.
        const auto it = std::adjacent_find(byId_.begin(), byId_.end(),
                                           [](const Entry& a, const Entry& b) { return a.id == b.id; });
        return it == byId_.end() ? nullptr : &it->id;
    }
    std::optional<std::size_t> Find(std::string_view id) const {
        const auto it = std::lower_bound(byId_.begin(), byId_.end(), id, [](const Entry& e, std::string_view v) { return e.id < v; });
        // The search stops at the first id not below the one wanted, which may be a different one:
        // among "a1" and "c3", looking for "b2" lands on "c3".
        if (it == byId_.end() || it->id != id) return std::nullopt;
        return it->index;
    }

private:
    struct Entry {
        std::string_view id;
        std::size_t index;
        bool operator<(const Entry& other) const { return id < other.id; }
    };
    std::vector<Entry> byId_;
};

// No component may contain itself, through any chain of children naming components of the package.
class CycleCheck {
public:
    CycleCheck(const PackageDescription& d, const ItemIndex& byId)
        : d_(d), byId_(byId), state_(d.items.size(), State::Unvisited) {}

    // Starts from every component not yet reached, since a package may hold several unconnected
    // trees.
    void Run() {
        for (std::size_t i = 0; i < d_.items.size(); ++i)
            if (d_.items[i].type == PackageItemType::Component && state_[i] == State::Unvisited) Visit(i);
    }

private:
    // OnPath marks the components open in the current chain, Done those fully explored. If A holds
    // B and C and both hold D, D is Done when C reaches it and is no cycle; if B holds A, A is
    // still OnPath and is reported.
    enum class State : std::uint8_t { Unvisited, OnPath, Done };

    void Visit(std::size_t index) {
        state_[index] = State::OnPath;
        const ItemDesc& item = d_.items[index];
        for (const auto& child : item.component.children) {
            if (child.kind == ObjectKind::Image || !NamesAnItemOfThePackage(child)) continue;
            // Dereferenced without a test because CheckPackage has already found every such
            // source; the search must not run before that.
            const std::size_t next = *byId_.Find(child.src);
            if (state_[next] == State::OnPath)
                Fail("component '" + item.name + "'", "contains itself through '" + d_.items[next].name + "'");
            if (state_[next] == State::Unvisited) Visit(next);
        }
        // Set only after all children are explored; any earlier and a chain leading back here
        // would go unnoticed.
        state_[index] = State::Done;
    }

    const PackageDescription& d_;
    const ItemIndex& byId_;
    std::vector<State> state_;
};

void CheckPackage(const PackageDescription& d) {
    // The fixed length matters because PackageItem::url joins package id and item id with no
    // separator.
    if (d.id.size() != 8 || !IsIdText(d.id)) Fail("package", "'id' must be 8 characters a-z or 0-9");
    if (d.name.empty()) Fail("package", "'name' must not be empty");
    for (const auto& item : d.items) {
        // Names the item by its other field, as the one at fault may be empty.
        if (!IsIdText(item.id)) Fail("item '" + item.name + "'", "'id' must be a-z or 0-9");
        if (item.name.empty()) Fail("item '" + item.id + "'", "'name' must not be empty");
        if (item.type != PackageItemType::Component && item.file.empty())
            Fail("item '" + item.name + "'", "an image or font needs a 'file'");
    }
    const ItemIndex byId(d);
    if (const auto* id = byId.Duplicate()) Fail("item '" + std::string(*id) + "'", "id is used twice");
    // Sorting views finds repeated names without copying the texts.
    std::vector<std::string_view> names;
    names.reserve(d.items.size());
    for (const auto& item : d.items) names.push_back(item.name);
    std::sort(names.begin(), names.end());
    if (const auto it = std::adjacent_find(names.begin(), names.end()); it != names.end())
        Fail("item '" + std::string(*it) + "'", "name is used twice");
    // Sources inside the package must exist and be of the right type.
    for (const auto& item : d.items) {
        if (item.type != PackageItemType::Component) continue;
        CheckComponent(item.component, item.name);
        for (const auto& child : item.component.children) {
            if (!NamesAnItemOfThePackage(child)) continue;
            const auto found = byId.Find(child.src);
            if (!found)
                Fail("component '" + item.name + "'", "child '" + child.name + "' names unknown item '" + child.src + "'");
            // The two sides must agree: an image child needs an image item, and a child of another
            // kind must not name one.
            const bool wantsImage = child.kind == ObjectKind::Image;
            if (wantsImage != (d.items[*found].type == PackageItemType::Image))
                Fail("component '" + item.name + "'", "child '" + child.name + "' names item '" + child.src + "' of the wrong type");
        }
    }
    CycleCheck(d, byId).Run();
}

}  // namespace

void PackageChecks::Check(const PackageDescription& description) { CheckPackage(description); }

// The parts join into, for example, "UI package description: item 'a1': id is used twice".
void PackageChecks::Fail(const std::string& where, const std::string& what) {
    throw plat::engine::FormatException("UI package description: " + where + ": " + what);
}

}  // namespace plat::toolkit
