#pragma once
// The record classes in the order in which they are found. Start-up lists them before the user-data manager
// is created, in this order: BeautyUserData, MainViewData, SettingData, UserADData, UserShopData; the manager
// then orders them by priority, keeping this order among equal priorities.
#include <vector>

#include "core/userdata/UserDataInfoAttribute.h"

namespace seekpix {

class UserDataRegistry {
public:
    template <class T>
    static void Add() {
        Add(UserDataInfoOf<T>());
    }
    // A class listed twice keeps its first place.
    static void Add(UserDataInfoAttribute info);
    static const std::vector<UserDataInfoAttribute>& Found();
    static void Clear();  // tests start from an empty list
};

}  // namespace seekpix
