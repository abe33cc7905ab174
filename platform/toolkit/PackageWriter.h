#pragma once
// Writes a package description in the compiled form PackageReader reads (JSON text, every member written).
#include <string>

#include "platform/toolkit/PackageDescription.h"

namespace plat::toolkit {

class PackageWriter {
public:
    static std::string Write(const PackageDescription& description);
};

}  // namespace plat::toolkit
