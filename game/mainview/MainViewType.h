#pragma once
// The main screen's tab pages; the values are the page indices.
#include <cstdint>

namespace seekpix {

enum class MainViewType : std::int32_t { Home = 0, Shop = 1, Pictures = 2, Lock = 3 };

}  // namespace seekpix
