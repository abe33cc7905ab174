#pragma once
// Implementation of CastObject (included by GObject.h).
#include <string>

#include "platform/engine/Exceptions.h"

namespace plat::toolkit {

template <class T>
std::shared_ptr<T> CastObject(const std::shared_ptr<GObject>& object, const char* what) {
    if (!object) return nullptr;
    auto cast = std::dynamic_pointer_cast<T>(object);
    if (!cast)
        throw plat::engine::InvalidCastException(std::string(what) + " '" + object->name +
                                                 "' is not of the expected class");
    return cast;
}

}  // namespace plat::toolkit
