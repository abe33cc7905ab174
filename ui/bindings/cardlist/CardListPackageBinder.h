#pragma once
// Registers the component classes of package Panel_CardList with the toolkit's object factory, so that every
// component built from the package, nested ones included, is an instance of its class.

namespace seekpix {

class CardListPackageBinder {
public:
    static void BindAll();

    CardListPackageBinder() = default;
};

}  // namespace seekpix
