#pragma once
// Names a record class's file and load priority. C++ cannot find classes by their attributes, so each record
// class declares its attribute as a static `UserDataInfo()` and is listed in UserDataRegistry; the factory
// stands for creating the class with its parameterless constructor.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "core/userdata/IUserData.h"

namespace seekpix {

struct UserDataInfoAttribute {
    std::string FileName;
    std::type_index SelfType = typeid(void);
    int Priority = 0;
    std::function<std::unique_ptr<IUserData>()> Create;
};

// The attribute of record class T, with T's factory filled in.
template <class T>
UserDataInfoAttribute UserDataInfoOf() {
    static_assert(std::is_base_of_v<IUserData, T>, "a user-data record class must implement IUserData");
    UserDataInfoAttribute info = T::UserDataInfo();
    info.SelfType = typeid(T);
    info.Create = [] { return std::unique_ptr<IUserData>(std::make_unique<T>()); };
    return info;
}

}  // namespace seekpix
