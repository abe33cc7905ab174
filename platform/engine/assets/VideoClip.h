#pragma once
// A video as the bundle stores it: the whole container file, which the video player demuxes from memory.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/assets/Asset.h"

namespace plat::engine {

class VideoClip : public Asset {
public:

    VideoClip(std::string name, std::vector<std::uint8_t> file);

    std::span<const std::uint8_t> FileBytes() const { return file_; }

protected:
    void ReleaseData() override;

private:
    std::vector<std::uint8_t> file_;
};

}  // namespace plat::engine
