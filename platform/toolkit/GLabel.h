#pragma once
// A component with a title and an icon (resource counters, price tags).
#include <string>

#include "platform/toolkit/GComponent.h"

namespace plat::toolkit {

class GLabel : public GComponent {
public:
    ObjectKind kind() const override { return ObjectKind::Label; }

    const std::string& title() const { return title_; }
    void SetTitle(const std::string& title);
    const std::string& icon() const { return icon_; }
    void SetIcon(const std::string& icon);

private:
    std::string title_;
    std::string icon_;
};

}  // namespace plat::toolkit
