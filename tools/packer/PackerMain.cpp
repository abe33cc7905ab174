// seekpix_packer --out DIR [--stamp FILE] [--depfile FILE] LISTING...
// Packs every asset of the listings into bundle files and the manifest bundle in DIR. Exits non-zero, with
// one message per problem and nothing written, when a listing is wrong.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/packer/BundlePacker.h"
#include "tools/packer/ContentListing.h"

namespace {

// Make-style escaping for the depfile: spaces and '#' are the characters our paths may carry.
std::string Escape(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

int Usage() {
    std::fprintf(stderr, "usage: seekpix_packer --out DIR [--stamp FILE] [--depfile FILE] LISTING...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, stamp, depfile;
    std::vector<std::string> listings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--out" || arg == "--stamp" || arg == "--depfile") && i + 1 < argc) {
            (arg == "--out" ? out : arg == "--stamp" ? stamp : depfile) = argv[++i];
        } else if (arg.rfind("--", 0) == 0) {
            return Usage();
        } else {
            listings.push_back(arg);
        }
    }
    if (out.empty()) return Usage();

    std::vector<seekpix::packer::ListingLine> lines;
    std::vector<std::string> errors;
    for (const auto& listing : listings) seekpix::packer::ContentListing::Read(listing, lines, errors);
    for (const auto& error : errors) std::fprintf(stderr, "seekpix_packer: %s\n", error.c_str());
    if (!errors.empty()) return 1;
    auto result = seekpix::packer::BundlePacker::Pack(lines, out);
    errors.insert(errors.end(), result.Errors.begin(), result.Errors.end());
    for (const auto& error : errors) std::fprintf(stderr, "seekpix_packer: %s\n", error.c_str());
    if (!errors.empty()) return 1;

    if (!depfile.empty()) {
        std::ofstream d(depfile);
        d << Escape(stamp.empty() ? out : stamp) << ":";
        for (const auto& listing : listings) d << " \\\n  " << Escape(listing);
        for (const auto& source : result.SourceFiles) d << " \\\n  " << Escape(source);
        d << "\n";
    }
    if (!stamp.empty()) {
        std::ofstream s(stamp);
        for (const auto& file : result.WrittenFiles) s << file << "\n";
        if (!s) {
            std::fprintf(stderr, "seekpix_packer: cannot write %s\n", stamp.c_str());
            return 1;
        }
    }
    return 0;
}
