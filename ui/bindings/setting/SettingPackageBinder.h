#pragma once
// Registers the component classes of package Panel_Setting with the toolkit's object factory, so that every
// component built from the package, nested ones included, is an instance of its class.

namespace seekpix {

class SettingPackageBinder {
public:
    static void BindAll();

    SettingPackageBinder() = default;
};

}  // namespace seekpix
