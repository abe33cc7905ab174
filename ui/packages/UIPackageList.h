#pragma once
// The UI packages the game ships, as "<folder>/<package name>". The folder names the package's two bundles
// (lower-cased, with the package manager's suffixes); the package name is what views and code ask for. Every
// package a UI panel row names, or that code creates by name, has an entry here.
#include <string>
#include <vector>

namespace seekpix {

class UIPackageList {
public:
    // Filled once, on first use.
    static const std::vector<std::string>& Paths();
};

}  // namespace seekpix
