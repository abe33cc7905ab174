#pragma once
// Gives the skeletal animations of scene objects their descriptions: a skeleton named in a template is the
// asset path of its description in the content ("skeletons/tap_effect.json"), read once through the resource
// manager and kept for the run, with the images its image parts name (textures of the content). A missing or
// broken description gives no skeleton (the object shows nothing and plays nothing), a missing image a part
// that draws nothing; both are reported to the engine log. Main thread only.
#include <memory>
#include <string>

#include "platform/skeleton/SkeletonData.h"

namespace seekpix {

class SkeletonDataLoader {
public:
    static constexpr const char* UnusableText = "Skeleton description not used: ";
    static constexpr const char* MissingImageText = "Skeleton image not found: ";

    // Registers the skeletal animation component for scenes and templates and makes this its data source.
    static void Install();
    static std::shared_ptr<const plat::skeleton::SkeletonData> Load(const std::string& path);
    // Forgets the kept descriptions (tests, a content reload).
    static void Clear();
};

}  // namespace seekpix
