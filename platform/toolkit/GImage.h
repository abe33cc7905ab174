#pragma once
// A package image drawn at the object's size (nine-sliced when the image has a grid), tinted by a colour.
#include "platform/engine/Color.h"
#include "platform/toolkit/GObject.h"
#include "platform/toolkit/TextureRef.h"

namespace plat::toolkit {

class GImage : public GObject {
public:
    ObjectKind kind() const override { return ObjectKind::Image; }
    engine::Color color = engine::Color::white();
    TextureRef texture;
};

}  // namespace plat::toolkit
