/*
 * Keeps the label's title and icon strings and passes each new value to ApplyTitle or ApplyIcon.
 */
#include "platform/toolkit/GLabel.h"

#include "platform/toolkit/TitleAndIcon.h"

namespace plat::toolkit {

void GLabel::SetTitle(const std::string& title) {
    title_ = title;
    ApplyTitle(*this, title);
}

void GLabel::SetIcon(const std::string& icon) {
    icon_ = icon;
    ApplyIcon(*this, icon);
}

}  // namespace plat::toolkit
