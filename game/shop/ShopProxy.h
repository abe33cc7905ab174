#pragma once
// The shop module's data holder: it holds nothing. Amounts and prices come from the shop goods table.
#include "platform/mvc/Proxy.h"

namespace seekpix {

class ShopProxy : public plat::mvc::Proxy {
public:
    static constexpr const char* NAME = "ShopProxy";
    ShopProxy() : Proxy(NAME) {}
};

}  // namespace seekpix
