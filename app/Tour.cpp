/*
 * Drives the headless backend through a fixed chain of steps, each a small script followed by a
 * screenshot, and stops at the first that fails. The step count numbers the files and rises only
 * after a picture is written, so it equals the screenshots saved. An autoplay watcher feeds the
 * level pictures into the same count, and the first failure's text is kept for the caller.
 */
#include "app/Tour.h"

#include <cstdio>

#include <fmt/format.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/HeadlessScript.h"
#include "platform/engine/Application.h"
#include "platform/engine/ScreenCapture.h"

namespace seekpix::app {

Tour::Tour(plat::headless::HeadlessBackend& backend, Options options)
    : backend_(backend), options_(std::move(options)) {}

bool Tour::Shoot(const std::string& what, const std::string& name) {
    // The error code keeps this call from throwing; the outcome is judged by the capture below.
    std::error_code ec;
    std::filesystem::create_directories(options_.screenshots, ec);
    // The count is still 0 for the first picture, which becomes 01-login.png; two digits keep the
    // names sorted up to 99.
    const std::string file = fmt::format("{:02}-{}.png", step_ + 1, name);
    const std::filesystem::path path = options_.screenshots / file;
    if (!plat::engine::ScreenCapture::CaptureScreenshot(path.string())) {
        failure_ = "the screenshot of " + what + " could not be written to " + path.string();
        return false;
    }
    ++step_;
    std::printf("tour: %d. %s: %s\n", step_, what.c_str(), path.c_str());
    std::fflush(stdout);
    return true;
}

bool Tour::Step(const std::string& what, const std::string& name, const std::string& script) {
    if (!backend_.RunScript(plat::headless::HeadlessScript::Parse(script), options_.screenshots)) {
        failure_ = "the step to " + what + " failed (the log says why)";
        return false;
    }
    return Shoot(what, name);
}

bool Tour::Run() {
    // The intro has begun half a second in; at 12 s the login screen gives way to the main screen.
    if (!Step("the login screen with its intro", "login", "wait 0.5")) return false;
    // With the first step's 0.5 s the clock reaches about 13 s, past the time-out at 12 s.
    if (!Step("the main screen, after the login screen's time-out", "main", "wait 12\nwait 0.5")) return false;

    // The tour's own lines tell of the levels.
    AutoPlayer::Options play{Levels, options_.seed, options_.dataDir, {}, AutoPlayer::Options::Ending::Home, nullptr};
    play.watcher = [this](AutoPlayer::Moment moment, const AutoplayLevel& level, std::string& reason) {
        const std::string number = std::to_string(level.levelNumber);
        // The items and the HUD have come in; the finish screen's gold has flown.
        backend_.Advance(0.5);
        const bool ok = moment == AutoPlayer::Moment::LevelShown
                            ? Shoot("level " + number + ", its items to find", "level-" + number)
                            : Shoot("level " + number + " finished, its gold credited", "finish-" + number);
        if (!ok) reason = failure_;
        return ok;
    };
    AutoPlayer player(backend_, play);
    if (!player.Run()) {
        // A screenshot that failed in the watcher has already set the message, which is kept;
        // otherwise the player's own reason is used.
        if (failure_.empty()) failure_ = "autoplay: " + player.Failure();
        return false;
    }
    if (!Step("home: the main screen with the progress made", "home", "wait 1")) return false;
    if (!Step("the collection: the finished pictures", "collection", "tap-ui picturesTab\nwait 1")) return false;
    if (!Step("the shop", "shop", "tap-ui shopTab\nwait 1")) return false;

    // Reached only when each step succeeded: a failed tour returns earlier, without this quit.
    plat::engine::Application::Quit();
    backend_.StepFrame();
    return true;
}

}  // namespace seekpix::app
