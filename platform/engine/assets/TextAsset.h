#pragma once
// A text or binary file from a bundle (config tables, descriptions, the manifest): its bytes as stored.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/assets/Asset.h"

namespace plat::engine {

class TextAsset : public Asset {
public:

    TextAsset(std::string name, std::vector<std::uint8_t> bytes);

    std::span<const std::uint8_t> bytes() const { return bytes_; }
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }

protected:
    void ReleaseData() override;

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace plat::engine
