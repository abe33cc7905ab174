#pragma once
// How the UI manager shows and closes a view: alone, stacked over the previous stacked view, or hiding every
// other view until it closes. The values are stored in the UI panel table; a stored value outside these
// members leaves the view hidden.

namespace seekpix {

enum class UIShowMode { Normal = 0, Reverse = 1, HideOtherAll = 2 };

}  // namespace seekpix
