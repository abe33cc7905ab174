#pragma once

namespace seekpix {

// Priorities of queued asset loads. Declared with the bundle layer; no load is queued by priority.
enum class LoadPriority { HIGHT = 0, MIDDLE = 1, LOW = 2, RES_NUM = 3 };

}  // namespace seekpix
