// seekpix_contentcheck: checks the built content as a whole (see ContentCheck.h); prints every problem
// and fails when there is one, then touches the stamp file.
//   seekpix_contentcheck --tables DIR --ui DIR --art DIR --credits FILE --stamp FILE LISTING...
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "tools/contentcheck/ContentCheck.h"

int main(int argc, char** argv) {
    contentcheck::CheckInput input;
    std::string stamp;
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        if (i + 1 < argc && key == "--tables") input.tables = argv[++i];
        else if (i + 1 < argc && key == "--ui") input.uiSources = argv[++i];
        else if (i + 1 < argc && key == "--art") input.artFolder = argv[++i];
        else if (i + 1 < argc && key == "--credits") input.credits = argv[++i];
        else if (i + 1 < argc && key == "--stamp") stamp = argv[++i];
        else input.listings.emplace_back(key);
    }
    if (input.tables.empty() || input.uiSources.empty() || input.artFolder.empty() || input.credits.empty() || stamp.empty()) {
        std::fprintf(stderr, "usage: seekpix_contentcheck --tables DIR --ui DIR --art DIR --credits FILE --stamp FILE LISTING...\n");
        return 2;
    }
    try {
        const auto problems = contentcheck::ContentCheck::Run(input);
        for (const auto& p : problems) std::fprintf(stderr, "content check: %s\n", p.c_str());
        if (!problems.empty()) return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content check: %s\n", e.what());
        return 1;
    }
    std::ofstream(stamp) << "ok\n";
    return 0;
}
