#pragma once
// A drawn shape (rectangle or ellipse, with a fill colour and an outline), or a host of scene objects shown in
// the UI through a wrapper.
#include <memory>

#include "platform/engine/Color.h"
#include "platform/toolkit/GObject.h"

namespace plat::toolkit {

class GoWrapper;

class GGraph : public GObject {
public:
    ObjectKind kind() const override { return ObjectKind::Graph; }

    void DrawRect(float width, float height, float lineSize, engine::Color lineColor, engine::Color fillColor);
    void DrawEllipse(float width, float height, engine::Color fillColor);
    void Clear() { shape_ = ShapeType::None; }

    ShapeType shape() const { return shape_; }
    engine::Color fillColor() const { return fillColor_; }
    void SetColor(engine::Color c) { fillColor_ = c; }
    engine::Color lineColor() const { return lineColor_; }
    float lineSize() const { return lineSize_; }
    void SetShape(ShapeType shape, engine::Color fill, engine::Color line, float lineSize);

    // The hosted scene objects; setting a new wrapper replaces the previous one (which is not disposed).
    const std::shared_ptr<GoWrapper>& nativeObject() const { return native_; }
    void SetNativeObject(std::shared_ptr<GoWrapper> wrapper) { native_ = std::move(wrapper); }

    void Dispose() override;

private:
    ShapeType shape_ = ShapeType::None;
    engine::Color fillColor_ = engine::Color::white();
    engine::Color lineColor_ = engine::Color::black();
    float lineSize_ = 0;
    std::shared_ptr<GoWrapper> native_;
};

}  // namespace plat::toolkit
