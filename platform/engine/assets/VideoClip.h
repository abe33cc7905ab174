#pragma once
// A video as the bundle stores it: the whole container file, which the video player demuxes from memory.
#include "platform/engine/assets/FileAsset.h"

namespace plat::engine {

class VideoClip : public FileAsset {
public:
    VideoClip(std::string name, std::vector<std::uint8_t> file)
        : FileAsset(std::move(name), AssetKind::Video, std::move(file)) {}
};

}  // namespace plat::engine
