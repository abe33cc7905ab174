#pragma once
// Objects on the screen found by a path of names, as a test script names what it taps or waits for
// ("GamePanel/hintButton", "itemBar/2", "AdOverlay/close"), so that a script keeps working when a layout
// moves.
//
// Nothing here knows what is drawn. Whatever draws named objects registers a provider that resolves a path
// among its own objects: the UI toolkit registers its object tree (EngineBridge::Attach), and other layers join
// the same way without the script runner knowing them, for example the engine's built-in widgets or an
// overlay drawn above the UI:
//
//   const int token = NamedTargets::AddProvider(NamedTargets::OverlayLayer, "ad overlay",
//       [](const NamedTargetPath& path) -> std::optional<NamedTarget> {
//           if (path.size() != 2 || path[0] != "AdOverlay" || path[1] != "close" || !showing) return std::nullopt;
//           return NamedTarget{closeButtonCentre, true, true};
//       });
//   ...
//   NamedTargets::RemoveProvider(token);
//
// A provider answers with its best match for the path: the topmost of its objects that is visible and
// touchable, else the topmost visible one, else any (so that a script's error can say what is wrong), or none.
// Find asks the providers from the highest layer down and takes the best answer by the same order, the higher
// layer winning a tie, since what is drawn above takes the pointer first.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector2.h"

namespace plat::engine {

// The names of a path in order, split at '/'; none is empty.
using NamedTargetPath = std::vector<std::string>;

struct NamedTarget {
    // The centre of the object's visible part, in screen pixels from the top-left corner (y down), the
    // coordinates of a script's "tap X Y".
    Vector2 center;
    // On the screen for a player to see: shown along its whole chain, not fully transparent, and not clipped
    // or scrolled out of view.
    bool visible = false;
    // A tap at its centre reaches it (it and every object it belongs to take touches).
    bool touchable = false;
};

class NamedTargets {
public:
    using Provider = std::function<std::optional<NamedTarget>(const NamedTargetPath& path)>;

    // Drawing layers of the providers known so far.
    static constexpr int WorldLayer = -100;  // objects of the scene, drawn below the UI
    static constexpr int UILayer = 0;        // the UI toolkit's objects
    static constexpr int WidgetLayer = 50;   // the engine's built-in widgets, drawn above the UI
    static constexpr int OverlayLayer = 100; // overlays drawn above everything else

    // Returns a token for RemoveProvider. The name serves error texts ("no ... among: UI, ad overlay").
    static int AddProvider(int layer, std::string name, Provider provider);
    static void RemoveProvider(int token);

    // The path split at '/'; none for an empty path or one with an empty name ("a//b", "/a", "a/").
    static std::optional<NamedTargetPath> SplitPath(std::string_view path);
    // The best match of every provider, as described above; none when nothing matches. A provider that
    // throws is left out of the answer.
    static std::optional<NamedTarget> Find(const NamedTargetPath& path);
    // The providers' names, from the highest layer down.
    static std::vector<std::string> ProviderNames();
};

}  // namespace plat::engine
