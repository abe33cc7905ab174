#pragma once
// Sound paths in the audio manager's "category/name" form.
namespace seekpix {

struct ConstStrings {
    static constexpr const char* MainMusic = "BGM/bgm_main";
    static constexpr const char* CorrectClick = "Common/correctClick";
    static constexpr const char* LastClick = "Common/lastClick";
    static constexpr const char* Success1 = "Common/success1";
    static constexpr const char* Success2 = "Common/success2";
    static constexpr const char* WrongClick = "Common/wrongClick";
    // The UI packages' button click (the toolkit plays it; the audio manager hands it over at start-up).
    static constexpr const char* ButtonClick = "UI/click";
};

}  // namespace seekpix
