/*
 * Shows localized strings on UI objects that carry a text id, asking one process-wide lookup for
 * them. Set installs the lookup, Apply asks it about one object and ApplyTree goes down from a
 * root. No object is remembered here, so a new lookup changes what is already shown only when
 * ApplyTree runs again.
 */
#include "platform/toolkit/TextSource.h"

#include <utility>

#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GTextField.h"

namespace plat::toolkit {
namespace {

TextSource::Lookup& Source() {
    static TextSource::Lookup lookup;
    return lookup;
}

}  // namespace

void TextSource::Set(Lookup lookup) { Source() = std::move(lookup); }

void TextSource::Apply(GObject& object) {
    // Id 0 marks an object without a text id.
    if (object.textId == 0 || !Source()) return;
    const std::string text = Source()(object.textId);
    // A text the source does not have leaves the description's own in place.
    if (text.empty()) return;
    if (auto* button = dynamic_cast<GButton*>(&object)) button->SetTitle(text);
    else if (auto* label = dynamic_cast<GLabel*>(&object)) label->SetTitle(text);
    else if (auto* field = dynamic_cast<GTextField*>(&object)) field->SetText(text);
}

void TextSource::ApplyTree(GObject& root) {
    Apply(root);
    if (auto* component = dynamic_cast<GComponent*>(&root))
        for (const auto& child : component->children())
            if (child) ApplyTree(*child);
}

}  // namespace plat::toolkit
