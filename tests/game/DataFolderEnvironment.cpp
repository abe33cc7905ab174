// The game test program's one data folder. The user-data manager is made once per process, with the save
// folder and the record classes known at that moment, so it is made here before any test runs: with the
// game's own list of records, over a temporary folder that tests empty as they need.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/DataFolderEnvironment.h"
#include "core/userdata/UserDataManager.h"
#include "game/startup/AppBootstrap.h"
#include "platform/engine/Application.h"

namespace gametest {

const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("seekpix-game-data-" + std::to_string(::getpid()));
    return folder;
}

void EmptyUserData() {
    std::filesystem::remove_all(DataFolder() / "UserData");
}

namespace {

class DataFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        plat::engine::Application::SetPersistentDataPath(DataFolder().string());
        seekpix::AppBootstrap::ListRecordClasses();
        // Made now, while the folder is set: the engine's test resets return the data path to the default.
        seekpix::UserDataManager::Instance();
    }
    void TearDown() override { std::filesystem::remove_all(DataFolder()); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new DataFolderEnvironment);

}  // namespace
}  // namespace gametest
