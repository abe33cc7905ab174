#pragma once
// Registers the component classes of package Panel_Game with the toolkit's object factory, so that every
// component built from the package, nested ones included, is an instance of its class.

namespace seekpix {

class GamePackageBinder {
public:
    static void BindAll();

    GamePackageBinder() = default;
};

}  // namespace seekpix
