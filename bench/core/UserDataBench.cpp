// UserDataManager::SaveAll of realistic records against two floors: the same bytes written to the same files
// with one write each, no temporary file, no flush (what the bytes cost); and the same files replaced crash-
// safely by hand, each through a temporary file, fsync and rename, with one folder fsync for all (what the
// crash guarantee costs at the least). SaveAll with every record changed is held to the second; SaveAll with
// nothing changed must write no file at all ("files_written" counts the files replaced during the run).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/userdata/GameSettings.h"
#include "core/userdata/MainViewData.h"
#include "core/userdata/SettingData.h"
#include "platform/engine/JsonUtility.h"
#include "core/userdata/UserDataManager.h"
#include "core/userdata/UserDataRegistry.h"

namespace {

namespace fs = std::filesystem;
using namespace seekpix;

// Records the size of the later modules' ones: a collection of 300 picture ids, shop and ad counters.
class BenchPictureData : public UserData<BenchPictureData> {
public:
    std::vector<int> Completed;
    std::vector<int> Saved;
    static constexpr auto JsonFields() {
        return std::make_tuple(plat::engine::JsonField("Completed", &BenchPictureData::Completed),
                               plat::engine::JsonField("Saved", &BenchPictureData::Saved));
    }
    static UserDataInfoAttribute UserDataInfo() { return {.FileName = "BeautyUserData", .Priority = -1}; }
    std::string Name() override { return "BeautyUserData"; }
    void SetDefaults() override {}
    void Collect() override {}
    void Apply() override {}
};

class BenchCounterData : public UserData<BenchCounterData> {
public:
    std::vector<int> Counts;
    std::string Day = "2026-12-30";
    static constexpr auto JsonFields() {
        return std::make_tuple(plat::engine::JsonField("Counts", &BenchCounterData::Counts),
                               plat::engine::JsonField("Day", &BenchCounterData::Day));
    }
    static UserDataInfoAttribute UserDataInfo() { return {.FileName = "UserADData"}; }
    std::string Name() override { return "UserADData"; }
    void SetDefaults() override {}
    void Collect() override {}
    void Apply() override {}
};

struct Fixture {
    fs::path dir = fs::temp_directory_path() / ("seekpix-userdata-bench-" + std::to_string(::getpid()));
    std::unique_ptr<UserDataManager> manager;

    Fixture() {
        fs::remove_all(dir);
        for (int i = 0; i < 300; ++i) BenchPictureData::Instance()->Completed.push_back(100000 + i);
        for (int i = 0; i < 40; ++i) BenchPictureData::Instance()->Saved.push_back(100000 + i * 7);
        for (int i = 0; i < 12; ++i) BenchCounterData::Instance()->Counts.push_back(i * 3);
        auto main = std::make_shared<MainViewData>();
        main->LevelCounter = 321;
        main->RevenueTotal = 12.75;
        main->ResList = {{4010001, 12840}, {4010002, 17}};
        main->Cohort = "B";
        MainViewData::Instance() = main;
        GameSettings::SetUserName("Player0815");
        UserDataRegistry::Clear();
        UserDataRegistry::Add<BenchPictureData>();
        UserDataRegistry::Add<MainViewData>();
        UserDataRegistry::Add<SettingData>();
        UserDataRegistry::Add<BenchCounterData>();
        manager = std::make_unique<UserDataManager>((dir / "{0}.json").string(), UserDataRegistry::Found());
        manager->SaveAll();
    }
    ~Fixture() { fs::remove_all(dir); }

    std::vector<std::pair<std::string, std::string>> Files() const {
        std::vector<std::pair<std::string, std::string>> files;
        files.emplace_back(manager->PathOf("BeautyUserData"), plat::engine::JsonUtility::ToJson(*BenchPictureData::Instance()));
        files.emplace_back(manager->PathOf("MainViewData"), plat::engine::JsonUtility::ToJson(*MainViewData::Instance()));
        files.emplace_back(manager->PathOf("SettingData"), plat::engine::JsonUtility::ToJson(*GameSettings::ToData()));
        files.emplace_back(manager->PathOf("UserADData"), plat::engine::JsonUtility::ToJson(*BenchCounterData::Instance()));
        return files;
    }
};

Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

void BM_PlainWriteFloor(benchmark::State& state) {
    const auto files = TheFixture().Files();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& [path, text] : files) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            benchmark::DoNotOptimize(::write(fd, text.data(), text.size()));
            ::close(fd);
            bytes += text.size();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_PlainWriteFloor)->UseRealTime();

void BM_CrashSafeWriteFloor(benchmark::State& state) {
    const auto files = TheFixture().Files();
    const std::string folder = TheFixture().dir.string();
    for (auto _ : state) {
        for (const auto& [path, text] : files) {
            const std::string temporary = path + ".floor";
            const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            benchmark::DoNotOptimize(::write(fd, text.data(), text.size()));
            benchmark::DoNotOptimize(::fsync(fd));
            ::close(fd);
            benchmark::DoNotOptimize(::rename(temporary.c_str(), path.c_str()));
        }
        const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        benchmark::DoNotOptimize(::fsync(directory));
        ::close(directory);
    }
}
BENCHMARK(BM_CrashSafeWriteFloor)->UseRealTime();

// Every record changes before each save, as after a level: one more completed picture, counter and level.
void BM_SaveAllChanged(benchmark::State& state) {
    auto& manager = *TheFixture().manager;
    int round = 0;
    for (auto _ : state) {
        ++round;
        BenchPictureData::Instance()->Completed.back() = round;
        BenchCounterData::Instance()->Counts.back() = round;
        MainViewData::Instance()->LevelCounter = round;
        GameSettings::SetIntSetting(round);
        manager.SaveAll();
    }
}
BENCHMARK(BM_SaveAllChanged)->UseRealTime();

std::vector<ino_t> InodesOf(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<ino_t> inodes;
    for (const auto& file : files) {
        struct stat info {};
        inodes.push_back(::stat(file.first.c_str(), &info) == 0 ? info.st_ino : 0);
    }
    return inodes;
}

// A replaced file has a new inode, so the files whose inode moved during the run are the ones written.
void BM_SaveAllUnchanged(benchmark::State& state) {
    auto& manager = *TheFixture().manager;
    manager.SaveAll();
    const auto files = TheFixture().Files();
    const auto before = InodesOf(files);
    for (auto _ : state) manager.SaveAll();
    const auto after = InodesOf(files);
    int written = 0;
    for (std::size_t i = 0; i < files.size(); ++i) written += before[i] != after[i];
    state.counters["files_written"] = written;
}
BENCHMARK(BM_SaveAllUnchanged)->UseRealTime();

}  // namespace
