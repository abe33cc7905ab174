/*
 * Maps each layer to a string literal, so the returned view never dangles.
 */
#include "ui/UILayer.h"

namespace seekpix {

std::string_view UILayerName(UILayer layer) {
    switch (layer) {
        case UILayer::BottomLayer: return "BottomLayer";
        case UILayer::FixedUILayer: return "FixedUILayer";
        case UILayer::PromptLayer: return "PromptLayer";
        case UILayer::PopupLayer: return "PopupLayer";
        case UILayer::TopLayer: return "TopLayer";
        case UILayer::LoadingLayer: return "LoadingLayer";
    }
    // Reached by a value cast from a number outside the members, such as 9.
    return {};
}

}  // namespace seekpix
