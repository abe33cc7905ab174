#pragma once
// The images of the skeletal animations (content/skeletons): the login logo with its magnifier, shine and
// sparkles, the guide hand and its tap ripple, the tap burst, and the loading curtain's two halves with the
// mascot and the dots. Drawn with the UI art's palette and shading, each at the pixel size it is shown at
// (an image part's size in skeleton units times the pixels per unit its screen hosts the skeleton at), so
// that no image is scaled on the way to the screen. The skeleton descriptions name these files.
#include <filesystem>

namespace artgen {

class SkeletonArt {
public:
    static void WriteAll(const std::filesystem::path& folder);
};

}  // namespace artgen
