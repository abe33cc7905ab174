#pragma once
// Turns listing lines into bundle files and the manifest bundle. Everything is checked before anything is
// written, so a bad listing never leaves a half-updated streaming-assets folder:
// - an asset path the game could not request, or one listed twice;
// - two paths, or two bundle names, with the same CRC (the game keys both by CRC);
// - an unknown kind, a bundle or dependency name that is not a plain bundle file name, a dependency on a
//   bundle that no line fills, or on the asset's own bundle;
// - a missing or unreadable source file, or one that is not of its kind (PNG, WAV, object template);
// - two assets of one bundle with the same name (the last path segment).
#include <string>
#include <vector>

#include "tools/packer/ContentListing.h"

namespace seekpix::packer {

struct PackResult {
    std::vector<std::string> Errors;
    std::vector<std::string> SourceFiles;  // every file read, for the build's dependency tracking
    std::vector<std::string> WrittenFiles;
};

class BundlePacker {
public:
    static PackResult Pack(const std::vector<ListingLine>& lines, const std::string& outputFolder);
};

}  // namespace seekpix::packer
