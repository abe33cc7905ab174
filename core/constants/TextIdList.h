#pragma once
// Text ids of the localized text table, 1040001 to 1040017 in order.
#include <array>

namespace seekpix {

struct TextIdList {
    static constexpr std::array<int, 17> Ids = {1040001, 1040002, 1040003, 1040004, 1040005, 1040006,
                                                1040007, 1040008, 1040009, 1040010, 1040011, 1040012,
                                                1040013, 1040014, 1040015, 1040016, 1040017};
};

}  // namespace seekpix
