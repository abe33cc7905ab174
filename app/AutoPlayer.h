#pragma once
// Plays levels of the game as a player would, for tests and for a look at the game: from the player's save,
// through the start screens, each item of each level tapped where the placement file puts it, the finish
// screen's coins waited for, and on to the next level. With a seed it also plays like a person: it sometimes
// misses inside the picture (and so loses hearts, then revives or retries through the popup), uses a hint,
// and goes home from the finish screen instead of on, coming back through the play button; interstitials
// are watched and closed whenever they show.
//
// It acts only through real pointer events of the headless backend and sees the game only as a player and
// the content do: the UI's objects by name (visible, touchable, selected), what the scene draws where, the
// level table and the placement files. One line per level goes to the standard output.
#include <cstdint>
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
    struct Options {
        int levels = 1;
        std::optional<std::uint64_t> seed;
        std::string dataDir;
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

    bool EnterFirstLevel();
    bool PlayLevel(const AutoplayLevel& level, LevelStats& stats);
    bool FindItems(const AutoplayLevel& level, LevelStats& stats);
    bool TapItem(const AutoplayLevel& level, const AutoplayItem& item, LevelStats& stats);
    bool Miss(const AutoplayLevel& level, LevelStats& stats, bool& outOfHearts);
    bool Hint(LevelStats& stats);
    // Out of hearts: revive or retry; retried tells the caller to find every item again.
    bool LeaveLifeOver(bool& retried);
    bool LeaveFinishScreen(bool last, bool& wentHome);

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
