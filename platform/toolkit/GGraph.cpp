#include "platform/toolkit/GGraph.h"

#include "platform/toolkit/GoWrapper.h"

namespace plat::toolkit {

void GGraph::DrawRect(float width, float height, float lineSize, engine::Color lineColor, engine::Color fillColor) {
    SetSize(width, height);
    SetShape(ShapeType::Rect, fillColor, lineColor, lineSize);
}

void GGraph::DrawEllipse(float width, float height, engine::Color fillColor) {
    SetSize(width, height);
    SetShape(ShapeType::Ellipse, fillColor, lineColor_, 0);
}

void GGraph::SetShape(ShapeType shape, engine::Color fill, engine::Color line, float lineSize) {
    shape_ = shape;
    fillColor_ = fill;
    lineColor_ = line;
    lineSize_ = lineSize;
}

void GGraph::Dispose() {
    if (isDisposed()) return;
    // The wrapper belongs to whoever made it (the screens' object holders dispose theirs); drop the link.
    native_.reset();
    GObject::Dispose();
}

}  // namespace plat::toolkit
