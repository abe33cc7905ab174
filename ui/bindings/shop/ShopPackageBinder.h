#pragma once
// Registers the component classes of package Panel_Shop with the toolkit's object factory, so that every
// component built from the package, nested ones included, is an instance of its class.

namespace seekpix {

class ShopPackageBinder {
public:
    static void BindAll();

    ShopPackageBinder() = default;
};

}  // namespace seekpix
