#pragma once
// The game module's tests over a clean engine: the level, item and picture tables hold only the rows a
// test puts in, level placement files come from a bundle the test writes, and every event a test names is
// recorded in broadcast order.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigFileSource.h"
#include "config/tables/BeautyConfig.h"
#include "config/tables/LevelConfig.h"
#include "config/tables/LevelItemConfig.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventCenter.h"
#include "core/assets/ResourceTestBundles.h"
#include "core/paths/PathConfig.h"
#include "game/collection/BeautyDataStore.h"
#include "game/game/LevelInfoType.h"
#include "platform/engine/Debug.h"

namespace gametest {

// Every table file reads as a table without rows, so each test fills exactly the rows it needs.
inline seekpix::ConfigFileSource::Bytes EmptyTable() { return {4, 0, 0, 0, 0, 0, 0, 0}; }

class GameFixture : public resourcetest::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        seekpix::ConfigFileSource::SetLoader([](const std::string&) { return std::optional(EmptyTable()); });
        seekpix::LevelConfig::Instance().Rows.clear();
        seekpix::LevelItemConfig::Instance().Rows.clear();
        seekpix::BeautyConfig::Instance().Rows.clear();
        seekpix::BeautyDataStore::Reset();
        logToken_ = plat::engine::Debug::AddLogMessageReceivedThreaded(
            [this](const std::string& message, const std::string&, plat::engine::LogType) { log.push_back(message); });
    }
    void TearDown() override {
        plat::engine::Debug::RemoveLogMessageReceivedThreaded(logToken_);
        seekpix::AudioManager::DestroyInstance();
        seekpix::ConfigFileSource::SetLoader(nullptr);
        seekpix::BeautyDataStore::Reset();
        ResourceFixture::TearDown();
    }

    // A level row and the rows of its picture and items.
    static std::shared_ptr<seekpix::LevelConfigData> PutLevel(std::int32_t id, std::int32_t number, std::int32_t pictureId,
                                                             std::vector<std::int32_t> items, std::string file = {}) {
        auto row = std::make_shared<seekpix::LevelConfigData>();
        row->Id = id;
        row->LevelIndex = number;
        row->PictureId = pictureId;
        row->ItemIds = items;
        row->LevelFile = file.empty() ? "level_" + std::to_string(id) : file;
        seekpix::LevelConfig::Instance().Rows.Put(id, row);
        auto picture = std::make_shared<seekpix::BeautyConfigData>();
        picture->Id = pictureId;
        picture->PictureName = "beauty_" + std::to_string(pictureId);
        seekpix::BeautyConfig::Instance().Rows.Put(pictureId, picture);
        for (std::int32_t item : items) {
            if (item == 0) continue;
            auto itemRow = std::make_shared<seekpix::LevelItemConfigData>();
            itemRow->Id = item;
            itemRow->Name = "item " + std::to_string(item);
            itemRow->SceneSprite = "item_" + std::to_string(item);
            itemRow->IconSprite = "icon_" + std::to_string(item);
            seekpix::LevelItemConfig::Instance().Rows.Put(item, itemRow);
        }
        return row;
    }

    // Placement files by level file name, in one bundle with the manifest; call once per test.
    void WritePlacements(const std::vector<std::pair<std::string, std::string>>& files) {
        resourcetest::BundleBuilder bundle;
        for (const auto& [name, text] : files) {
            const std::string path = seekpix::PathConfig::Format(seekpix::PathConfig::LevelDataFormat, name);
            bundle.Text(std::string(seekpix::BundlePathConfig::AssetNameOf(path)), text);
            List(path, "levels.ab");
        }
        WriteBundle("levels.ab", bundle);
        Init();
    }

    std::vector<std::string> log;

private:
    int logToken_ = 0;
};

// The events of the level model and the rules, as "name(arguments)", in broadcast order.
class EventRecorder {
public:
    EventRecorder() {
        seekpix::EventCenter::AddListener(seekpix::EventId::Game_UpdateLevelInfo, this, &EventRecorder::OnLevelInfo);
        seekpix::EventCenter::AddListener(seekpix::EventId::Game_LevelCompleted, this, &EventRecorder::OnCompleted);
        seekpix::EventCenter::AddListener(seekpix::EventId::Game_UpdateNewLevelInfo, this, &EventRecorder::OnNewLevel);
    }
    ~EventRecorder() {
        seekpix::EventCenter::RemoveListener(seekpix::EventId::Game_UpdateLevelInfo, this, &EventRecorder::OnLevelInfo);
        seekpix::EventCenter::RemoveListener(seekpix::EventId::Game_LevelCompleted, this, &EventRecorder::OnCompleted);
        seekpix::EventCenter::RemoveListener(seekpix::EventId::Game_UpdateNewLevelInfo, this, &EventRecorder::OnNewLevel);
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    std::vector<std::string> events;
    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    void OnLevelInfo(std::int32_t id, seekpix::LevelInfoType type) {
        static const char* const names[] = {"HeartNum", "ItemNum", "Retry"};
        events.push_back("UpdateLevelInfo(" + std::to_string(id) + "," + names[static_cast<int>(type)] + ")");
    }
    void OnCompleted(std::int32_t id) { events.push_back("LevelCompleted(" + std::to_string(id) + ")"); }
    void OnNewLevel() { events.push_back("UpdateNewLevelInfo"); }
};

}  // namespace gametest
