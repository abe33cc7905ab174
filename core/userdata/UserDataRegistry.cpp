/*
 * Keeps one process-wide list of record classes, created at first use, which registration fills
 * and the manager reads.
 */
#include "core/userdata/UserDataRegistry.h"

#include <algorithm>

namespace seekpix {
namespace {

std::vector<UserDataInfoAttribute>& List() {
    static std::vector<UserDataInfoAttribute> list;
    return list;
}

}  // namespace

void UserDataRegistry::Add(UserDataInfoAttribute info) {
    auto& list = List();
    // Identity is SelfType alone; a second entry with another priority is dropped.
    const bool listed = std::any_of(list.begin(), list.end(),
                                    [&](const UserDataInfoAttribute& i) { return i.SelfType == info.SelfType; });
    if (!listed) list.push_back(std::move(info));
}

// This refers to the live list, so later Add or Clear calls show through it.
const std::vector<UserDataInfoAttribute>& UserDataRegistry::Found() { return List(); }

void UserDataRegistry::Clear() { List().clear(); }

}  // namespace seekpix
