#pragma once
// The layers views live on, bottom to top; a layer's value is also its root's child index under the UI root,
// so later layers draw above earlier ones. The values are stored in the UI panel table.
#include <string_view>

namespace seekpix {

enum class UILayer { BottomLayer = 0, FixedUILayer = 1, PromptLayer = 2, PopupLayer = 3, TopLayer = 4, LoadingLayer = 5 };

inline constexpr UILayer AllUILayers[] = {UILayer::BottomLayer, UILayer::FixedUILayer, UILayer::PromptLayer,
                                          UILayer::PopupLayer,  UILayer::TopLayer,     UILayer::LoadingLayer};

// The member's name; the layer roots carry it.
std::string_view UILayerName(UILayer layer);

}  // namespace seekpix
