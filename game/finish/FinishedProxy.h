#pragma once
// The finish module's data holder: it holds nothing; the finish screen reads the completed level from the
// game rules.
#include "platform/mvc/Proxy.h"

namespace seekpix {

class FinishedProxy : public plat::mvc::Proxy {
public:
    static constexpr const char* NAME = "FinishedProxy";
    FinishedProxy() : Proxy(NAME) {}
};

}  // namespace seekpix
