/*
 * Turns one listing into parsed lines. Only the shape of a row is judged here; whether its values
 * make sense is left to the packer. Results are appended, so several listings can share the same
 * two vectors.
 */
#include "tools/packer/ContentListing.h"

#include <filesystem>
#include <fstream>

namespace seekpix::packer {
namespace {

// Keeps empty parts and returns at least one: a,,b gives three, an empty text gives one empty
// part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

void ContentListing::Read(const std::string& listingPath, std::vector<ListingLine>& lines,
                          std::vector<std::string>& errors) {
    std::ifstream in(listingPath);
    if (!in) {
        errors.push_back(listingPath + ": cannot read the listing");
        return;
    }
    const std::filesystem::path folder = std::filesystem::path(listingPath).parent_path();
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // Drops the carriage return of a CRLF file, which would otherwise stick to the last field.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text.front() == '#') continue;
        const std::string origin = listingPath + ":" + std::to_string(number);
        auto fields = Split(text, '\t');
        if (fields.size() == 4) fields.emplace_back();  // no dependencies and no trailing tab
        if (fields.size() != 5) {
            errors.push_back(origin + ": expected 5 tab-separated fields, found " + std::to_string(fields.size()));
            continue;
        }
        ListingLine line;
        line.AssetPath = fields[0];
        line.Kind = fields[1];
        std::filesystem::path source(fields[2]);
        // An empty field stays empty; joined to the folder it would name the folder itself.
        line.SourceFile = (source.is_absolute() || fields[2].empty() ? source : folder / source).string();
        line.BundleName = fields[3];
        // For an empty field Split would return one dependency with an empty name.
        if (!fields[4].empty()) line.Dependencies = Split(fields[4], ',');
        line.Origin = origin;
        lines.push_back(std::move(line));
    }
}

}  // namespace seekpix::packer
