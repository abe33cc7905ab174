#pragma once
// The collection module's data holder: it holds nothing. The list reads the pictures of completed levels
// from the game rules (GameProxy::Collection) and the saved state from the picture store.
#include "platform/mvc/Proxy.h"

namespace seekpix {

class CollectionProxy : public plat::mvc::Proxy {
public:
    static constexpr const char* NAME = "CollectionProxy";
    CollectionProxy() : Proxy(NAME) {}
};

}  // namespace seekpix
