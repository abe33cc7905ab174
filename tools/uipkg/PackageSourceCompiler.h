#pragma once
// Compiles one folder of UI package sources. Each "<PackageName>.package.json" is a package in the
// description schema with conveniences for authors: "format" and "version" may be left out, items may be
// named by their name wherever an item id is expected (child "src", list "defaultItem" and item "url"), and
// an image's width and height are taken from its PNG when left out. The result is checked by the strict
// reader exactly as the game will read it, then written with every member present.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/toolkit/PackageDescription.h"

namespace uipkg {

struct CompileOptions {
    std::filesystem::path sourceFolder;
    std::filesystem::path outputFolder;  // compiled descriptions and images go here
    std::filesystem::path artFolder;     // generated art: images a source names and its folder lacks; empty: none
    std::filesystem::path listing;       // the packer's listing; empty: none
    std::string assetPrefix;             // asset paths in the listing: prefix + "/" + file name
    std::string descriptionBundle;       // bundle names in the listing
    std::string resourceBundle;
};

struct CompiledPackage {
    plat::toolkit::PackageDescription description;
    std::filesystem::path descriptionFile;
    std::vector<std::filesystem::path> images;
};

class PackageSourceCompiler {
public:
    // The description of one source file, checked; failures raise plat::engine::FormatException naming
    // the file.
    static plat::toolkit::PackageDescription CompileSource(const std::filesystem::path& sourceFile,
                                                           const std::filesystem::path& artFolder = {});
    // The same description without reading any image: what the code generator needs (items, components,
    // their controllers, children and transitions), so that generating code waits for no art. Images whose
    // source leaves out their size read as 0 x 0.
    static plat::toolkit::PackageDescription ReadStructure(const std::filesystem::path& sourceFile);
    // Where an image or font that a source names is read from: the source's own folder first, then the
    // generated art.
    static std::filesystem::path ResolveFile(const std::filesystem::path& sourceFile, const std::string& file,
                                             const std::filesystem::path& artFolder);
    // Every package of the folder, written out; returns what was written.
    static std::vector<CompiledPackage> CompileFolder(const CompileOptions& options);
    // The file name of a package's compiled description.
    static std::string DescriptionFileName(const std::string& packageName);

private:
    // artFolder null: image sizes are not read.
    static plat::toolkit::PackageDescription Read(const std::filesystem::path& sourceFile,
                                                  const std::filesystem::path* artFolder);
};

}  // namespace uipkg
