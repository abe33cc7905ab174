// Fuzz target of the save records' load as the game does it: the bytes are a record's file on disk, loaded
// through UserData::Load with its set-aside paths. Whatever the bytes, the load must not fail, and no byte
// of the player's file may be lost: either the file is used where it is (and a copy of it is kept aside when
// its member names differ from the record's), or it is moved aside whole and the record starts from its
// defaults. The next save must then write a file that loads cleanly.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ScratchFolder.h"
#include "core/userdata/MainViewData.h"
#include "core/userdata/SaveFile.h"
#include "core/userdata/SettingData.h"
#include "core/userdata/UserDataManager.h"
#include "core/userdata/UserDataRegistry.h"
#include "platform/engine/Debug.h"

namespace {

namespace fs = std::filesystem;
using seekpix::SaveFile;

const fs::path& Folder() { return fuzzrun::ScratchFolder(); }

std::unique_ptr<seekpix::UserDataManager>& Manager() {
    static std::unique_ptr<seekpix::UserDataManager> manager = [] {
        seekpix::UserDataRegistry::Clear();
        seekpix::UserDataRegistry::Add<seekpix::MainViewData>();
        seekpix::UserDataRegistry::Add<seekpix::SettingData>();
        return std::make_unique<seekpix::UserDataManager>((Folder() / "{0}.json").string(),
                                                          seekpix::UserDataRegistry::Found());
    }();
    return manager;
}

std::string Read(const fs::path& path) { return SaveFile::ReadText(path.string()).value_or("<none>"); }

void Check(seekpix::IUserData& record, const std::string& file, const std::string& bytes) {
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    const fs::path path = Folder() / (file + ".json");
    SaveFile::WriteAtomically(path.string(), bytes);
    try {
        record.Load();
    } catch (...) {
        __builtin_trap();  // no content of the file may make the load fail
    }
    const fs::path damaged = path.string() + SaveFile::DamagedSuffix;
    const fs::path mismatched = path.string() + SaveFile::MismatchedSuffix;
    if (fs::exists(path)) {
        if (Read(path) != bytes) __builtin_trap();
        if (fs::exists(mismatched) && Read(mismatched) != bytes) __builtin_trap();
    } else if (Read(damaged) != bytes) {
        __builtin_trap();  // the player's file is gone and not kept whole
    }
    record.Save();
    fs::remove(damaged);
    fs::remove(mismatched);
    record.Load();
    if (fs::exists(damaged) || fs::exists(mismatched)) __builtin_trap();  // what a save writes loads cleanly
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        plat::engine::Debug::SetConsoleEcho(false);
        return true;
    }();
    (void)quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    seekpix::MainViewData::Instance() = std::make_shared<seekpix::MainViewData>();
    seekpix::SettingData::Instance() = std::make_shared<seekpix::SettingData>();
    for (const auto& record : Manager()->Records()) {
        if (auto* main = dynamic_cast<seekpix::MainViewData*>(record.get())) Check(*record, main->FileName(), bytes);
        if (auto* settings = dynamic_cast<seekpix::SettingData*>(record.get())) Check(*record, settings->FileName(), bytes);
    }
    return 0;
}
