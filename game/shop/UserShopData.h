#pragma once
// The shop's saved record: a list of goods ids. Nothing in the game adds to it, so it is saved and restored
// empty; the running list is UserShopDataStore's.
#include <cstdint>
#include <string>
#include <vector>

#include "core/userdata/UserData.h"

namespace seekpix {

class UserShopData : public UserData<UserShopData> {
public:
    std::vector<std::int32_t> Ids;

    static constexpr auto JsonFields() {
        using plat::engine::JsonField;
        return std::make_tuple(JsonField("Ids", &UserShopData::Ids));
    }

    static UserDataInfoAttribute UserDataInfo() { return {.FileName = "UserShopData", .Priority = 0}; }

    std::string Name() override { return RecordName; }
    void SetDefaults() override {}
    void Collect() override;
    void Apply() override;

    static constexpr const char* RecordName = "UserShopData";
};

}  // namespace seekpix
