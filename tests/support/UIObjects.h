#pragma once
// UI objects made in code for tests that need a small tree without a package.
#include <memory>

#include "platform/engine/Color.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"

namespace uitest {

inline std::shared_ptr<plat::toolkit::GComponent> Box(const char* name, float x, float y, float w, float h,
                                                      bool opaque = true) {
    auto c = std::make_shared<plat::toolkit::GComponent>();
    c->name = name;
    c->SetXY(x, y);
    c->SetSize(w, h);
    c->SetOpaque(opaque);
    return c;
}

inline std::shared_ptr<plat::toolkit::GGraph> Shape(const char* name, float x, float y, float w, float h) {
    auto g = std::make_shared<plat::toolkit::GGraph>();
    g->name = name;
    g->SetXY(x, y);
    g->DrawRect(w, h, 0, plat::engine::Color::black(), plat::engine::Color::white());
    return g;
}

}  // namespace uitest
