#pragma once
// Typed lookup of a proxy in the framework's facade.
#include <memory>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/mvc/Facade.h"

namespace seekpix {

class MediatorUtil {
public:
    // The proxy of that name as a T; none when nothing is registered under the name. A proxy of another type
    // is a programming error and throws plat::engine::InvalidCastException. The mediator is the caller and
    // is not used.
    template <class T>
    static std::shared_ptr<T> Retrieve(const plat::mvc::Mediator* /*mediator*/, const std::string& name) {
        std::shared_ptr<plat::mvc::Proxy> proxy = plat::mvc::Facade::GetInstance().RetrieveProxy(name);
        if (!proxy) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(proxy);
        if (!typed) throw plat::engine::InvalidCastException("Proxy " + name + " is not of the requested type");
        return typed;
    }
};

}  // namespace seekpix
