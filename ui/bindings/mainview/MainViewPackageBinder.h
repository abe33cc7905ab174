#pragma once
// Registers the component classes of package Panel_MainView with the toolkit's object factory, so that every
// component built from the package, nested ones included, is an instance of its class.

namespace seekpix {

class MainViewPackageBinder {
public:
    static void BindAll();

    MainViewPackageBinder() = default;
};

}  // namespace seekpix
