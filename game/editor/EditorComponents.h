#pragma once
// The level editor's component types, by the names its scene and templates give them.
namespace seekpix {

class EditorComponents {
public:
    static void Register();
};

}  // namespace seekpix
