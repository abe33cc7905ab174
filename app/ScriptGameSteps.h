#pragma once
// The script steps that act on the game itself rather than on the platform: "language CODE" sets the language
// as the settings screen does (the running setting, then the announcement that makes every view re-apply its
// texts).
namespace plat::headless {
class HeadlessBackend;
}

namespace seekpix::app {

class ScriptGameSteps {
public:
    static void Install(plat::headless::HeadlessBackend& backend);
    // What "language CODE" does.
    static void SetLanguage(int code);
};

}  // namespace seekpix::app
