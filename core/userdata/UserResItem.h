#pragma once
// One resource entry of a saved record: which resource, and how much of it.
#include <tuple>

#include "platform/engine/JsonField.h"

namespace seekpix {

struct UserResItem {
    int ResID = 0;   // a UserResourceType id
    int ResNum = 0;  // the amount

    static constexpr auto JsonFields() {
        return std::make_tuple(plat::engine::JsonField("ResID", &UserResItem::ResID),
                               plat::engine::JsonField("ResNum", &UserResItem::ResNum));
    }

    bool operator==(const UserResItem&) const = default;
};

}  // namespace seekpix
