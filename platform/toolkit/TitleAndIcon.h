#pragma once
// Buttons and labels show their title in a child named "title" (a text field, or a nested button or label)
// and their icon in a child named "icon" (a loader, or a nested button or label).
#include <string>

namespace plat::toolkit {

class GComponent;

void ApplyTitle(GComponent& owner, const std::string& title);
void ApplyIcon(GComponent& owner, const std::string& icon);

}  // namespace plat::toolkit
