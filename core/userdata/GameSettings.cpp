/*
 * Holds the running settings and exchanges them with a SettingData record that is shared by
 * pointer, not copied. ToData fills that record for a save, and FromData adopts a loaded one.
 */
#include "core/userdata/GameSettings.h"

#include <cstdio>

#include "core/userdata/SettingData.h"
#include "platform/engine/Handheld.h"
#include "platform/engine/Random.h"

namespace seekpix {

void GameSettings::SetMusic(bool on) { MusicOn = on; }

void GameSettings::SetSound(bool on) { SoundOn = on; }

void GameSettings::SetVibration(bool on) {
    // Set before the call, because Vibrate checks this flag; turning the setting on thus gives one
    // vibration at once.
    VibrationOn = on;
    if (on) Vibrate();
}

void GameSettings::SetOption4(bool on) { Option4On = on; }

void GameSettings::SetLanguage(int code) { Language = code; }

void GameSettings::SetUserName(const std::string& name) {
    // An empty name is ignored, so it cannot erase the present one.
    if (name.empty()) return;
    UserName = name;
    if (Record) Record->UserName = name;
}

void GameSettings::SetIntSetting(int value) {
    IntSetting = value;
    if (Record) Record->IntSetting = value;
}

void GameSettings::Vibrate() {
    if (VibrationOn) plat::engine::Handheld::Vibrate();
}

std::shared_ptr<SettingData> GameSettings::ToData() {
    // A record adopted earlier is reused, so whoever holds it sees the new values too.
    if (!Record) Record = std::make_shared<SettingData>();
    Record->IntSetting = IntSetting;
    Record->Language = Language;
    Record->MusicOn = MusicOn;
    Record->SoundOn = SoundOn;
    Record->VibrationOn = VibrationOn;
    Record->Option4On = Option4On;
    // Runs before the copy below, so the generated name is saved and stays the same after a
    // reload.
    if (UserName.empty()) MakeDefaultUserName();
    Record->UserName = UserName;
    return Record;
}

void GameSettings::FromData(const std::shared_ptr<SettingData>& data) {
    // Stored even when null: the running values then stay, and the next ToData makes a new record.
    Record = data;
    if (!data) return;
    UserName = data->UserName;
    IntSetting = data->IntSetting;
    MusicOn = data->MusicOn;
    SoundOn = data->SoundOn;
    VibrationOn = data->VibrationOn;
    Option4On = data->Option4On;
    Language = data->Language;
    if (UserName.empty()) MakeDefaultUserName();
}

void GameSettings::MakeDefaultUserName() {
    char digits[8];
    // Padded to four digits, so 42 gives Player0042.
    std::snprintf(digits, sizeof digits, "%04d", plat::engine::Random::Range(1, 10000));
    UserName = std::string(DefaultUserNamePrefix) + digits;
}

void GameSettings::RestoreClassDefaults() {
    IntSetting = 0;
    UserName.clear();
    // Only drops this reference; the record object itself is not changed.
    Record.reset();
    MusicOn = true;
    SoundOn = true;
    VibrationOn = true;
    Option4On = true;
    Language = EnglishLanguage;
}

}  // namespace seekpix
