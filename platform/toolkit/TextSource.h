#pragma once
// Localized texts for what the UI packages describe. A text field, button or label whose description names a
// text id (`GObject::textId`) shows the text that the source gives for that id in place of its description's
// own: from its creation on, and again whenever the texts change (ApplyTree over the shown objects, as at a
// change of language). Without a source, objects show their descriptions' texts. Main thread only.
#include <functional>
#include <string>

namespace plat::toolkit {

class GObject;

class TextSource {
public:
    // The text of an id; empty when the source has none, and the object keeps the text it shows.
    using Lookup = std::function<std::string(int textId)>;

    // An empty lookup removes the source.
    static void Set(Lookup lookup);
    // The object's text (a text field's) or title (a button's or a label's) from the source, when the object
    // names a text id; nothing otherwise.
    static void Apply(GObject& object);
    // Apply for the object and every object beneath it.
    static void ApplyTree(GObject& root);
};

}  // namespace plat::toolkit
