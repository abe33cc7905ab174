/*
 * Keeps the encoded image with its size; release frees the bytes, while width and height stay
 * readable.
 */
#include "platform/engine/assets/Texture2D.h"

namespace plat::engine {

Texture2D::Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> png)
    : Asset(std::move(name)), width_(width), height_(height), png_(std::move(png)) {}

void Texture2D::ReleaseData() { std::vector<std::uint8_t>().swap(png_); }

}  // namespace plat::engine
