#pragma once
// Registers the component classes of package Panel_Loading with the toolkit's object factory, so that every
// component built from the package, nested ones included, is an instance of its class.

namespace seekpix {

class LoadingPackageBinder {
public:
    static void BindAll();

    LoadingPackageBinder() = default;
};

}  // namespace seekpix
