/*
 * Keeps one shared list of providers, ordered by layer, and answers path lookups from it.
 * Registration puts each provider at its place in that order, so a lookup only has to walk the
 * list from front to back. Each answer is ranked, and the walk ends early once a visible and
 * touchable target is held.
 */
#include "platform/engine/NamedTargets.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace plat::engine {
namespace {

struct Entry {
    int token;
    int layer;
    std::string name;
    NamedTargets::Provider provider;
};

struct Registry {
    std::vector<Entry> entries;  // highest layer first; within a layer, the later registration first
    int nextToken = 1;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// Visible and touchable beats visible, which beats merely present.
int Rank(const NamedTarget& t) { return t.visible ? (t.touchable ? 2 : 1) : 0; }

}  // namespace

int NamedTargets::AddProvider(int layer, std::string name, Provider provider) {
    auto& entries = State().entries;
    const int token = State().nextToken++;
    // Stopping at the first layer that is not above the new one keeps the order without a sort:
    // with layers 100, 0, -100, a new 0 goes in at index 1, ahead of the older 0.
    const auto at = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.layer <= layer; });
    entries.insert(at, Entry{token, layer, std::move(name), std::move(provider)});
    return token;
}

void NamedTargets::RemoveProvider(int token) {
    std::erase_if(State().entries, [&](const Entry& e) { return e.token == token; });
}

std::optional<NamedTargetPath> NamedTargets::SplitPath(std::string_view path) {
    NamedTargetPath names;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        // For "a//b" the second pass starts at index 2 and finds the slash right there, so the
        // name is empty and the whole path is refused.
        const std::string_view name = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (name.empty()) return std::nullopt;
        names.emplace_back(name);
        if (slash == std::string_view::npos) return names;
        start = slash + 1;
    }
}

std::optional<NamedTarget> NamedTargets::Find(const NamedTargetPath& path) {
    std::optional<NamedTarget> best;
    // A copy: a provider may register or remove providers while it answers.
    const std::vector<Entry> entries = State().entries;
    for (const Entry& entry : entries) {
        std::optional<NamedTarget> found;
        GuardCallback([&] { found = entry.provider(path); });
        // Only a strictly better rank replaces the answer, so on a tie the earlier entry, from the
        // higher layer, stays.
        if (found && (!best || Rank(*found) > Rank(*best))) best = found;
        if (best && Rank(*best) == 2) break;  // nothing lower can take the pointer from it
    }
    return best;
}

std::vector<std::string> NamedTargets::ProviderNames() {
    std::vector<std::string> names;
    for (const Entry& entry : State().entries) names.push_back(entry.name);
    return names;
}

}  // namespace plat::engine
