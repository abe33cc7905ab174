/*
 * Generates C++ classes for the components of a UI package, with a member for each listed
 * controller, transition and child, and a binder that registers the classes with the toolkit's
 * object factory. Read joins two sources, the bindings JSON and the package source beside it, and
 * checks the names of components and members against the package. Its BoundPackage result is what
 * the text functions work from: they build whole files as strings, and Write puts them in place.
 * The #include lines come from HeaderPath, which must agree with where Write stores the files.
 */
#include "tools/uipkg/BindingGenerator.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/engine/Exceptions.h"
#include "platform/toolkit/PackageDescription.h"
#include "tools/uipkg/PackageSourceCompiler.h"

namespace uipkg {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;
using plat::toolkit::ObjectKind;

constexpr const char* kPackageSuffix = ".package.json";
constexpr const char* kToolkit = "plat::toolkit::";

struct ToolkitType {
    std::string type;
    std::string include;
};

// One name gives both parts, which holds only while each toolkit class sits in a header of its own
// name: GList becomes plat::toolkit::GList and platform/toolkit/GList.h.
ToolkitType Toolkit(const std::string& name) { return {kToolkit + name, "platform/toolkit/" + name + ".h"}; }

// The toolkit class that an object of the kind is built as.
ToolkitType KindType(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Component: return Toolkit("GComponent");
        case ObjectKind::Button: return Toolkit("GButton");
        case ObjectKind::Label: return Toolkit("GLabel");
        case ObjectKind::List: return Toolkit("GList");
        case ObjectKind::Image: return Toolkit("GImage");
        case ObjectKind::Graph: return Toolkit("GGraph");
        case ObjectKind::TextField: return Toolkit("GTextField");
        case ObjectKind::Loader: return Toolkit("GLoader");
        case ObjectKind::SkeletonLoader: return Toolkit("GLoader3D");
    }
    return Toolkit("GObject");
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw plat::engine::IOException("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tests run from left to right and each makes the next one valid: operator[] on a const json
// must not be given a missing key, and get<std::string> needs a string. A wrong type therefore
// ends in a FormatException that names the place, not in an exception of the JSON library.
std::string Text(const json& holder, const char* key, const std::string& where) {
    if (!holder.is_object() || !holder.contains(key) || !holder[key].is_string() || holder[key].get<std::string>().empty())
        throw plat::engine::FormatException(where + ": \"" + key + "\" must be a non-empty text");
    return holder[key].get<std::string>();
}

// A name that can stand in C++ code: letters, digits and '_', not starting with a digit.
bool IsIdentifier(const std::string& name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    // Plain ranges are used and not isalnum, whose answer depends on the locale.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Names read through here go into generated code as class names, or into paths as the folder, so
// they are held to this narrow set.
std::string Identifier(const json& holder, const char* key, const std::string& where) {
    std::string name = Text(holder, key, where);
    if (!IsIdentifier(name)) throw plat::engine::FormatException(where + ": \"" + name + "\" is not a C++ name");
    return name;
}

// The item a child is an instance of, when it is an item of this package: "src" holds its id or its
// "ui://" address.
const plat::toolkit::ItemDesc* SameItem(const plat::toolkit::PackageDescription& package, const std::string& src) {
    std::string id = src;
    const std::string own = "ui://" + package.id;
    if (src.rfind("ui://", 0) == 0) {
        if (src.rfind(own, 0) != 0) return nullptr;
        id = src.substr(own.size());
    }
    for (const auto& item : package.items)
        if (item.id == id) return &item;
    return nullptr;
}

// An unchanged file is not opened for writing, so its time stamp stays and builds that go by it do
// not compile it again.
void WriteIfChanged(const fs::path& path, const std::string& text) {
    std::error_code ignored;
    if (fs::exists(path, ignored)) {
        std::ifstream in(path, std::ios::binary);
        const std::string old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (old == text) return;
    }
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !(out << text)) throw plat::engine::IOException("cannot write " + path.string());
}

// The path is relative to the output root that Write is given, so that root must be on the include
// path of the generated code. It serves the binder's header as well as those of the classes.
std::string HeaderPath(const BoundPackage& package, const std::string& className) {
    return "ui/bindings/" + package.folder + "/" + className + ".h";
}

// One registration call in the binder, wrapped as the house style wraps long calls.
std::string Registration(const std::string& className) {
    // The length of this text, its four leading spaces included, is the indent of the second
    // argument, which puts it under the first.
    const std::string call = "    plat::toolkit::UIObjectFactory::SetPackageItemExtension(";
    return call + className + "::URL,\n" + std::string(call.size(), ' ') + "[] { return std::make_shared<" +
           className + ">(); });\n";
}

}  // namespace

BoundPackage BindingGenerator::Read(const fs::path& bindingsSource) {
    const std::string where = bindingsSource.filename().string();
    const std::string file = where;
    const std::string suffix = SourceSuffix;
    // The size test refuses a name that is the suffix alone, and keeps the unsigned subtraction
    // after it from wrapping round.
    if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
        throw plat::engine::FormatException(where + ": a bindings source is named <PackageName>" + suffix);
    const std::string packageName = file.substr(0, file.size() - suffix.size());
    const fs::path packageSource = bindingsSource.parent_path() / (packageName + kPackageSuffix);
    const plat::toolkit::PackageDescription description = PackageSourceCompiler::ReadStructure(packageSource);
    // The name taken from the file goes into the generated PackageName, by which CreateInstance
    // asks the factory for its component, so it has to be the name the package gives itself.
    if (description.name != packageName)
        throw plat::engine::FormatException(where + ": its package source names package '" + description.name + "'");

    // The last argument turns parse exceptions off; broken JSON comes back as a discarded value
    // and is reported below with the file name.
    const json root = json::parse(ReadText(bindingsSource), nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw plat::engine::FormatException(where + ": not a JSON object");
    BoundPackage package;
    package.packageName = packageName;
    package.binderName = Identifier(root, "binder", where);
    package.folder = Identifier(root, "folder", where);
    if (!root.contains("classes") || !root["classes"].is_array() || root["classes"].empty())
        throw plat::engine::FormatException(where + ": \"classes\" must be a non-empty array");

    // First every class with its item, so that a field can be typed by the class of a later one.
    std::map<std::string, std::string> classByItemId;
    std::set<std::string> classNames;
    // Runs parallel to package.classes and root["classes"]; the second pass reads all three at one
    // index, so each entry must add to both lists or throw. The pointers lead into
    // description.items, which must not change until the end.
    std::vector<const plat::toolkit::ItemDesc*> items;
    for (const json& entry : root["classes"]) {
        BoundClass bound;
        bound.className = Identifier(entry, "class", where);
        bound.componentName = Text(entry, "component", where);
        const std::string at = where + ": " + bound.className;
        if (!classNames.insert(bound.className).second) throw plat::engine::FormatException(at + " is named twice");
        // The type is part of the match, so an image that shares the component's name is not
        // taken.
        const auto item = std::find_if(description.items.begin(), description.items.end(), [&](const auto& i) {
            return i.name == bound.componentName && i.type == plat::toolkit::PackageItemType::Component;
        });
        if (item == description.items.end())
            throw plat::engine::FormatException(at + ": the package has no component '" + bound.componentName + "'");
        // Two classes on one item would share one URL, and a field of that component could be
        // typed by just one of them.
        if (!classByItemId.emplace(item->id, bound.className).second)
            throw plat::engine::FormatException(at + ": component '" + bound.componentName + "' is bound twice");
        bound.url = "ui://" + description.id + item->id;
        const ToolkitType base = KindType(item->component.extension);
        bound.baseType = base.type;
        bound.baseInclude = base.include;
        items.push_back(&*item);
        package.classes.push_back(std::move(bound));
    }

    for (std::size_t c = 0; c < package.classes.size(); ++c) {
        BoundClass& bound = package.classes[c];
        const plat::toolkit::ComponentDesc& component = items[c]->component;
        const json& entry = root["classes"][c];
        const std::string at = where + ": " + bound.className;
        // The array may be empty, unlike "classes": such a class has no members but still gets its
        // URL and registration.
        if (!entry.contains("fields") || !entry["fields"].is_array())
            throw plat::engine::FormatException(at + ": \"fields\" must be an array of member names");
        std::set<std::string> seen;
        for (const json& value : entry["fields"]) {
            if (!value.is_string() || !IsIdentifier(value.get<std::string>()))
                throw plat::engine::FormatException(at + ": every field is the name of a member, usable in C++");
            BoundField field;
            field.name = value.get<std::string>();
            if (!seen.insert(field.name).second)
                throw plat::engine::FormatException(at + ": field '" + field.name + "' is named twice");
            // Controllers, transitions and children share one set of names here, as each becomes a
            // member m_ plus the name. The count tells a missing name (0) from an ambiguous one (2
            // or more). Since take overwrites the field at each match, the field is kept only at a
            // count of 1.
            int found = 0;
            auto take = [&](BoundField::Source source, const ToolkitType& type) {
                ++found;
                field.source = source;
                field.type = type.type;
                field.include = type.include;
            };
            for (const auto& controller : component.controllers)
                if (controller.name == field.name) take(BoundField::Source::Controller, Toolkit("Controller"));
            for (const auto& transition : component.transitions)
                if (transition.name == field.name) take(BoundField::Source::Transition, Toolkit("Transition"));
            for (const auto& child : component.children) {
                if (child.name != field.name) continue;
                take(BoundField::Source::Child, KindType(child.kind));
                // Only these kinds are looked up as instances of a bound class; the others keep
                // the toolkit type set by take.
                const bool instance = child.kind == ObjectKind::Component || child.kind == ObjectKind::Button ||
                                      child.kind == ObjectKind::Label;
                // A child from another package gives null here and stays GComponent, GButton or
                // GLabel. One whose src is item a7, bound to a class Card, is typed as Card and
                // includes its generated header, whether Card comes earlier or later in the
                // source.
                if (const auto* item = instance ? SameItem(description, child.src) : nullptr) {
                    const auto it = classByItemId.find(item->id);
                    if (it != classByItemId.end()) {
                        field.type = it->second;
                        field.include = HeaderPath(package, it->second);
                    }
                }
            }
            if (found == 0)
                throw plat::engine::FormatException(at + ": component '" + bound.componentName + "' has no member '" +
                                                    field.name + "'");
            if (found > 1)
                throw plat::engine::FormatException(at + ": '" + field.name +
                                                    "' names more than one member of component '" +
                                                    bound.componentName + "'");
            bound.fields.push_back(std::move(field));
        }
    }
    return package;
}

std::string BindingGenerator::HeaderText(const BoundPackage& package, const BoundClass& bound) {
    // Sets drop repeats and sort, so two GImage fields give one #include. The base class's header
    // is in from the start, since a class without fields needs it as well.
    std::set<std::string> toolkitIncludes{bound.baseInclude};
    std::set<std::string> classIncludes;
    // The prefix that Toolkit puts on its paths sorts an include into one group or the other; the
    // headers of generated classes start with ui/.
    for (const auto& field : bound.fields)
        (field.include.rfind("platform/", 0) == 0 ? toolkitIncludes : classIncludes).insert(field.include);
    std::ostringstream out;
    out << "#pragma once\n"
        << "// Component " << bound.componentName << " of package " << package.packageName
        << ", generated by uipkg from the package's sources.\n"
        << "// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.\n"
        << "#include <memory>\n\n";
    for (const auto& include : toolkitIncludes) out << "#include \"" << include << "\"\n";
    for (const auto& include : classIncludes) out << "#include \"" << include << "\"\n";
    out << "\nnamespace seekpix {\n\n"
        << "class " << bound.className << " : public " << bound.baseType << " {\n"
        << "public:\n"
        << "    static constexpr const char* URL = \"" << bound.url << "\";\n"
        << "    static constexpr const char* PackageName = \"" << package.packageName << "\";\n"
        << "    static constexpr const char* ComponentName = \"" << bound.componentName << "\";\n\n";
    for (const auto& field : bound.fields) out << "    std::shared_ptr<" << field.type << "> m_" << field.name << ";\n";
    if (!bound.fields.empty()) out << "\n";
    out << "    // The component built by the object factory; null when it cannot be built, InvalidCastException when\n"
        << "    // the factory gives another class.\n"
        << "    static std::shared_ptr<" << bound.className << "> CreateInstance();\n\n"
        << "    " << bound.className << "() = default;\n\n"
        << "    void OnConstruct() override;\n"
        << "};\n\n"
        << "}  // namespace seekpix\n";
    return out.str();
}

std::string BindingGenerator::SourceText(const BoundPackage& package, const BoundClass& bound) {
    std::ostringstream out;
    out << "#include \"" << HeaderPath(package, bound.className) << "\"\n\n"
        << "#include \"platform/toolkit/UIObjectFactory.h\"\n\n"
        << "namespace seekpix {\n\n"
        << "std::shared_ptr<" << bound.className << "> " << bound.className << "::CreateInstance() {\n"
        << "    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);\n"
        << "    return plat::toolkit::CastObject<" << bound.className << ">(object, \"component\");\n"
        << "}\n\n"
        << "void " << bound.className << "::OnConstruct() {\n"
        << "    " << bound.baseType << "::OnConstruct();\n";
    // The base class's OnConstruct is emitted ahead of these lookups, so its part of the setup is
    // done before a field is fetched. The m_ names must match those declared by HeaderText.
    for (const auto& field : bound.fields) {
        out << "    m_" << field.name << " = ";
        switch (field.source) {
            case BoundField::Source::Controller: out << "GetController"; break;
            case BoundField::Source::Transition: out << "GetTransition"; break;
            // The type is the one chosen in Read. For a child of a generated class this counts on
            // BindAll having run, which registers the class that the child is to be built as.
            case BoundField::Source::Child: out << "GetChildAs<" << field.type << ">"; break;
        }
        out << "(\"" << field.name << "\");\n";
    }
    out << "}\n\n"
        << "}  // namespace seekpix\n";
    return out.str();
}

std::string BindingGenerator::BinderHeaderText(const BoundPackage& package) {
    std::ostringstream out;
    out << "#pragma once\n"
        << "// Registers the component classes of package " << package.packageName
        << " with the toolkit's object factory, so that every\n"
        << "// component built from the package, nested ones included, is an instance of its class. Generated by\n"
        << "// uipkg from the package's sources.\n\n"
        << "namespace seekpix {\n\n"
        << "class " << package.binderName << " {\n"
        << "public:\n"
        << "    static void BindAll();\n\n"
        << "    " << package.binderName << "() = default;\n"
        << "};\n\n"
        << "}  // namespace seekpix\n";
    return out.str();
}

std::string BindingGenerator::BinderSourceText(const BoundPackage& package) {
    // The includes come out sorted, while BindAll registers the classes in the order of the
    // source.
    std::set<std::string> includes;
    for (const auto& bound : package.classes) includes.insert(HeaderPath(package, bound.className));
    std::ostringstream out;
    out << "#include \"" << HeaderPath(package, package.binderName) << "\"\n\n"
        << "#include \"platform/toolkit/UIObjectFactory.h\"\n";
    for (const auto& include : includes) out << "#include \"" << include << "\"\n";
    out << "\nnamespace seekpix {\n\n"
        << "void " << package.binderName << "::BindAll() {\n";
    for (const auto& bound : package.classes) out << Registration(bound.className);
    out << "}\n\n"
        << "}  // namespace seekpix\n";
    return out.str();
}

std::vector<fs::path> BindingGenerator::Write(const BoundPackage& package, const fs::path& outputRoot) {
    std::vector<fs::path> written;
    // Each path is recorded whether or not the file changed, so the result names the full set: two
    // classes give six files, the binder's two last.
    auto put = [&](const std::string& name, const std::string& text) {
        const fs::path path = outputRoot / "ui" / "bindings" / package.folder / name;
        WriteIfChanged(path, text);
        written.push_back(path);
    };
    for (const auto& bound : package.classes) {
        put(bound.className + ".h", HeaderText(package, bound));
        put(bound.className + ".cpp", SourceText(package, bound));
    }
    put(package.binderName + ".h", BinderHeaderText(package));
    put(package.binderName + ".cpp", BinderSourceText(package));
    return written;
}

}  // namespace uipkg
