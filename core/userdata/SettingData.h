#pragma once
// The saved settings record. The running settings live in GameSettings; this record is their saved form.
#include <string>

#include "core/userdata/UserData.h"

namespace seekpix {

class SettingData : public UserData<SettingData> {
public:
    bool MusicOn = true;
    bool SoundOn = true;
    int Language = 0;  // language code in the engine's system-language numbering
    int IntSetting = 0;
    std::string UserName;  // empty: none
    bool VibrationOn = true;
    bool Option4On = true;

    static constexpr auto JsonFields() {
        using plat::engine::JsonField;
        return std::make_tuple(JsonField("MusicOn", &SettingData::MusicOn), JsonField("SoundOn", &SettingData::SoundOn),
                               JsonField("Language", &SettingData::Language),
                               JsonField("IntSetting", &SettingData::IntSetting),
                               JsonField("UserName", &SettingData::UserName),
                               JsonField("VibrationOn", &SettingData::VibrationOn),
                               JsonField("Option4On", &SettingData::Option4On));
    }

    static UserDataInfoAttribute UserDataInfo() { return {.FileName = "SettingData", .Priority = -1}; }

    std::string Name() override { return RecordName; }
    // The running defaults are those of GameSettings.
    void SetDefaults() override {}
    void Collect() override;
    void Apply() override;

    static constexpr const char* RecordName = "SettingData";
};

}  // namespace seekpix
