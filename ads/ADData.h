#pragma once
// The saved counters of one ad placement.
#include <tuple>

#include "platform/engine/JsonField.h"

namespace seekpix {

struct ADData {
    int Id = 0;     // placement id
    int Times = 0;  // shows left today
    int Count = 0;  // shows counted since the first start; never reset

    static constexpr auto JsonFields() {
        using plat::engine::JsonField;
        return std::make_tuple(JsonField("Id", &ADData::Id), JsonField("Times", &ADData::Times),
                               JsonField("Count", &ADData::Count));
    }

    bool operator==(const ADData&) const = default;
};

}  // namespace seekpix
