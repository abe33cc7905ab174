#pragma once
// The strict reader of compiled package descriptions. It accepts exactly the fixed schema PackageWriter
// writes: unknown members, wrong types, values out of range, dangling references (child sources, gear
// controllers, transition targets, list page controllers) and component cycles inside the package all raise
// FormatException with a message naming the place. Input is outside data, so nothing here trusts it.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/toolkit/PackageDescription.h"

namespace plat::toolkit {

class PackageReader {
public:
    static constexpr std::string_view kFormat = "seekpix-ui-package";
    static constexpr int kVersion = 1;

    static PackageDescription Read(std::span<const std::uint8_t> bytes);
    static PackageDescription Read(std::string_view text);
};

}  // namespace plat::toolkit
