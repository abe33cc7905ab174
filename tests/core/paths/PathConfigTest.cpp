/*
 * Checks that save and log paths are built below the app's data folder and that Format puts a name
 * into their placeholder.
 */
#include "core/paths/PathConfig.h"

#include <gtest/gtest.h>

#include "core/log/LogFileWriter.h"
#include "platform/engine/Application.h"

namespace seekpix {
namespace {

TEST(PathConfigTest, PrivateFilesLieBelowTheAppDataFolderWithOnePlaceholder) {
    // The trailing slash is deliberate input: the expected paths must not contain a double one.
    plat::engine::Application::SetPersistentDataPath("/data/app/");
    EXPECT_EQ(PathConfig::SaveFileFormat(), "/data/app/UserData/{0}.json");
    EXPECT_EQ(PathConfig::Format(PathConfig::SaveFileFormat(), "SettingData"), "/data/app/UserData/SettingData.json");
    EXPECT_EQ(LogFileWriter::PathFormat(), "/data/app/Logs/{0}.log");
    EXPECT_EQ(PathConfig::Format(PathConfig::StoryVideoFormat, "intro"), "Assets/GameRes/Video/intro.mp4");
    // This pattern has no place for the argument, so "x" does not appear.
    EXPECT_EQ(PathConfig::Format(PathConfig::ItemComponentsUrl, "x"), "ui://Item_Components/");
    plat::engine::Application::Reset();
}

}  // namespace
}  // namespace seekpix
