// The binding generator reads what it binds from the package source: kinds, addresses and nested classes
// follow the source, and nothing about images or layout reaches the code.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Exceptions.h"
#include "tools/uipkg/BindingGenerator.h"

namespace {

namespace fs = std::filesystem;
using uipkg::BindingGenerator;

// A package with a button component and a panel that holds one instance of it, an image and a list.
std::string Package(const std::string& buttonImage = "knob", const std::string& extraChild = "") {
    // The text is joined from pieces. buttonImage becomes the src of the bg child, and extraChild
    // goes in front of bg in the same array, so a value that is not empty must end with a comma.
    // The label's src names another package id than abcd1234, so nothing in this package describes
    // it, whereas the src of ok names the TestButton component above.
    return R"({"id": "abcd1234", "name": "Panel_Test", "items": [
      {"id": "i1", "name": "knob", "type": "image", "file": "knob.png"},
      {"id": "i2", "name": "knob_down", "type": "image", "file": "knob_down.png"},
      {"id": "c1", "name": "TestButton", "type": "component", "component": {"extension": "button",
        "width": 10, "height": 10, "controllers": [{"name": "button", "pages": ["up", "down"]}],
        "children": [)" + extraChild + R"({"kind": "image", "name": "bg", "src": ")" + buttonImage + R"(",
          "width": 10, "height": 10}]}},
      {"id": "c2", "name": "TestPanel", "type": "component", "component": {"width": 100, "height": 100,
        "children": [{"kind": "button", "name": "ok", "src": "TestButton", "width": 10, "height": 10},
                     {"kind": "label", "name": "counter", "src": "ui://zzzz9999a06", "width": 10, "height": 10},
                     {"kind": "list", "name": "rows", "width": 10, "height": 10}],
        "transitions": [{"name": "show", "items": []}]}}]})";
}

// The fields cover a controller (button), a transition (show) and several kinds of children. The
// panel's fields are deliberately out of package order: there the children run ok, counter, rows.
constexpr const char* kBindings = R"({"binder": "TestPackageBinder", "folder": "test", "classes": [
    {"class": "TestButtonCom", "component": "TestButton", "fields": ["button", "bg"]},
    {"class": "TestPanelCom", "component": "TestPanel", "fields": ["show", "rows", "ok", "counter"]}]})";

// Gives each test a folder of its own, into which Read writes a package and its bindings as real
// files, because the generator works from a path. AllText then turns the result into one string,
// so that two runs can be compared whole.
class BindingGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep tests that run at the same time from
        // overwriting each other's files.
        dir = fs::temp_directory_path() / ("seekpix-bindings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Both files are replaced on each call, so a test can read several variants in turn. The
    // streams are temporaries that close at the end of their statements, which puts the text on
    // disk before the generator opens it. Only the bindings path is handed over; the package
    // source lies beside it under the same stem.
    uipkg::BoundPackage Read(const std::string& package, const std::string& bindings = kBindings) {
        std::ofstream(dir / "Panel_Test.package.json") << package;
        std::ofstream(dir / "Panel_Test.bindings.json") << bindings;
        return BindingGenerator::Read(dir / "Panel_Test.bindings.json");
    }
    // Joins the binder's header and source with those of each class, so a difference in any
    // generated text makes two results unequal.
    std::string AllText(const uipkg::BoundPackage& p) {
        std::string text = BindingGenerator::BinderHeaderText(p) + BindingGenerator::BinderSourceText(p);
        for (const auto& c : p.classes) text += BindingGenerator::HeaderText(p, c) + BindingGenerator::SourceText(p, c);
        return text;
    }

    fs::path dir;
};

