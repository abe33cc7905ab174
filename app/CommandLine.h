#pragma once
// The command line of seekpix: what the user asked for, checked, before anything starts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace seekpix::app {

struct CommandLineOptions {
    bool help = false;
    bool headless = false;
    bool editor = false;
    // The device reports no network, whatever the machine's interfaces say.
    bool offline = false;
    bool checkEvents = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    std::optional<double> seconds;
    std::optional<std::int64_t> frames;
    std::optional<std::string> scriptFile;
    std::optional<std::string> screenshotDir;
    std::optional<int> autoplayLevels;
    // Every random choice of the run draws from the engine's source started from this seed.
    std::optional<std::uint64_t> seed;
    // The level designers' folder of placement files: the editor reads and writes there (by default the
    // source tree's content/levels), and the game reads a level's file there before its bundled one.
    std::optional<std::string> levelsDir;
    // Pictures saved to the gallery land in DIR/<album>/ in place of the user's pictures folder.
    std::optional<std::string> picturesDir;
};

class CommandLine {
public:
    // Throws plat::engine::ArgumentException with a message for the user on an unknown option, a missing
    // value or a value out of range.
    static CommandLineOptions Parse(const std::vector<std::string>& arguments);
    static std::string HelpText();
    // The first option given that this build cannot honour yet, with the reason; nullopt when none.
    static std::optional<std::string> FirstUnavailable(const CommandLineOptions& options);
};

}  // namespace seekpix::app
