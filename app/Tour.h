#pragma once
// The short tour that a run without a display and without any limit plays by itself: the way in (the login
// screen, then the main screen at the login's time-out), three levels through autoplay with their finish
// screens, the way home, the collection and the shop. Each step prints one line and leaves one screenshot of its screen; the run
// then quits, saving as a quitting game does.
#include <filesystem>
#include <optional>
#include <string>

#include "app/AutoPlayer.h"

namespace plat::headless {
class HeadlessBackend;
}

namespace seekpix::app {

class Tour {
public:
    static constexpr int Levels = 3;

    struct Options {
        std::filesystem::path screenshots;
        std::string dataDir;
        std::optional<std::uint64_t> seed;
    };

    Tour(plat::headless::HeadlessBackend& backend, Options options);

    // False with Failure() when a step could not be taken; the steps before it stand.
    bool Run();
    const std::string& Failure() const { return failure_; }
    int Screenshots() const { return step_; }

private:
    // Runs the script lines, then saves the screen as the step's screenshot and prints the step's line.
    bool Step(const std::string& what, const std::string& name, const std::string& script);
    bool Shoot(const std::string& what, const std::string& name);

    plat::headless::HeadlessBackend& backend_;
    Options options_;
    std::string failure_;
    int step_ = 0;
};

}  // namespace seekpix::app
