#pragma once
// App-wide constants and flags.
#include <functional>
#include <string>
#include <vector>

namespace seekpix {

class AppConstants {
public:
    static constexpr const char* SettingPackageURL = "ui://Panel_Setting/";
    static constexpr const char* MainViewPackageURL = "ui://Panel_MainView/";
    // Characters of generated names: no look-alikes (0/O, 1/I/l).
    static constexpr const char* NameCharacters = "ABCDEFGHJKMNPQRSTU";
    // Picture ids count up from this base; the level model subtracts it.
    static constexpr int PictureIdBase = 2010000;
    // Kept with the constants of the app; no code reads these four.
    static constexpr int MaxHearts = 5;
    static constexpr int ItemBarCapacity = 12;
    static constexpr int GalleryColumns = 8;
    static constexpr int StartHearts = 3;
    static constexpr const char* FireworkEffectName = "FireworkFxEff";

    // Screen width / 200 + 2, taken when the class is first used; nothing reads it.
    static float ScreenColumns();
    static inline bool DebugFlag = false;

    static inline bool EnteredFromLogin = true;
    static inline bool HideGuideHandOnTouch = false;
    static inline int StoryLineIdBase = 6660000;
    static inline std::vector<std::string> CohortLabels{"A", "B", "C"};

    static std::string PickCohort();
    // Asks the main user state to make sure a cohort is set. The main user state lives above this layer and
    // installs itself here.
    static inline std::function<void()> EnsureCohortHandler;
    static void EnsureCohort();
    static void OnShutdown() {}
    static std::string TextForCode(int) { return {}; }
};

}  // namespace seekpix
