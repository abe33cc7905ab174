#pragma once
// Plays levels of the game as a player would, for tests and for a look at the game: from the player's save,
// through the start screens, each item of each level tapped where the placement file puts it, the finish
// screen's coins waited for, and on to the next level. With a seed it also plays like a person: it sometimes
// misses inside the picture (and so loses hearts, then revives or retries through the popup), uses a hint,
// goes home from the finish screen instead of on, coming back through the play button, and sends the app to
// the background and back between levels; interstitials are watched and closed whenever they show.
//
// It acts only through real pointer events of the headless backend and sees the game only as a player and
// the content do: the UI's objects by name (visible, touchable, selected), what the scene draws where, the
// level table and the placement files. One line per level goes to the standard output, and one after each
// trip home or to the background (both moments when the game saves).
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "app/AutoplayRoute.h"
#include "platform/engine/Vector2.h"

namespace plat::headless {
class HeadlessBackend;
}

namespace seekpix::app {

class AutoPlayer {
public:
    // The moments a watcher hears of, each once per level played: the level's screen is up with its items
    // to find, and its finish screen has settled with the level's gold credited.
    enum class Moment { LevelShown, FinishShown };
    // A watcher that returns false stops the run there, failing with its reason.
    using Watcher = std::function<bool(Moment, const AutoplayLevel&, std::string& reason)>;

    struct Options {
        int levels = 1;
        std::optional<std::uint64_t> seed;
        std::string dataDir;
        Watcher watcher;
        // After the last level the game quits, or the player goes home and the run ends on the main screen.
        enum class Ending { Quit, Home } ending = Ending::Quit;
        // Where the lines on each level and saving moment go; none: nowhere.
        std::FILE* lines = stdout;
    };

    // How long a player would wait for any one thing before calling the game stuck (game seconds).
    static constexpr double PatienceSeconds = 40;
    // Between two taps.
    static constexpr double TapPauseSeconds = 0.25;
    // With a seed: the chance, before each item, of a miss, of a hint (while hints are left), and after a
    // level of going home.
    static constexpr double MissChance = 0.25;
    static constexpr double HintChance = 0.15;
    static constexpr double HomeChance = 0.3;
    // With a seed: the chance, on a finish screen before the last, of sending the app to the background and
    // back, as a player who answers the phone (the game saves on the way out), and how long it stays there.
    static constexpr double BackgroundChance = 0.4;
    static constexpr double BackgroundSeconds = 4;

    AutoPlayer(plat::headless::HeadlessBackend& backend, Options options);

    // Plays the levels; false with Failure() when one cannot be finished. On success the game has credited
    // the last level's coins when it returns.
    bool Run();
    const std::string& Failure() const { return failure_; }

private:
    struct LevelStats {
        int taps = 0;
        int misses = 0;
        int hints = 0;
    };

    bool Tell(Moment moment, const AutoplayLevel& level);
    void Say(const std::string& line);
    bool EnterFirstLevel();
    bool PlayLevel(const AutoplayLevel& level, LevelStats& stats);
    bool FindItems(const AutoplayLevel& level, LevelStats& stats);
    bool TapItem(const AutoplayLevel& level, const AutoplayItem& item, LevelStats& stats);
    bool Miss(const AutoplayLevel& level, LevelStats& stats, bool& outOfHearts);
    bool Hint(LevelStats& stats);
    // Out of hearts: revive or retry; retried tells the caller to find every item again.
    bool LeaveLifeOver(bool& retried);
    bool LeaveFinishScreen(bool last, bool& wentHome);
    void VisitBackground();

    // Steps frames until the condition holds, closing any ad that can be closed meanwhile; false with a
    // failure naming what did not happen.
    bool WaitFor(const std::function<bool()>& condition, const std::string& what, double seconds = PatienceSeconds);
    void Pause(double seconds);
    bool TapNamed(const std::string& path);
    bool IsShown(const std::string& path) const;
    bool IsTappable(const std::string& path) const;
    bool AdShowing() const;
    bool HudReady() const;
    // The screen point (pixels from the top-left) of a point under the items root; none without the scene.
    std::optional<plat::engine::Vector2> ScreenOf(plat::engine::Vector2 itemsRootPoint) const;
    bool OverUI(plat::engine::Vector2 screenPoint) const;
    // The names down to the UI object a tap there would reach, for messages.
    std::string UIPathAt(plat::engine::Vector2 screenPoint) const;
    bool Fail(std::string reason);
    bool Chance(double p);

    plat::headless::HeadlessBackend& backend_;
    Options options_;
    std::string failure_;
    int heartsLeft_ = 3;
};

}  // namespace seekpix::app
