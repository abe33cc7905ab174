#pragma once
// The saved picture progress: which pictures were completed and which were saved to the gallery, each id
// once. The running lists live in BeautyDataStore; this record is their saved form.
#include <cstdint>
#include <string>
#include <vector>

#include "core/userdata/UserData.h"

namespace seekpix {

class BeautyUserData : public UserData<BeautyUserData> {
public:
    std::vector<std::int32_t> CompletedIds;
    std::vector<std::int32_t> SavedIds;

    static constexpr auto JsonFields() {
        using plat::engine::JsonField;
        return std::make_tuple(JsonField("CompletedIds", &BeautyUserData::CompletedIds),
                               JsonField("SavedIds", &BeautyUserData::SavedIds));
    }

    static UserDataInfoAttribute UserDataInfo() { return {.FileName = "BeautyUserData", .Priority = -1}; }

    std::string Name() override { return RecordName; }
    void SetDefaults() override;
    void Collect() override;
    void Apply() override;

    static constexpr const char* RecordName = "BeautyUserData";
};

}  // namespace seekpix
