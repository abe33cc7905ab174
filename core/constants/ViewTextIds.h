#pragma once
// Text ids that the views show, in their fixed order (some ids appear twice).
#include <array>

namespace seekpix {

struct ViewTextIds {
    static constexpr std::array<int, 32> Ids = {
        1040002, 1040005, 1040007, 1040008, 1040013, 1040006, 1040009, 1040010, 1040013, 1040014, 1040019,
        1040008, 1040011, 1040012, 1040017, 1040021, 7010001, 7010026, 7010028, 7010030, 7010032, 7010018,
        7010034, 7010036, 7010038, 7010039, 7010040, 7010042, 7010044, 7010045, 7010046, 7010047};
};

}  // namespace seekpix
