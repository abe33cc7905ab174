#pragma once
// The running settings of the game. The setters change only the running values, which reach the settings
// file at the next save; only the user name and the int setting are also written into the saved record at
// once.
#include <memory>
#include <string>

namespace seekpix {

class SettingData;

class GameSettings {
public:
    static constexpr int EnglishLanguage = 10;
    static constexpr const char* DefaultUserNamePrefix = "Player";

    static inline int IntSetting = 0;
    static inline std::string UserName;  // empty: none
    static inline std::shared_ptr<SettingData> Record;
    static inline bool MusicOn = true;
    static inline bool SoundOn = true;
    static inline bool VibrationOn = true;
    static inline bool Option4On = true;
    static inline int Language = EnglishLanguage;

    static void SetMusic(bool on);
    static void SetSound(bool on);
    static void SetVibration(bool on);
    static void SetOption4(bool on);
    static void SetLanguage(int code);
    static void SetUserName(const std::string& name);
    static void SetIntSetting(int value);
    static void Vibrate();

    static int GetIntSetting() { return IntSetting; }
    static const std::string& GetUserName() { return UserName; }
    static const std::shared_ptr<SettingData>& GetRecord() { return Record; }
    static bool GetMusicOn() { return MusicOn; }
    static bool GetSoundOn() { return SoundOn; }
    static bool GetVibrationOn() { return VibrationOn; }
    static bool GetOption4On() { return Option4On; }
    static int GetLanguage() { return Language; }

    static std::shared_ptr<SettingData> ToData();
    static void FromData(const std::shared_ptr<SettingData>& data);
    static void MakeDefaultUserName();

    // The values of a fresh process; tests use it to start each case from them.
    static void RestoreClassDefaults();
};

}  // namespace seekpix
