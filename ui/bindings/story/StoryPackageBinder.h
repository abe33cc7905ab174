#pragma once
// Registers the component classes of package Panel_Story with the toolkit's object factory, so that every
// component built from the package, nested ones included, is an instance of its class.

namespace seekpix {

class StoryPackageBinder {
public:
    static void BindAll();

    StoryPackageBinder() = default;
};

}  // namespace seekpix
