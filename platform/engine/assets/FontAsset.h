#pragma once
// A font file (TrueType or OpenType) from a bundle, as stored; the text renderer opens it from memory.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/assets/Asset.h"

namespace plat::engine {

class FontAsset : public Asset {
public:
    FontAsset(std::string name, std::vector<std::uint8_t> file);

    std::span<const std::uint8_t> FileBytes() const { return file_; }

protected:
    void ReleaseData() override;

private:
    std::vector<std::uint8_t> file_;
};

}  // namespace plat::engine
