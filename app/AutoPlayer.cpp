#include "app/AutoPlayer.h"

#include <cstdio>

#include <fmt/format.h>

#include "core/constants/SceneTags.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/NamedTargets.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/Stage.h"

namespace seekpix::app {
namespace {

using plat::engine::NamedTargets;
using plat::engine::Vector2;

// The screens' objects, by the names their UI packages give them.
constexpr const char* LoginScreen = "LoginPanel";
constexpr const char* PlayButton = "MainViewPanel/playButton";
constexpr const char* HintButton = "GamePanel/hintButton";
constexpr const char* HintCount = "GamePanel/hintButton/countText";
constexpr const char* ReviveButton = "LifeOverPanel/reviveButton";
constexpr const char* RetryButton = "LifeOverPanel/retryButton";
constexpr const char* FinishScreen = "FinishPanel";
constexpr const char* NextButton = "FinishPanel/nextButton";
// The finish screen hides its reward once the coins have flown and the gold is the player's.
constexpr const char* FinishReward = "FinishPanel/rewardLabel";
constexpr const char* HomeButton = "FinishPanel/homeButton";
constexpr const char* AdClose = "AdOverlay/close";
constexpr const char* AdPicture = "AdOverlay/picture";

constexpr int StartHearts = 3;
// A missed tap keeps this far from every item's tap area, so that it can never find one.
constexpr float MissMargin = 0.4f;
constexpr int MissAttempts = 400;

std::optional<plat::engine::NamedTarget> Find(const std::string& path) {
    const auto split = NamedTargets::SplitPath(path);
    return split ? NamedTargets::Find(*split) : std::nullopt;
}

}  // namespace

AutoPlayer::AutoPlayer(plat::headless::HeadlessBackend& backend, Options options)
    : backend_(backend), options_(std::move(options)) {}

bool AutoPlayer::Chance(double p) {
    if (!options_.seed) return false;
    return plat::engine::Random::Value() < p;
}

bool AutoPlayer::Fail(std::string reason) {
    failure_ = std::move(reason);
    return false;
}

bool AutoPlayer::IsShown(const std::string& path) const {
    const auto t = Find(path);
    return t && t->visible;
}

bool AutoPlayer::IsTappable(const std::string& path) const {
    const auto t = Find(path);
    return t && t->visible && t->touchable && !AdShowing();
}

bool AutoPlayer::AdShowing() const {
    const auto t = Find(AdPicture);
    return t && t->visible;
}

bool AutoPlayer::HudReady() const { return IsTappable(HintButton) && !IsShown(FinishScreen); }

bool AutoPlayer::TapNamed(const std::string& path) {
    const auto t = Find(path);
    if (!t || !t->visible || !t->touchable) return Fail("\"" + path + "\" cannot be tapped");
    backend_.Tap(t->center);
    return true;
}

void AutoPlayer::Pause(double seconds) { backend_.Advance(seconds); }

bool AutoPlayer::WaitFor(const std::function<bool()>& condition, const std::string& what, double seconds) {
    double waited = 0;
    while (!condition()) {
        if (plat::engine::Application::IsQuitRequested()) return Fail("the game quit while waiting for " + what);
        if (waited >= seconds) {
            const auto hint = Find(HintButton);
            return Fail(fmt::format("{} did not happen within {:g} s [hint {} {} finish {} ad {}]", what, seconds,
                                    hint && hint->visible, hint && hint->touchable, IsShown(FinishScreen), AdShowing()));
        }
        // An ad is watched to its end and closed, as a player closes it.
        if (const auto close = Find(AdClose); close && close->visible && close->touchable) backend_.Tap(close->center);
        backend_.StepFrame();
        waited += backend_.frameSeconds();
    }
    return true;
}

std::optional<Vector2> AutoPlayer::ScreenOf(Vector2 itemsRootPoint) const {
    plat::engine::Camera* camera = plat::engine::Camera::main();
    const auto root = plat::engine::SceneObject::FindWithTag(SceneTags::ItemsRoot);
    if (!camera || !root) return std::nullopt;
    const auto world = root->transform().TransformPoint({itemsRootPoint.x, itemsRootPoint.y, 0});
    const auto screen = camera->WorldToScreenPoint(world);
    return Vector2{screen.x, static_cast<float>(plat::engine::Screen::height()) - screen.y};
}

bool AutoPlayer::OverUI(Vector2 screenPoint) const {
    return plat::toolkit::Stage::inst().HitTest(screenPoint) != nullptr;
}

std::string AutoPlayer::UIPathAt(Vector2 screenPoint) const {
    std::string path;
    for (const plat::toolkit::GObject* o = plat::toolkit::Stage::inst().HitTest(screenPoint); o; o = o->parent())
        path = o->name + (path.empty() ? "" : "/" + path);
    return path;
}

bool AutoPlayer::Run() {
    std::int32_t counter = AutoplayRoute::SavedCounter(options_.dataDir);
    if (!EnterFirstLevel()) return false;
    for (int played = 0; played < options_.levels; ++played, ++counter) {
        std::string reason;
        const auto level = AutoplayRoute::ForCounter(counter, reason);
        if (!level) return Fail(reason);
        LevelStats stats;
        const double start = plat::engine::Time::time();
        if (!Tell(Moment::LevelShown, *level)) return false;
        if (!PlayLevel(*level, stats))
            return Fail(fmt::format("level {} (counter {}): {}", level->levelNumber, counter, failure_));
        Say(fmt::format("level {} (counter {}): {:.1f} s, {} taps, {} misses, {} hints", level->levelNumber, counter,
                        plat::engine::Time::time() - start, stats.taps, stats.misses, stats.hints));
        if (!Tell(Moment::FinishShown, *level)) return false;
        const bool last = played + 1 == options_.levels;
        // The lines below each say that a saving moment has passed: the level counter saved is counter + 1.
        if (!last && Chance(BackgroundChance)) {
            VisitBackground();
            Say(fmt::format("to the background and back after counter {}", counter));
        }
        bool wentHome = false;
        if (!LeaveFinishScreen(last, wentHome))
            return Fail(fmt::format("after level {} (counter {}): {}", level->levelNumber, counter, failure_));
        if (wentHome) {
            Say(fmt::format("home after counter {}", counter));
        }
    }
    return true;
}

void AutoPlayer::Say(const std::string& line) {
    if (!options_.lines) return;
    std::fprintf(options_.lines, "autoplay: %s\n", line.c_str());
    // A run may be killed at any moment: a line printed is a line kept.
    std::fflush(options_.lines);
}

bool AutoPlayer::Tell(Moment moment, const AutoplayLevel& level) {
    if (!options_.watcher) return true;
    std::string reason;
    if (options_.watcher(moment, level, reason)) return true;
    return Fail(reason);
}

bool AutoPlayer::EnterFirstLevel() {
    // The login screen gives way to the main screen by itself, at its time-out.
    if (!WaitFor([this] { return !IsShown(LoginScreen) && IsTappable(PlayButton); }, "the main screen's play button", 60))
        return false;
    if (!TapNamed(PlayButton)) return false;
    return WaitFor([this] { return HudReady(); }, "the level screen");
}

bool AutoPlayer::PlayLevel(const AutoplayLevel& level, LevelStats& stats) {
    heartsLeft_ = StartHearts;
    if (!FindItems(level, stats)) return false;
    // Every item found: the finish screen opens, its coins fly, and the gold is credited.
    return WaitFor([this] { return IsTappable(NextButton) && !IsShown(FinishReward); },
                   "the finish screen's coins after the last item");
}

bool AutoPlayer::FindItems(const AutoplayLevel& level, LevelStats& stats) {
    for (std::size_t i = 0; i < level.items.size();) {
        if (Chance(HintChance) && IsShown(HintCount) && !Hint(stats)) return false;
        if (Chance(MissChance)) {
            bool outOfHearts = false;
            if (!Miss(level, stats, outOfHearts)) return false;
            if (outOfHearts) {
                bool retried = false;
                if (!LeaveLifeOver(retried)) return false;
                // A retry brings every found item back.
                if (retried) i = 0;
                continue;
            }
        }
        if (!TapItem(level, level.items[i], stats)) return false;
        ++i;
    }
    return true;
}

bool AutoPlayer::TapItem(const AutoplayLevel&, const AutoplayItem& item, LevelStats& stats) {
    // A player taps the item where it shows: its centre, or another spot of it when the HUD covers the centre.
    static constexpr float Spots[] = {0, -0.3f, 0.3f, -0.15f, 0.15f};
    std::string cover;
    for (float v : Spots)
        for (float u : Spots) {
            const auto screen = ScreenOf(item.area.PointAt(u, v));
            if (!screen) return Fail("the level scene is not there");
            if (OverUI(*screen)) {
                if (cover.empty()) cover = UIPathAt(*screen);
                continue;
            }
            backend_.Tap(*screen);
            ++stats.taps;
            Pause(TapPauseSeconds);
            return true;
        }
    return Fail(fmt::format("item {} lies under the UI ({}): no spot of it can be tapped", item.id, cover));
}

bool AutoPlayer::Miss(const AutoplayLevel& level, LevelStats& stats, bool& outOfHearts) {
    const auto holder = plat::engine::SceneObject::FindWithTag(SceneTags::PictureHolder);
    const auto* picture = holder ? holder->GetComponent<plat::engine::SpriteRenderer>() : nullptr;
    const auto root = plat::engine::SceneObject::FindWithTag(SceneTags::ItemsRoot);
    if (!picture || !root) return Fail("the level scene is not there");
    const plat::engine::Rect bounds = picture->worldBounds();
    // A point of the picture at least 0.2 units inside its edges, drawn from the engine's source.
    const auto inside = [](float low, float high) {
        return low + 0.2f + (high - low - 0.4f) * static_cast<float>(plat::engine::Random::Value());
    };
    for (int attempt = 0; attempt < MissAttempts; ++attempt) {
        const auto world =
            plat::engine::Vector3{inside(bounds.xMin(), bounds.xMax()), inside(bounds.yMin(), bounds.yMax()), 0};
        const auto local3 = root->transform().InverseTransformPoint(world);
        const Vector2 local{local3.x, local3.y};
        bool onItem = false;
        for (const auto& item : level.items) onItem = onItem || item.area.Contains(local, MissMargin);
        if (onItem) continue;
        const auto screen = ScreenOf(local);
        if (!screen || OverUI(*screen)) continue;
        backend_.Tap(*screen);
        ++stats.taps;
        ++stats.misses;
        outOfHearts = --heartsLeft_ == 0;
        Pause(TapPauseSeconds);
        return true;
    }
    // Nowhere to miss: the picture is full of items and HUD; play on without a miss.
    return true;
}

bool AutoPlayer::Hint(LevelStats& stats) {
    if (!TapNamed(HintButton)) return false;
    ++stats.hints;
    Pause(TapPauseSeconds);
    return true;
}

bool AutoPlayer::LeaveLifeOver(bool& retried) {
    if (!WaitFor([this] { return IsTappable(ReviveButton) && IsTappable(RetryButton); }, "the out-of-hearts popup"))
        return false;
    retried = Chance(0.5);
    if (!TapNamed(retried ? RetryButton : ReviveButton)) return false;
    // A revive waits for its video; a retry restarts at once and then shows an interstitial. Either way the
    // level goes on once the popup and any ad are gone.
    if (!WaitFor([this] { return !IsShown(ReviveButton) && !AdShowing() && HudReady(); },
                 retried ? "the level's restart" : "the revive"))
        return false;
    heartsLeft_ = StartHearts;
    return true;
}

void AutoPlayer::VisitBackground() {
    plat::engine::Engine::SetPaused(true);
    Pause(BackgroundSeconds);
    plat::engine::Engine::SetPaused(false);
    backend_.StepFrame();
}

bool AutoPlayer::LeaveFinishScreen(bool last, bool& wentHome) {
    if (last && options_.ending == Options::Ending::Quit) {
        // The coins are credited; the run ends here, and the game saves as it quits.
        plat::engine::Application::Quit();
        backend_.StepFrame();
        return true;
    }
    wentHome = last || Chance(HomeChance);
    if (!TapNamed(wentHome ? HomeButton : NextButton)) return false;
    if (wentHome) {
        if (!WaitFor([this] { return IsTappable(PlayButton); }, "the main screen after going home")) return false;
        if (last) return true;
        if (!TapNamed(PlayButton)) return false;
    }
    return WaitFor([this] { return HudReady(); }, "the next level's screen");
}

}  // namespace seekpix::app
