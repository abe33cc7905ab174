#pragma once
// The UI layer over the game's real content: the package sources of content/ui compiled and written into
// bundles, and the tables the game reads compiled from content/tables, in one streaming-assets folder per
// test program. Each test starts from a clean toolkit, fresh managers, no pending timers and the table rows
// as shipped, and leaves no screen controller or data holder registered behind it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/UIConfig.h"

namespace uitest {

// Where the bundles were written; also holds a template bundle "uitest_fx" with a bare template at
// TemplatePath and, at the game's own paths, the content's templates of the tap effect, the guide hand, the
// two login intros, the loading curtain and the completion effect, whose skeletal animations name the
// content's skeletons (under SkeletonFolder), and the first level's picture. Skeleton descriptions load
// through the game's loader.
const std::filesystem::path& StreamingFolder();
inline constexpr const char* TemplatePath = "Assets/GameRes/Fx/GuideHand";
inline constexpr const char* SkeletonFolder = "skeletons/";

class UILayerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the UI panel rows (before the UI manager's Init).
    static void SetUIRows(const std::vector<seekpix::UIConfigData>& rows);
    static seekpix::UIConfigData Row(int id, const std::string& name, int layer, int windowType, int showMode,
                                     const std::string& package, const std::string& component, int destroyMode);

    std::vector<std::string> errors;

private:
    int logToken_ = 0;
};

}  // namespace uitest
