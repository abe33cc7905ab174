#pragma once
// An asset that is a whole file as the bundle stores it (a font, a video container): its reader opens it from
// memory, so the bytes are all it holds.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/assets/Asset.h"

namespace plat::engine {

class FileAsset : public Asset {
public:
    std::span<const std::uint8_t> FileBytes() const { return file_; }

protected:
    FileAsset(std::string name, AssetKind kind, std::vector<std::uint8_t> file)
        : Asset(std::move(name), kind), file_(std::move(file)) {}
    void ReleaseData() override { std::vector<std::uint8_t>().swap(file_); }

private:
    std::vector<std::uint8_t> file_;
};

}  // namespace plat::engine
