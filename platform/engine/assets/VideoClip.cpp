#include "platform/engine/assets/VideoClip.h"

namespace plat::engine {

VideoClip::VideoClip(std::string name, std::vector<std::uint8_t> file) : Asset(std::move(name), AssetKind::Video), file_(std::move(file)) {}

void VideoClip::ReleaseData() { std::vector<std::uint8_t>().swap(file_); }

}  // namespace plat::engine