TEST_F(BindingGeneratorTest, KindsAddressesAndNestedClassesComeFromThePackageSource) {
    const auto p = Read(Package());
    // An assertion that stops the test, because the lines below index both classes.
    ASSERT_EQ(p.classes.size(), 2u);
    const auto& button = p.classes[0];
    EXPECT_EQ(button.url, "ui://abcd1234c1");
    EXPECT_EQ(button.baseType, "plat::toolkit::GButton");
    const auto& panel = p.classes[1];
    EXPECT_EQ(panel.baseType, "plat::toolkit::GComponent");
    // Declaration order is the bindings' order, not the package's.
    const std::pair<const char*, const char*> expected[] = {{"show", "plat::toolkit::Transition"},
                                                            {"rows", "plat::toolkit::GList"},
                                                            {"ok", "TestButtonCom"},
                                                            {"counter", "plat::toolkit::GLabel"}};
    // The sizes must match before the loop, which indexes the expected array by the panel's field
    // count.
    ASSERT_EQ(panel.fields.size(), std::size(expected));
    for (std::size_t i = 0; i < panel.fields.size(); ++i) {
        EXPECT_EQ(panel.fields[i].name, expected[i].first);
        EXPECT_EQ(panel.fields[i].type, expected[i].second);
    }
    const std::string source = BindingGenerator::SourceText(p, panel);
    // A child whose component is bound itself is fetched as the generated class, not as a plain
    // GButton; a transition has its own lookup. Both go by name, and the member is that name with
    // m_ in front.
    EXPECT_NE(source.find("m_ok = GetChildAs<TestButtonCom>(\"ok\");"), std::string::npos) << source;
    EXPECT_NE(source.find("m_show = GetTransition(\"show\");"), std::string::npos) << source;
    // The header of the nested class has to be included, and the test part of its path comes from
    // the folder value in the bindings.
    EXPECT_NE(BindingGenerator::HeaderText(p, panel).find("#include \"ui/bindings/test/TestButtonCom.h\""),
              std::string::npos);
}

TEST_F(BindingGeneratorTest, RedrawingOrDecoratingAPackageLeavesTheCodeAsItIs) {
    // The output for the unchanged package is the reference for both comparisons.
    const std::string before = AllText(Read(Package()));
    EXPECT_EQ(AllText(Read(Package("knob_down"))), before) << "another image";
    // Goes in ahead of bg and moves it from the first child to the second, so code that addressed
    // children by position would change here. The trailing comma joins it to bg in the array.
    const std::string pressedFace = R"({"kind": "image", "name": "bgDown", "src": "knob_down", "width": 10,
                                        "height": 10},)";
    EXPECT_EQ(AllText(Read(Package("knob", pressedFace))), before) << "a child that is no field";
}

TEST_F(BindingGeneratorTest, RefusesBindingsThatDisagreeWithThePackage) {
    // Each entry breaks one rule and is otherwise well formed, so a refusal can be put down to
    // that rule. The package stays valid throughout.
    const struct {
        const char* what;
        std::string bindings;
    } cases[] = {
        {"a member the component lacks",
         R"({"binder": "B", "folder": "test", "classes": [{"class": "XCom", "component": "TestButton", "fields": ["nope"]}]})"},
        {"a component the package lacks",
         R"({"binder": "B", "folder": "test", "classes": [{"class": "XCom", "component": "Gone", "fields": []}]})"},
        {"a class named twice",
         R"({"binder": "B", "folder": "test", "classes": [{"class": "XCom", "component": "TestButton", "fields": []},
             {"class": "XCom", "component": "TestPanel", "fields": []}]})"},
        {"a field named twice",
         R"({"binder": "B", "folder": "test", "classes": [{"class": "XCom", "component": "TestButton",
             "fields": ["bg", "bg"]}]})"},
        {"a name that is no C++ name",
         R"({"binder": "B-1", "folder": "test", "classes": [{"class": "XCom", "component": "TestButton", "fields": []}]})"},
        {"no classes", R"({"binder": "B", "folder": "test", "classes": []})"},
    };
    // The description is printed when a case fails to throw, as the loop alone would not show
    // which one it was.
    for (const auto& c : cases) EXPECT_THROW(Read(Package(), c.bindings), plat::engine::FormatException) << c.what;
    // A name that is a controller and a child at once is ambiguous.
    const std::string twin = R"({"kind": "image", "name": "button", "src": "knob", "width": 1, "height": 1},)";
    // Here the bindings are the valid ones and the package is at fault: button is already the
    // component's controller, the extra image takes the same name, and the bindings ask for a
    // field called button.
    EXPECT_THROW(Read(Package("knob", twin)), plat::engine::FormatException);
}

}  // namespace
