#pragma once
// The renderer's fonts, read from the packed content (the build subsets them and packs them into a UI
// resource bundle), so the game needs no system font at run time.
#include <memory>

#include "platform/backend/sdl/FontSet.h"

namespace seekpix::app {

class ContentFonts {
public:
    // Opens the bundles of the streaming-assets folder the engine was given and loads every face the content
    // carries. Without the Latin face no text can be drawn: that is reported to the log, and the rest of the
    // frame still renders.
    static std::unique_ptr<plat::sdl::FontSet> Load();
};

}  // namespace seekpix::app
