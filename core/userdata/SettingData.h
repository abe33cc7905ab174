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

    template <class Self, class Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("MusicOn", self.MusicOn);
        visit("SoundOn", self.SoundOn);
        visit("Language", self.Language);
        visit("IntSetting", self.IntSetting);
        visit("UserName", self.UserName);
        visit("VibrationOn", self.VibrationOn);
        visit("Option4On", self.Option4On);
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
