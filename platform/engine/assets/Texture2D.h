#pragma once
// A texture as the bundle stores it: the PNG file and its size. Decoding belongs to the renderer, which
// reads EncodedPng() when it first draws the texture.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/assets/Asset.h"

namespace plat::engine {

class Texture2D : public Asset {
public:
    static constexpr AssetRequest Request = AssetRequest::Texture2D;

    Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> png);

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<const std::uint8_t> EncodedPng() const { return png_; }

protected:
    void ReleaseData() override;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> png_;
};

}  // namespace plat::engine
