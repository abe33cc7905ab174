// seekpix_uipreview: a headless look at views of the compiled UI packages on their art, without the game
// around them, for checking the art (texts, sizes, states) as a player would see it.
//   seekpix_uipreview --ui DIR --fonts DIR --out PNG
//                     { --add Package/Component@X,Y  [--text child.child=Text] [--select child.child] }
// --ui is the staging folder of compiled packages (one sub-folder per package folder), --fonts the subset
// fonts. Each --text or --select applies to the view added last: a text field's text, or a button's or
// label's title, found by child names from the view; --select sets a button's selected state.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/sdl/FontFiles.h"
#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/HeadlessCapture.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"

namespace fs = std::filesystem;
using namespace plat::toolkit;

namespace {

std::shared_ptr<GObject> Find(const std::shared_ptr<GObject>& root, const std::string& path) {
    std::shared_ptr<GObject> at = root;
    std::stringstream parts(path);
    for (std::string name; std::getline(parts, name, '.');) {
        auto component = std::dynamic_pointer_cast<GComponent>(at);
        at = component ? component->GetChild(name) : nullptr;
        if (!at) throw std::runtime_error("no child " + path);
    }
    return at;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string ui, fontDir, out;
        std::vector<std::pair<std::string, std::string>> steps;
        for (int i = 1; i + 1 < argc; i += 2) {
            const std::string key = argv[i], value = argv[i + 1];
            if (key == "--ui") ui = value;
            else if (key == "--fonts") fontDir = value;
            else if (key == "--out") out = value;
            else steps.emplace_back(key, value);
        }
        if (ui.empty() || fontDir.empty() || out.empty()) {
            std::fprintf(stderr, "usage: seekpix_uipreview --ui DIR --fonts DIR --out PNG {--add P/C@X,Y [--text a.b=T] [--select a.b]}\n");
            return 2;
        }
        // Every package of every folder, the common one first since the others name its items.
        std::vector<fs::path> folders;
        for (const auto& entry : fs::directory_iterator(ui))
            if (entry.is_directory()) folders.push_back(entry.path());
        std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
            const bool ac = a.filename() == "Panel_Common", bc = b.filename() == "Panel_Common";
            return ac != bc ? ac : a < b;
        });
        for (const fs::path& folder : folders)
            for (const auto& file : fs::directory_iterator(folder))
                if (file.path().extension() == ".uipkg")
                    UIPackage::AddPackageFromFolder(folder.string(), file.path().stem().string());

        GRoot& root = GRoot::inst();
        root.SetScreenSize(1080, 1920);
        root.SetContentScaleFactor(1080, 1920);
        auto fonts = std::make_unique<plat::sdl::FontSet>();
        if (!plat::sdl::FontFiles::LoadFromDirectory(*fonts, fontDir)) throw std::runtime_error("no fonts in " + fontDir);

        std::shared_ptr<GObject> last;
        for (const auto& [key, value] : steps) {
            if (key == "--add") {
                const auto at = value.find('@'), slash = value.find('/'), comma = value.find(',', at);
                if (slash == std::string::npos || at == std::string::npos || comma == std::string::npos)
                    throw std::runtime_error("--add wants Package/Component@X,Y: " + value);
                last = UIObjectFactory::CreateObject(value.substr(0, slash), value.substr(slash + 1, at - slash - 1));
                if (!last) throw std::runtime_error("no component " + value.substr(0, at));
                last->SetXY(std::stof(value.substr(at + 1, comma - at - 1)), std::stof(value.substr(comma + 1)));
                root.AddChild(last);
            } else if (key == "--text" && last) {
                const auto eq = value.find('=');
                auto target = Find(last, value.substr(0, eq));
                const std::string text = value.substr(eq + 1);
                if (auto field = std::dynamic_pointer_cast<GTextField>(target)) field->SetText(text);
                else if (auto button = std::dynamic_pointer_cast<GButton>(target)) button->SetTitle(text);
                else if (auto label = std::dynamic_pointer_cast<GLabel>(target)) label->SetTitle(text);
                else throw std::runtime_error(value + ": not a text, button or label");
            } else if (key == "--select" && last) {
                auto button = std::dynamic_pointer_cast<GButton>(Find(last, value));
                if (!button) throw std::runtime_error(value + ": not a button");
                button->SetSelected(true);
            } else {
                throw std::runtime_error("unknown option " + key);
            }
        }
        root.Advance(0);
        plat::sdl::HeadlessCapture capture(std::move(fonts), &root);
        if (!capture.Capture(out)) throw std::runtime_error("cannot write " + out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "seekpix_uipreview: %s\n", e.what());
        return 1;
    }
    return 0;
}
