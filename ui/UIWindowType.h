#pragma once
// How a view stands among the others: a Popup shows the modal mask under it while shown; Normal and Fixed
// are treated alike. The values are stored in the UI panel table.

namespace seekpix {

enum class UIWindowType { Normal = 0, Fixed = 1, Popup = 2 };

}  // namespace seekpix
