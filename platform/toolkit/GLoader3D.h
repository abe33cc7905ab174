#pragma once
// A skeleton loader: shows a skeletal animation (by its address, playing one named animation) inside the UI.
// The skeleton itself is the skeleton runtime's; this object carries what to show and where.
#include <memory>
#include <string>

#include "platform/toolkit/Color.h"
#include "platform/toolkit/GObject.h"

namespace plat::toolkit {

class GLoader3D : public GObject {
public:
    ObjectKind kind() const override { return ObjectKind::SkeletonLoader; }

    std::string url;
    std::string animationName;
    bool loop = false;
    bool playing = true;
    Color color = Color::White();
    // The skeleton instance the skeleton runtime attaches (opaque to the toolkit).
    std::shared_ptr<void> content;
};

}  // namespace plat::toolkit
