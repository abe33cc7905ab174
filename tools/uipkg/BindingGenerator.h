#pragma once
// Writes the bound component classes and the binder of one UI package, from the package's own sources.
//
// "<PackageName>.bindings.json", beside the package source, names the binder, the code folder and, for each
// bound component, its class and the members (controllers, children, transitions) that are the class's
// fields, in declaration order:
//
//     {"binder": "FinishPackageBinder", "folder": "finish",
//      "classes": [{"class": "FinishPanelCom", "component": "FinishPanel", "fields": ["bg", "show"]}]}
//
// Everything else comes from "<PackageName>.package.json": the package's name and id, each class's item
// address and base kind, and each field's kind (a controller, a transition, or the child's kind; a child that
// is an instance of a bound component of the package has that component's class). What the package source
// says of images, art and layout plays no part, so redrawing or restyling a package never changes the code.
#include <filesystem>
#include <string>
#include <vector>

namespace uipkg {

struct BoundField {
    enum class Source { Controller, Transition, Child };
    std::string name;  // the member's name in the package; the field is "m_" + name
    Source source = Source::Child;
    std::string type;     // the C++ type the field points to
    std::string include;  // the header that declares it
};

struct BoundClass {
    std::string className;
    std::string componentName;
    std::string url;        // "ui://" + package id + item id
    std::string baseType;   // plat::toolkit::GComponent, GButton or GLabel
    std::string baseInclude;
    std::vector<BoundField> fields;
};

struct BoundPackage {
    std::string packageName;
    std::string binderName;
    std::string folder;  // the classes' headers are "ui/bindings/<folder>/<Class>.h"
    std::vector<BoundClass> classes;
};

class BindingGenerator {
public:
    static constexpr const char* SourceSuffix = ".bindings.json";

    // The package's bindings, checked against its package source (the file beside it with the same package
    // name); a member the component lacks, a name shared by two members, or a class named twice raise
    // plat::engine::FormatException naming the file.
    static BoundPackage Read(const std::filesystem::path& bindingsSource);

    // Writes every class's header and source and the binder's into outputRoot/ui/bindings/<folder>/; a file
    // whose text is unchanged is left as it is, so that its users are not rebuilt. Returns the files.
    static std::vector<std::filesystem::path> Write(const BoundPackage& package,
                                                    const std::filesystem::path& outputRoot);

    static std::string HeaderText(const BoundPackage& package, const BoundClass& bound);
    static std::string SourceText(const BoundPackage& package, const BoundClass& bound);
    static std::string BinderHeaderText(const BoundPackage& package);
    static std::string BinderSourceText(const BoundPackage& package);
};

}  // namespace uipkg
