/*
 * Takes the store of completed and saved ids through a first run, a save and a reload, comparing
 * the exact JSON text on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "core/userdata/SaveFile.h"
#include "core/userdata/UserDataManager.h"
#include "game/collection/BeautyDataStore.h"
#include "game/collection/BeautyUserData.h"

using namespace seekpix;

namespace {

TEST(BeautyDataStoreTest, KeepsEachIdOnceAndSurvivesASaveAndALoad) {
    const auto dir = std::filesystem::temp_directory_path() / ("seekpix-beauty-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The {0} in the path takes the record's name, giving BeautyUserData.json.
    UserDataManager manager((dir / "{0}.json").string(), {UserDataInfoOf<BeautyUserData>()});

    BeautyDataStore::Reset();
    manager.LoadAll();  // a first run: the record is created and saved empty
    ASSERT_NE(BeautyDataStore::Record(), nullptr);
    EXPECT_EQ(*SaveFile::ReadText((dir / "BeautyUserData.json").string()), R"({"CompletedIds":[],"SavedIds":[]})");

    // Ids keep the order in which they were first added, and the repeated 2010002 is dropped.
    BeautyDataStore::AddCompleted(2010002);
    BeautyDataStore::AddCompleted(2010001);
    BeautyDataStore::AddCompleted(2010002);
    BeautyDataStore::AddSaved(2010001);
    BeautyDataStore::AddSaved(2010001);
    manager.SaveAll();
    EXPECT_EQ(*SaveFile::ReadText((dir / "BeautyUserData.json").string()),
              R"({"CompletedIds":[2010002,2010001],"SavedIds":[2010001]})");

    // Forgets the ids in memory, so what follows can only come from the file.
    BeautyDataStore::Reset();
    manager.LoadAll();
    EXPECT_EQ(BeautyDataStore::CompletedIds(), (std::vector<std::int32_t>{2010002, 2010001}));
    EXPECT_TRUE(BeautyDataStore::IsSaved(2010001));
    EXPECT_FALSE(BeautyDataStore::IsSaved(2010002));
    EXPECT_TRUE(BeautyDataStore::IsCompleted(2010001));
    EXPECT_FALSE(BeautyDataStore::IsCompleted(2010003));
    // The store is static and would carry its ids into later tests.
    BeautyDataStore::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
