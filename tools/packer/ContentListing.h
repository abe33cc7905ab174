#pragma once
// The content listings that content pieces register: one asset per line,
//   asset path <TAB> kind <TAB> source file <TAB> bundle name <TAB> comma-separated dependency bundles
// Empty lines and lines starting with '#' are skipped. A relative source file is taken relative to the
// listing's own folder.
#include <string>
#include <vector>

namespace seekpix::packer {

struct ListingLine {
    std::string AssetPath;
    std::string Kind;
    std::string SourceFile;
    std::string BundleName;
    std::vector<std::string> Dependencies;
    std::string Origin;  // "listing:line", for messages
};

class ContentListing {
public:
    // Appends the lines of one listing; a line of the wrong shape or an unreadable listing adds a message to
    // errors and no line.
    static void Read(const std::string& listingPath, std::vector<ListingLine>& lines, std::vector<std::string>& errors);
};

}  // namespace seekpix::packer
