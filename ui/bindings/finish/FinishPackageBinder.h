#pragma once
// Registers the component classes of package Panel_Finish with the toolkit's object factory, so that every
// component built from the package, nested ones included, is an instance of its class.

namespace seekpix {

class FinishPackageBinder {
public:
    static void BindAll();

    FinishPackageBinder() = default;
};

}  // namespace seekpix
