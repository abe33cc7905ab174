#pragma once
// Registers the component classes of package Panel_Common with the toolkit's object factory, so that every
// component built from the package, nested ones included, is an instance of its class.

namespace seekpix {

class CommonPackageBinder {
public:
    static void BindAll();

    CommonPackageBinder() = default;
};

}  // namespace seekpix
