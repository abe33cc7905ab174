/*
 * Forwards a title or icon to the owner's child of that fixed name, whatever type shows it. A
 * nested button or label gets it through its own setter. When the child is absent or of another
 * type, nothing happens and nothing is logged, so a component may omit either one.
 */
#include "platform/toolkit/TitleAndIcon.h"

#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"

namespace plat::toolkit {

void ApplyTitle(GComponent& owner, const std::string& title) {
    const auto child = owner.GetChild("title");
    if (!child) return;
    if (auto* text = dynamic_cast<GTextField*>(child.get())) text->SetText(title);
    else if (auto* button = dynamic_cast<GButton*>(child.get())) button->SetTitle(title);
    else if (auto* label = dynamic_cast<GLabel*>(child.get())) label->SetTitle(title);
}

void ApplyIcon(GComponent& owner, const std::string& icon) {
    const auto child = owner.GetChild("icon");
    if (!child) return;
    if (auto* loader = dynamic_cast<GLoader*>(child.get())) loader->SetURL(icon);
    else if (auto* button = dynamic_cast<GButton*>(child.get())) button->SetIcon(icon);
    else if (auto* label = dynamic_cast<GLabel*>(child.get())) label->SetIcon(icon);
}

}  // namespace plat::toolkit
