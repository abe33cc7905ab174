// uipkg: compiles the UI package sources of one folder.
//   uipkg --source DIR --out DIR [--listing FILE] [--asset-prefix P] [--bundle-prefix B] [--art DIR]
// Bundle names in the listing are B + "_uidesc.ab" (descriptions) and B + "_uires.ab" (images and fonts).
//   uipkg --bindings FILE --code-out DIR
// writes the bound component classes and the binder that "<PackageName>.bindings.json" describes, read
// with its package source, into DIR/ui/bindings/<folder>/.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "tools/uipkg/BindingGenerator.h"
#include "tools/uipkg/PackageSourceCompiler.h"

int main(int argc, char** argv) {
    uipkg::CompileOptions options;
    std::string bundlePrefix;
    std::string bindings;
    std::string codeOut;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--source") options.sourceFolder = value;
        else if (key == "--out") options.outputFolder = value;
        else if (key == "--listing") options.listing = value;
        else if (key == "--asset-prefix") options.assetPrefix = value;
        else if (key == "--bundle-prefix") bundlePrefix = value;
        else if (key == "--art") options.artFolder = value;
        else if (key == "--bindings") bindings = value;
        else if (key == "--code-out") codeOut = value;
        else {
            std::fprintf(stderr, "uipkg: unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if ((argc - 1) % 2 == 0 && !bindings.empty() && !codeOut.empty()) {
        try {
            const auto package = uipkg::BindingGenerator::Read(bindings);
            uipkg::BindingGenerator::Write(package, codeOut);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "uipkg: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    if ((argc - 1) % 2 != 0 || options.sourceFolder.empty() || options.outputFolder.empty()) {
        std::fprintf(stderr,
                     "usage: uipkg --source DIR --out DIR [--listing FILE] [--asset-prefix P] [--bundle-prefix B] "
                     "[--art DIR]\n       uipkg --bindings FILE --code-out DIR\n");
        return 2;
    }
    options.descriptionBundle = bundlePrefix + "_uidesc.ab";
    options.resourceBundle = bundlePrefix + "_uires.ab";
    try {
        const auto packages = uipkg::PackageSourceCompiler::CompileFolder(options);
        std::printf("uipkg: %zu package(s) from %s\n", packages.size(), options.sourceFolder.string().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "uipkg: %s\n", e.what());
        return 1;
    }
    return 0;
}
