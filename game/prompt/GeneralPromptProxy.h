#pragma once
// The prompt module's data holder: it holds nothing; the toast's text id travels with its build event.
#include "platform/mvc/Proxy.h"

namespace seekpix {

class GeneralPromptProxy : public plat::mvc::Proxy {
public:
    static constexpr const char* NAME = "GeneralPromptProxy";
    GeneralPromptProxy() : Proxy(NAME) {}
};

}  // namespace seekpix
