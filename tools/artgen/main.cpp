// seekpix_artgen: the content pipeline's art generator. One step per call, so that the build runs the
// steps in parallel and redoes only the ones whose sources changed:
//   seekpix_artgen item      --source FILE --sprite NAME --scene PNG --icon PNG
//   seekpix_artgen picture   --art DIR --tables DIR --picture NAME --out JPG
//   seekpix_artgen placement --art DIR --tables DIR --picture NAME --sprites DIR --out JSON
//   seekpix_artgen preview   --art DIR --tables DIR --picture NAME --image JPG --placement JSON
//                            --sprites DIR --icons DIR --out PNG
//   seekpix_artgen story     --photo FILE --out JPG
//   seekpix_artgen video     --pictures JPG,JPG,... --seconds S --out MP4
//   seekpix_artgen ui        --out DIR
//   seekpix_artgen skeletons --out DIR
//   seekpix_artgen icon      --out PNG
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/artgen/ArtRecipes.h"
#include "tools/artgen/LevelArt.h"
#include "tools/artgen/SkeletonArt.h"
#include "tools/artgen/StoryArt.h"
#include "tools/artgen/UiArt.h"

int main(int argc, char** argv) {
    if (argc < 2 || (argc - 2) % 2 != 0) {
        std::fprintf(stderr, "usage: seekpix_artgen item|picture|placement|preview|story|video|ui|skeletons|icon --option value ...\n");
        return 2;
    }
    const std::string step = argv[1];
    std::map<std::string, std::string> options;
    for (int i = 2; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    auto option = [&](const std::string& name) {
        auto found = options.find(name);
        if (found == options.end()) throw std::runtime_error("seekpix_artgen " + step + " needs " + name);
        return found->second;
    };
    try {
        if (step == "item") {
            artgen::ItemRecipe item;
            item.Sprite = option("--sprite");
            item.Source = option("--source");
            artgen::LevelArt::WriteItem(item, option("--scene"), option("--icon"));
        } else if (step == "picture") {
            const auto recipes = artgen::ArtRecipes::Read(option("--art"), option("--tables"));
            artgen::LevelArt::WritePicture(recipes, recipes.LevelOfPicture(option("--picture")), option("--out"));
        } else if (step == "placement") {
            const auto recipes = artgen::ArtRecipes::Read(option("--art"), option("--tables"));
            artgen::LevelArt::WritePlacement(recipes.LevelOfPicture(option("--picture")), option("--sprites"),
                                             option("--out"));
        } else if (step == "preview") {
            const auto recipes = artgen::ArtRecipes::Read(option("--art"), option("--tables"));
            artgen::LevelArt::WritePreview(recipes.LevelOfPicture(option("--picture")), option("--image"),
                                           option("--placement"), option("--sprites"), option("--icons"),
                                           option("--out"));
        } else if (step == "story") {
            artgen::StoryArt::WritePicture(option("--photo"), option("--out"));
        } else if (step == "video") {
            std::vector<std::filesystem::path> pictures;
            std::stringstream list(option("--pictures"));
            for (std::string p; std::getline(list, p, ',');) pictures.emplace_back(p);
            artgen::StoryArt::WriteVideo(pictures, std::stod(option("--seconds")), option("--out"));
        } else if (step == "ui") {
            artgen::UiArt::WriteAll(option("--out"));
        } else if (step == "skeletons") {
            artgen::SkeletonArt::WriteAll(option("--out"));
        } else if (step == "icon") {
            artgen::AppIcon::Write(option("--out"));
        } else {
            std::fprintf(stderr, "seekpix_artgen: unknown step %s\n", step.c_str());
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "seekpix_artgen %s: %s\n", step.c_str(), e.what());
        return 1;
    }
    return 0;
}
