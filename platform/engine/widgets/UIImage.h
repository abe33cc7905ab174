#pragma once
// A widget's picture: its sprite stretched over the widget's rectangle (or fitted inside it, centred, with
// preserveAspect), tinted by color; without a sprite the rectangle is filled with color. An outline of
// outlineWidth pixels in outlineColor is drawn inside the edge when the width is above 0.
// Properties: "color", "preserveAspect", "outlineColor", "outlineWidth". The sprite is set by code.
#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Sprite.h"

namespace plat::engine {

class UIImage final : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::white();
    bool preserveAspect = false;
    Color outlineColor = Color::black();
    float outlineWidth = 0;

    // Where the sprite is drawn within the rectangle (the rectangle itself unless the aspect is kept).
    Rect DrawnRect(const Rect& widgetRect) const;

protected:
    void LoadProperties(const nlohmann::json& properties) override;
};

}  // namespace plat::engine
