#pragma once
// Registers the component classes of package Panel_Collection with the toolkit's object factory, so that every
// component built from the package, nested ones included, is an instance of its class.

namespace seekpix {

class CollectionPackageBinder {
public:
    static void BindAll();

    CollectionPackageBinder() = default;
};

}  // namespace seekpix
